#pragma once
// Helpers of the dialog tests for the row lists of an editor: select a row, read a row as its
// columns joined by tabs, press one of the list's buttons (named list_caption).

#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include "UiTestSupport.h"

namespace talven::test {

inline QTreeWidget* listaRighe(QWidget* dialogo, const char* lista) {
    return figlio<QTreeWidget>(dialogo, lista);
}

inline void selezionaRiga(QWidget* dialogo, const char* lista, int riga) {
    QTreeWidget* l = listaRighe(dialogo, lista);
    l->setCurrentItem(l->topLevelItem(riga));
}

inline QString testoRiga(QWidget* dialogo, const char* lista, int riga) {
    QTreeWidgetItem* item = listaRighe(dialogo, lista)->topLevelItem(riga);
    if (!item) return {};
    QStringList colonne;
    for (int k = 0; k < item->columnCount(); ++k) colonne << item->text(k);
    return colonne.join('\t');
}

inline void premiPulsanteRighe(QWidget* dialogo, const char* lista, const char* pulsante) {
    figlio<QPushButton>(dialogo, (QString(lista) + "_" + pulsante).toUtf8().constData())->click();
}

}  // namespace talven::test

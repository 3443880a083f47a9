#pragma once
// Helpers of the dialog tests: act on the next modal window of a type as soon as it shows, close
// a message box keeping its text or answer a question, double-click a row, find a control by
// name, choose a list entry by code and type into an edit.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/ui/DocumentoKv.h"

namespace talven::test {

// Runs `azione` on the first modal window of type T once it is shown (the caller then starts
// the action that opens it). Fails the test if none appears within five seconds. A check that
// fails inside `azione` returns from it with the window still open: the window is then closed,
// so the test ends with its failure instead of waiting for its time-out.
template <typename T>
void quandoAperto(std::function<void(T*)> azione, int tentativi = 500) {
    QTimer::singleShot(10, [azione, tentativi] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            QPointer<QWidget> finestra(w);
            azione(w);
            if (QTest::currentTestFailed() && finestra && finestra->isVisible())
                if (auto* d = qobject_cast<QDialog*>(finestra.data())) d->done(QDialog::Rejected);
            return;
        }
        if (tentativi == 0) {
            QFAIL("the expected dialog did not open");
            return;
        }
        quandoAperto<T>(azione, tentativi - 1);
    });
}

// Closes the next message box and keeps its text.
inline void chiudiMessaggio(QString* testo) {
    quandoAperto<QMessageBox>([testo](QMessageBox* box) {
        if (testo) *testo = box->text();
        box->accept();
    });
}

// Answers the next Yes/No question and keeps its text.
inline void rispondi(bool si, QString* testo = nullptr) {
    quandoAperto<QMessageBox>([si, testo](QMessageBox* box) {
        if (testo) *testo = box->text();
        box->button(si ? QMessageBox::Yes : QMessageBox::No)->click();
    });
}

// A double click on a row as a mouse gives it: a click, then the double click on the same row
// (an item view takes a double click only on the row the press before it chose).
inline void doppioClic(QTreeWidget* lista, int riga) {
    QPoint punto = lista->visualItemRect(lista->topLevelItem(riga)).center();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, punto);
}

template <typename T>
T* figlio(QWidget* w, const char* nome) {
    T* c = w->findChild<T*>(nome);
    if (!c) qWarning("no control %s", nome);
    return c;
}

// A new, unmodified configuration document of a panel model.
inline std::unique_ptr<DocumentoKv> nuovoDocumentoKv(bool vestra, bool lite = false) {
    auto d = std::make_unique<DocumentoKv>();
    d->nuovo();
    d->modello().tipoCentrale = vestra ? kCentraleVestra : kCentraleKorval;
    d->modello().versioneLite = lite ? 1 : 0;
    d->segnaModificato(false);
    return d;
}

inline void scegliCodice(QComboBox* lista, int codice) {
    lista->setCurrentIndex(lista->findData(codice));
}

inline void scrivi(QLineEdit* edit, const QString& testo) {
    edit->selectAll();
    QTest::keyClicks(edit, testo);
}

}  // namespace talven::test

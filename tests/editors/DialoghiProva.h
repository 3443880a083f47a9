#pragma once
// Helpers of the dialog tests: act on the next modal window of a type as soon as it shows, close
// a message box keeping its text, find a control by name, choose a list entry by code and type
// into an edit.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/ui/DocumentoKv.h"

namespace talven::test {

// Runs `azione` on the first modal window of type T once it is shown (the caller then starts
// the action that opens it). Fails the test if none appears within five seconds.
template <typename T>
void quandoAperto(std::function<void(T*)> azione, int tentativi = 500) {
    QTimer::singleShot(10, [azione, tentativi] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            azione(w);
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

// Types over the edit's text key by key, as a person does (the edit takes the focus first).
inline void scrivi(QLineEdit* edit, const QString& testo) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, testo);
}

}  // namespace talven::test

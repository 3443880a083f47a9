#pragma once
// Helpers of the dialog tests: scripting modal windows as they open, finding a control by its
// field's name, typing into an edit, and a new open document of a panel model.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/ui/DocumentoKv.h"
#include "common/TipoCentrale.h"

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

inline void scegliCodice(QComboBox* lista, int codice) {
    lista->setCurrentIndex(lista->findData(codice));
}

inline void scrivi(QLineEdit* edit, const QString& testo) {
    edit->selectAll();
    QTest::keyClicks(edit, testo);
}

// A new document of the model, not modified.
inline std::unique_ptr<DocumentoKv> documentoAperto(bool vestra, bool lite = false) {
    auto d = std::make_unique<DocumentoKv>();
    d->nuovo();
    d->modello().tipoCentrale = vestra ? kCentraleVestra : kCentraleKorval;
    d->modello().versioneLite = lite ? 1 : 0;
    d->segnaModificato(false);
    return d;
}

}  // namespace talven::test

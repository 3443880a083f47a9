#pragma once
// Helpers for the editor dialog tests: acting on the next modal window once it is shown,
// closing a message box, finding a control by name, choosing a list entry by its code, typing
// into an edit, and a new configuration document of a panel model.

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
#include "common/TipoCentrale.h"
#include "model/NumeroPeriferiche.h"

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

// Closes the next message box and keeps its text (and its title).
inline void chiudiMessaggio(QString* testo, QString* titolo = nullptr) {
    quandoAperto<QMessageBox>([testo, titolo](QMessageBox* box) {
        if (testo) *testo = box->text();
        if (titolo) *titolo = box->windowTitle();
        box->accept();
    });
}

// Answers the next Yes/No question.
inline void rispondi(bool si, QString* testo = nullptr) {
    quandoAperto<QMessageBox>([si, testo](QMessageBox* box) {
        if (testo) *testo = box->text();
        box->button(si ? QMessageBox::Yes : QMessageBox::No)->click();
    });
}

template <typename T>
T* figlio(QWidget* w, const char* nome) {
    T* c = w->findChild<T*>(nome);
    if (!c) qWarning("no control %s", nome);
    return c;
}

// A double click on a row as a mouse gives it: a click, then the double click on the same row
// (an item view takes a double click only on the row the press before it chose).
inline void doppioClic(QTreeWidget* lista, int riga) {
    QPoint punto = lista->visualItemRect(lista->topLevelItem(riga)).center();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, punto);
}

inline void scegliCodice(QComboBox* lista, int codice) {
    lista->setCurrentIndex(lista->findData(codice));
}

// Types the text over the edit's contents (an empty text deletes them), as a person does: the
// edit takes the focus first.
inline void scrivi(QLineEdit* edit, const QString& testo) {
    edit->setFocus();
    edit->selectAll();
    if (testo.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, testo);
}

// A new document of a panel model, not modified.
inline std::unique_ptr<DocumentoKv> documentoKv(bool vestra, bool lite = false) {
    auto d = std::make_unique<DocumentoKv>();
    d->nuovo();
    d->modello().tipoCentrale = vestra ? kCentraleVestra : kCentraleKorval;
    d->modello().versioneLite = lite ? 1 : 0;
    d->segnaModificato(false);
    return d;
}

// Every peripheral the panel model takes in use, so the main view opens their editors without
// first asking to raise a count.
inline void perifericheInUso(DocumentoKv& d) {
    DocumentoTalven& m = d.modello();
    for (const DefConteggio& c : kConteggi)
        m.*c.membro = uint16_t(massimoConteggio(c.conteggio, m.eVestra(), m.eKorvalLite()));
}

}  // namespace talven::test

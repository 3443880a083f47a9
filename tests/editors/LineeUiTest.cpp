// The input dialogs driven as a person would, from the main view's "Inputs" buttons: the
// summaries, the editors with OK and Cancel, the range message that keeps an editor open, the
// output chooser behind "Cambia", the command activation modes and the Vestra limits.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <functional>

#include "EditorTestSupport.h"
#include "GruppoQtest.h"
#include "Schermate.h"
#include "Tastiera.h"
#include "UiTestSupport.h"
#include "app/ui/CMainView.h"
#include "app/ui/DocumentoKv.h"
#include "app/ui/Registro.h"
#include "editors/security/ui/CDialogAbbinamentoInput.h"
#include "editors/security/ui/DialoghiLinee.h"
#include "editors/security/ui/DialoghiSceltaOutput.h"
#include "editors/security/ui/RegistraEditoriSicurezza.h"

using namespace talven;
using namespace talven::editors;
using namespace talven::test;

// Each private slot is a QtTest case, run in declaration order after initTestCase. Every slot
// builds its own document and dialogs, so no state passes from one case to the next.
class LineeUiTest : public QObject {
    Q_OBJECT

  private:
    // True asks for a Vestra document, whose image limitiVestra reads through progVestra; false
    // gives the Korval document that the other cases use.
    std::unique_ptr<DocumentoKv> documento(bool vestra) { return documentoKv(vestra); }

  private slots:
    // QtTest calls this once before the first case, so the editor registration is in place for
    // every slot below.
    void initTestCase() { registraEditoriSicurezza(); }

    // The handler given to quandoAperto is set up before vista.premi opens the summary, and all of
    // its steps run while that dialog is open. The rows and the message it captures are checked
    // only after premi returns, so righe holds the 16 rows as they were first shown.
    void riassuntoDalPulsanteInputs() {
        auto doc = documento(false);
        CMainView vista(*doc);
        QStringList righe;
        QString messaggio;
        quandoAperto<DialogRiassuntoLineeKV>([&](DialogRiassuntoLineeKV* r) {
            righe = r->righe();
            // "Default" without a selection refuses with the section's message.
            chiudiMessaggio(&messaggio);
            r->pulsante("Default")->click();
            QVERIFY(!doc->modificato());
            // A Korval input restored to defaults is "normalmente chiuso", as in a new document.
            doc->modello().progKorval.scrivi8(4084 + 2 * 84, 2);
            r->selezionaRiga(2);
            r->pulsante("Default")->click();
            QVERIFY(doc->modificato());
            QCOMPARE(r->righe()[2].section('\t', 2, 2), QString("normalmente chiuso"));
            // Rebuilding the rows keeps the selection on the same row.
            QCOMPARE(r->rigaSelezionata(), 2);
            // "Copia su tutte" from input 3 rebuilds every row.
            doc->modello().progKorval.scrivi8(4084 + 2 * 84, 2);
            r->campione()->setText("3");
            r->pulsante("Copia su tutte")->click();
            for (const QString& riga : r->righe())
                QCOMPARE(riga.section('\t', 2, 2), QString("bilanciato"));
            // "Default tutto": No leaves the image alone, Yes resets every input.
            quandoAperto<QMessageBox>([](QMessageBox* box) {
                QCOMPARE(box->text(),
                         QString("Richiesta reinizializzazione totale ingressi. Proseguo?"));
                box->button(QMessageBox::No)->click();
            });
            r->pulsante("Default tutto")->click();
            // No keeps the code 2 that Copia su tutte left in the first record's type byte at
            // 4084.
            QCOMPARE(doc->modello().progKorval.leggi8(4084), uint8_t(2));
            quandoAperto<QMessageBox>(
                [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
            r->pulsante("Default tutto")->click();
            QCOMPARE(doc->modello().progKorval.leggi8(4084), uint8_t(0));
            // After the reset the first name shows again as 32 '?' fillers, as it does in a new
            // document.
            QCOMPARE(r->righe()[0].section('\t', 1, 1), QString(32, '?'));
            r->pulsante("Chiudi")->click();
        });
        vista.premi(IdPulsante::Inputs);
        // Captured when the summary opened, before any button ran: 16 inputs, the first showing a
        // new document's values.
        QCOMPARE(righe.size(), 16);
        QCOMPARE(righe[0], "1\t" + QString(32, '?') + "\tnormalmente chiuso\tdiretto\tattivo\t" +
                               QString(32, '-'));
        QCOMPARE(messaggio, QString("Nessun ingresso é selezionato"));
        // Default tutto reached the last record too, at 4084 + 15 * 84 = 5344.
        QCOMPARE(doc->modello().progKorval.leggi8(4084 + 15 * 84), 0);
    }

    // The list takes the focus with nothing selected: no row shows the focus frame, "Programma"
    // says none is selected, and the arrow keys select the row they move to.
    void fuocoESelezioneConcordano() {
        auto doc = documento(false);
        DialogRiassuntoLineeKV r(*doc);
        r.show();
        r.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&r));
        QTreeWidget* lista = r.lista();
        lista->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(lista));
        // The short wait lets the events queued by the focus change run before the selection is
        // checked.
        QTest::qWait(20);
        // Either there is no current item or it is selected, so the focus frame never sits on an
        // unselected row.
        QVERIFY(!lista->currentItem() || lista->currentItem()->isSelected());
        QCOMPARE(r.rigaSelezionata(), -1);
        QTest::keyClick(lista, Qt::Key_Down);
        QCOMPARE(r.rigaSelezionata(), 0);
        QVERIFY(lista->currentItem()->isSelected());
        QTest::keyClick(lista, Qt::Key_Down);
        QCOMPARE(r.rigaSelezionata(), 1);
    }

    // Both editors open from inside the summary handler, and each quandoAperto is set up before
    // the call that opens its dialog. The byte checks after premi therefore see only what OK
    // wrote.
    void editoreOkScriveCancelNo() {
        auto doc = documento(false);
        CMainView vista(*doc);
        quandoAperto<DialogRiassuntoLineeKV>([&](DialogRiassuntoLineeKV* r) {
            r->selezionaRiga(4);
            quandoAperto<CDialogLineaKV>([&](CDialogLineaKV* e) {
                scrivi(figlio<QLineEdit>(e, "nome"), "Finestra cucina");
                scrivi(figlio<QLineEdit>(e, "gruppi"), "ab");
                // Group letters are turned to upper case as they are typed.
                QCOMPARE(figlio<QLineEdit>(e, "gruppi")->text(), QString("AB"));
                scrivi(figlio<QLineEdit>(e, "ritardoIngresso"), "30");
                scegliCodice(figlio<QComboBox>(e, "tipo"), 2);
                figlio<QCheckBox>(e, "sireneLinea3")->setChecked(true);
                e->radio("tipoAttivazione")[1]->setChecked(true);  // "Diretta da input pilota"
                e->accept();
            });
            r->programma();
            // Columns 1 and 2 hold the name padded to 32 characters and the type chosen with code
            // 2.
            QCOMPARE(r->righe()[4].section('\t', 1, 2),
                     QString("Finestra cucina                 \tbilanciato"));

            // A double click on a row opens its editor too; Cancel writes nothing.
            bool aperto = false;
            quandoAperto<CDialogLineaKV>([&](CDialogLineaKV* e) {
                aperto = true;
                QCOMPARE(figlio<QLineEdit>(e, "nome")->text(), QString(32, '?'));
                scrivi(figlio<QLineEdit>(e, "nome"), "Mai scritto");
                e->reject();
            });
            // Row 5 is the sixth input and is untouched, so its editor opens on the 32 '?' filler
            // name.
            doppioClic(r->lista(), 5);
            QVERIFY(aperto);
            r->reject();
        });
        vista.premi(IdPulsante::Inputs);
        const auto& k = doc->modello().progKorval;
        // This is the record of row 4, the fifth input, at 4084 + 4 * 84 = 4420. The offsets used
        // are 0 for the type, 4 for the groups, 8 for the name, 54 for the entry delay and 82 for
        // the activation word.
        const size_t r4 = 4084 + 4 * 84;
        QCOMPARE(k.testo(r4 + 8, 15), std::string("Finestra cucina"));
        // "AB" sets bits 10 and 11: group A is bit 10 and group B is bit 11.
        QCOMPARE(k.leggi32(r4 + 4), (1u << 10) | (1u << 11));
        QCOMPARE(k.leggi16(r4 + 54), uint16_t(30));
        QCOMPARE(k.leggi8(r4), uint8_t(2));
        // The second activation radio is stored as 0x0004 in the word at offset 82.
        QCOMPARE(k.leggi16(r4 + 82), uint16_t(0x0004));
        // The "sireneLinea3" box is stored outside the record, in a table of one byte per input at
        // 14952, as 0x04 for row 4.
        QCOMPARE(k.leggi8(14952 + 4), uint8_t(0x04));
        QCOMPARE(k.testo(4084 + 5 * 84 + 8, 32), std::string(32, '?'));
        QVERIFY(doc->modificato());
    }

    // The editor is built directly on input 1, without the main view. Reject must leave the image
    // equal to the copy taken before and must leave the document unmarked.
    void cancelNonSegnaModificato() {
        auto doc = documento(false);
        auto prima = doc->modello().progKorval;
        CDialogLineaKV e(*doc, 1);
        scrivi(figlio<QLineEdit>(&e, "nome"), "Niente");
        e.reject();
        QVERIFY(!doc->modificato());
        QVERIFY(doc->modello().progKorval == prima);
    }

    // A name typed as the keyboard delivers it keeps its case in the generic editor too.
    void nomeDigitatoTieneLeMaiuscole() {
        auto doc = documento(false);
        CDialogLineaKV e(*doc, 2);
        QLineEdit* nome = figlio<QLineEdit>(&e, "nome");
        // Cleared first so that the stored name holds only the typed text.
        nome->clear();
        digita(nome, QString::fromUtf8("PORTA ÈST àtrio Ø"));
        e.accept();
        // Input 2's record starts at 4084 + 84. Accented letters are stored as their plain letters
        // (È as E, à as a, Ø as O) with their case kept, and the 17 characters are padded with 15
        // spaces to 32.
        QCOMPARE(doc->modello().progKorval.testo(4084 + 84 + 8, 32),
                 "PORTA EST atrio O" + std::string(15, ' '));
    }

    // A value below the field's minimum of 2 must refuse OK with the range message and keep the
    // editor open and rejected. It must store nothing, not even the new name, and it must put the
    // focus back on the refused field.
    void erroreDiIntervalloTieneApertoEditore() {
        auto doc = documento(false);
        auto prima = doc->modello().progKorval;
        CDialogLineaKV e(*doc, 1);
        e.show();
        scrivi(figlio<QLineEdit>(&e, "nome"), "Nuovo nome");
        scrivi(figlio<QLineEdit>(&e, "inerzialitaAnomalia"), "1");
        QString messaggio;
        chiudiMessaggio(&messaggio);
        // Accept is queued so that it runs inside the event loop that QTRY_COMPARE spins. There
        // the range message box appears, and chiudiMessaggio closes it after saving its text.
        QTimer::singleShot(0, &e, [&e] { e.accept(); });
        QTRY_COMPARE(messaggio, QString("Immettere un valore integer compreso tra 2 e 65535."));
        QVERIFY(e.isVisible());
        QCOMPARE(e.result(), int(QDialog::Rejected));
        QVERIFY(!doc->modificato());
        QVERIFY(doc->modello().progKorval == prima);
        QCOMPARE(e.focusWidget(), e.controllo("inerzialitaAnomalia"));

        // Text that is not a number gets the same range message.
        scrivi(figlio<QLineEdit>(&e, "inerzialitaAnomalia"), "abc");
        chiudiMessaggio(&messaggio);
        // Cleared after chiudiMessaggio is set up, so the QTRY_COMPARE below can pass only on the
        // new message and not on the text still held from the first refusal.
        messaggio.clear();
        QTimer::singleShot(0, &e, [&e] { e.accept(); });
        QTRY_COMPARE(messaggio, QString("Immettere un valore integer compreso tra 2 e 65535."));
        QVERIFY(doc->modello().progKorval == prima);

        scrivi(figlio<QLineEdit>(&e, "inerzialitaAnomalia"), "2");
        // 2 is the lowest allowed value and passes. The inerzialitaAnomalia field of input 1 is
        // the word at offset 40 of the first record.
        e.accept();
        QCOMPARE(e.result(), int(QDialog::Accepted));
        QCOMPARE(doc->modello().progKorval.leggi16(4084 + 40), uint16_t(2));
        QVERIFY(doc->modificato());
    }

    // Here the main view has "2" typed in control 1122, the peripherals are marked in use and the
    // Ibo/Ibra inputs button is pressed. As the last two checks show, the edit lands in
    // espansioniInputKorval[1], while [0] stays 0.
    void espansioneConSceltaOutput() {
        auto doc = documento(false);
        perifericheInUso(*doc);
        CMainView vista(*doc);
        static_cast<QLineEdit*>(vista.controllo(1122))->setText("2");
        QString intestazione;
        quandoAperto<CDialogRiassuntoLineeIbra>([&](CDialogRiassuntoLineeIbra* r) {
            intestazione = r->windowTitle();
            QVERIFY(r->findChild<QLabel*>() != nullptr);
            r->selezionaRiga(6);
            quandoAperto<CDialogLineaIbra>([&](CDialogLineaIbra* e) {
                QCOMPARE(figlio<QLineEdit>(e, "outEspAllarme")->text(), QString("assente"));
                // The output field is read-only, so it changes only through its "Cambia" chooser.
                QVERIFY(figlio<QLineEdit>(e, "outEspAllarme")->isReadOnly());
                quandoAperto<CDialogOutput>([](CDialogOutput* s) {
                    QVERIFY(s->radio(SceltaOutput::Ibra)->isChecked());
                    // In this chooser the board choice is disabled and only the Ibra group is
                    // enabled; outputs 1 and 4 of the Ibra list are then ticked.
                    QVERIFY(!s->radio(SceltaOutput::Scheda)->isEnabled());
                    QVERIFY(s->gruppo(SceltaOutput::Ibra)->isEnabled());
                    QVERIFY(!s->gruppo(SceltaOutput::Utra)->isEnabled());
                    s->usciteIbra()[1]->setChecked(true);
                    s->usciteIbra()[4]->setChecked(true);
                    s->accept();
                });
                e->pulsanteCambia("outEspAllarme")->click();
                QCOMPARE(figlio<QLineEdit>(e, "outEspAllarme")->text(), QString("Ibo/Ibra 25"));

                // A partial output through the panel output chooser, cancelled: unchanged.
                quandoAperto<CDialogProgrammaOutput2>([](CDialogProgrammaOutput2* s) {
                    QCOMPARE(s->radio(SceltaOutput::Scheda)->text(), QString("Korval"));
                    s->radio(SceltaOutput::Utra)->setChecked(true);
                    s->numeroUtra()->setText("3");
                    s->uscitaUtra()->setText("2");
                    s->reject();
                });
                e->pulsanteCambia("outParziale1")->click();
                // Reject in the panel chooser leaves the field as it was.
                QCOMPARE(figlio<QLineEdit>(e, "outParziale1")->text(), QString("assente"));
                e->accept();
            });
            r->programma();
            r->reject();
        });
        vista.premi(IdPulsante::InputsIbra);
        QCOMPARE(intestazione, QString("Riassunto inputs espansione Ibo / Ibra"));
        QCOMPARE(doc->modello().espansioniInputKorval[1].leggi8(1312 + 6), uint8_t(0x12));
        // The same byte of the first expansion stays untouched.
        QCOMPARE(doc->modello().espansioniInputKorval[0].leggi8(1312 + 6), uint8_t(0));
    }

    // The reference 0x8203 reads as Utra 4, output 3. The low byte holds the Utra number less one
    // (3 for 4), and the byte above it, without bit 15, holds the output less one (2 for 3).
    // Output 16 therefore puts 0x0F there and gives 0x8F03. A value above 16 shows the range
    // message and keeps the chooser open.
    void sceltaOutputFuoriIntervalloRestaAperta() {
        SceltaOutput scelta(false, 0x803F, 0x8203);
        CDialogOutput s(scelta);
        s.show();
        QCOMPARE(s.numeroUtra()->text(), QString("4"));
        QCOMPARE(s.uscitaUtra()->text(), QString("3"));
        s.uscitaUtra()->setText("17");
        QString messaggio;
        chiudiMessaggio(&messaggio);
        // As in the input editor, accept is queued so that the event loop spun by QTRY_COMPARE
        // shows the message and closes it.
        QTimer::singleShot(0, &s, [&s] { s.accept(); });
        QTRY_COMPARE(messaggio, QString("Immettere un valore integer compreso tra 0 e 16."));
        QVERIFY(s.isVisible());
        s.uscitaUtra()->setText("16");
        s.accept();
        QCOMPARE(s.result(), int(QDialog::Accepted));
        QCOMPARE(scelta.riferimento(), uint16_t(0x8F03));
    }

    void sceltaInput() {
        // The same layout applies to inputs: 0x8203 is expansion 4, input 3, so the expansion
        // choice starts checked, and OK with nothing changed returns the reference unchanged.
        SceltaInput scelta(0xC01F, 0x8203);
        CDialogAbbinamentoInput s(scelta);
        QCOMPARE(s.windowTitle(), QString("Scelta input"));
        QVERIFY(s.radio(SceltaInput::Espansione)->isChecked());
        QCOMPARE(s.espansione()->text(), QString("4"));
        QCOMPARE(s.inputEspansione()->text(), QString("3"));
        QVERIFY(!s.gruppo(SceltaInput::Scheda)->isEnabled());
        s.accept();
        QCOMPARE(scelta.riferimento(), uint16_t(0x8203));

        // With a zero reference, the board and Arc choices are disabled, and expansion "0" stores
        // 0 whatever input is typed.
        SceltaInput solo(0x8000, 0);
        CDialogAbbinamentoInput t(solo);
        QVERIFY(!t.radio(SceltaInput::Scheda)->isEnabled());
        QVERIFY(!t.radio(SceltaInput::Arc)->isEnabled());
        t.espansione()->setText("0");
        t.inputEspansione()->setText("5");
        t.accept();
        QCOMPARE(solo.riferimento(), uint16_t(0));
    }

    // A generic editor is built from a definition with one field over a two-byte block. Cambia
    // opens the input chooser, whose OK updates the field's text, and the block is checked after
    // the editor's own OK.
    void campoInputConScelta() {
        std::array<uint8_t, 2> blocco{};
        DefEditore def;
        def.titolo = "Prova";
        def.campi = {input("pilota", at(0, 2, 2), "Input pilota", 0, 0x801F)};
        auto modello = std::make_unique<ModelloEditore>(def, blocco, 0, Pannello{}, nullptr);
        modello->carica();
        DialogoEditore d(std::move(modello));
        quandoAperto<CDialogAbbinamentoInput>([](CDialogAbbinamentoInput* s) {
            QVERIFY(s->radio(SceltaInput::Scheda)->isChecked());
            QVERIFY(!s->radio(SceltaInput::Arc)->isEnabled());
            s->radio(SceltaInput::Espansione)->setChecked(true);
            s->espansione()->setText("2");
            s->inputEspansione()->setText("7");
            s->accept();
        });
        d.pulsanteCambia("pilota")->click();
        QCOMPARE(figlio<QLineEdit>(&d, "pilota")->text(), QString("Ibo 2 Input 7"));
        d.accept();
        // Expansion 2, input 7 gives 0x8601: the low byte is 2 - 1 and the high byte is 7 - 1 with
        // the top bit set. It is stored low byte first.
        QCOMPARE(blocco[0], uint8_t(0x01));
        QCOMPARE(blocco[1], uint8_t(0x86));
    }

    // Choosing an "attiva" code reshapes the editor at once, before any OK. Code 5 sets the
    // inertia to 2, disables the exit delay, both frames and the alarm output, and renames the
    // first partial output "Uscita 1". Code 12 disables that output too, and code 0 enables the
    // rest again.
    void modiComandoKorval() {
        auto doc = documento(false);
        CDialogLineaKV e(*doc, 1);
        QVERIFY(figlio<QLineEdit>(&e, "ritardoUscita")->isEnabled());
        QCOMPARE(e.etichetta("outParziale1")->text(), QString("Parziale 1"));
        scegliCodice(figlio<QComboBox>(&e, "attiva"), 5);
        QCOMPARE(figlio<QLineEdit>(&e, "inerzialitaAnomalia")->text(), QString("2"));
        QVERIFY(!figlio<QLineEdit>(&e, "ritardoUscita")->isEnabled());
        QVERIFY(!e.etichetta("ritardoUscita")->isEnabled());
        QVERIFY(!e.riquadro("Varie")->isEnabled());
        QVERIFY(!e.riquadro("Tipo di attivazione")->isEnabled());
        QVERIFY(!e.pulsanteCambia("outAllarme")->isEnabled());
        QVERIFY(e.pulsanteCambia("outParziale1")->isEnabled());
        QCOMPARE(e.etichetta("outParziale1")->text(), QString("Uscita 1"));
        scegliCodice(figlio<QComboBox>(&e, "attiva"), 12);
        QVERIFY(!e.pulsanteCambia("outParziale1")->isEnabled());
        scegliCodice(figlio<QComboBox>(&e, "attiva"), 0);
        QVERIFY(figlio<QLineEdit>(&e, "ritardoUscita")->isEnabled());
        QVERIFY(e.riquadro("Varie")->isEnabled());
    }

    void limitiVestra() {
        auto doc = documento(true);
        // The activation word of Vestra input 1, at 80084 + 82, is preset to 0xFFC0. Ticking
        // singleShot sets bit 0, which gives 0xFFC1, and keeps every other bit.
        doc->modello().progVestra.scrivi16(80084 + 82, 0xFFC0);
        CDialogLineaKV e(*doc, 1);
        // This document offers 5 activation codes, where the Korval editor in ingleseDalCatalogo
        // offers 8.
        QCOMPARE(figlio<QComboBox>(&e, "attiva")->count(), 5);
        QCOMPARE(figlio<QComboBox>(&e, "tipo")->currentIndex(), 3);
        for (const char* k : {"canaleRadio", "supervisionato", "supervisioneVeloce", "noMask"})
            QVERIFY2(!figlio<QCheckBox>(&e, k)->isEnabled(), k);
        QVERIFY(!e.caselle("sireneLinea").front()->isEnabled());
        figlio<QCheckBox>(&e, "singleShot")->setChecked(true);
        e.accept();
        QCOMPARE(doc->modello().progVestra.leggi16(80084 + 82), uint16_t(0xFFC1));
    }

    void ingleseDalCatalogo() {
        // The guard switches the texts to English for this scope only.
        test::LinguaGuard inglese(1);
        auto doc = documento(false);
        CDialogLineaKV e(*doc, 1);
        QCOMPARE(e.windowTitle(), QString("Input programmation"));
        QCOMPARE(e.etichetta("tolleranza")->text(), QString("Tolerance %"));
        QCOMPARE(e.pulsanteCambia("outTamper")->text(), QString("Change"));
        QCOMPARE(e.riquadro("Varie")->title(), QString("Others"));
        QComboBox* attiva = figlio<QComboBox>(&e, "attiva");
        QCOMPARE(attiva->count(), 8);
        // The eighth item keeps its Italian text and carries code 8, so its index and its code
        // differ by one.
        QCOMPARE(attiva->itemText(7), QString("reset uscite"));
        QCOMPARE(attiva->itemData(7).toInt(), 8);

        DialogRiassuntoLineeKV r(*doc);
        QCOMPARE(r.pulsante("Chiudi")->text(), QString("Close"));
        QCOMPARE(r.pulsante("Copia")->text(), QString("Copy"));
        QCOMPARE(r.righe()[0].section('\t', 2, 4), QString("normally closed\tdirect\tactive"));
    }

    // With TALVEN_SCREENSHOTS set, the input summary, both input editors and the output chooser
    // are saved as pictures for review.
    void schermate() {
        if (talven::test::cartellaSchermate().isEmpty()) QSKIP("TALVEN_SCREENSHOTS not set");
        auto doc = documento(false);
        DialogRiassuntoLineeKV riassunto(*doc);
        QVERIFY(talven::test::schermata(&riassunto, "riassunto-inputs"));
        CDialogLineaKV kv(*doc, 3);
        QVERIFY(talven::test::schermata(&kv, "editor-input-korval"));
        CDialogLineaIbra ibra(*doc, 1, 3);
        QVERIFY(talven::test::schermata(&ibra, "editor-input-ibo"));
        SceltaOutput scelta(true, 0xF03F, 0x2502);
        CDialogProgrammaOutput2 output(scelta);
        QVERIFY(talven::test::schermata(&output, "scelta-output-panel"));
        SceltaInput input(0xC01F, 0x8203);
        CDialogAbbinamentoInput sceltaInput(input);
        QVERIFY(talven::test::schermata(&sceltaInput, "scelta-input"));
    }
};

TALVEN_QTEST(LineeUiTest)
#include "LineeUiTest.moc"

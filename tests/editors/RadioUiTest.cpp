// The radio dialogs from the main view: "Funzioni Radio" with its Volan channel summary and
// channel editor, the expansion's radio functions, and the Arc module of the number typed.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>

#include "GruppoQtest.h"
#include "LinguaGuard.h"
#include "Schermate.h"
#include "UiTestSupport.h"
#include "app/ui/CMainView.h"
#include "app/ui/Registro.h"
#include "editors/security/ui/CDialogAbbinamentoInput.h"
#include "editors/security/ui/DialoghiRadio.h"
#include "editors/security/ui/DialoghiSceltaOutput.h"
#include "editors/security/ui/RegistraEditoriSicurezza.h"

using namespace talven;
using namespace talven::editors;
using namespace talven::test;

class RadioUiTest : public QObject {
    Q_OBJECT

  private slots:
    // The security editors must be registered before any button press opens the dialogs checked
    // here.
    void initTestCase() { registraEditoriSicurezza(); }

    void radioConCanaliVolan() {
        auto doc = documentoKv(false);
        CMainView vista(*doc);
        // The handler is armed before `vista.premi` opens the dialog, and it runs while that
        // dialog is open. The nested handlers below are armed the same way before the click that
        // opens their dialog.
        quandoAperto<CDialogRadio>([&](CDialogRadio* e) {
            QCOMPARE(e->windowTitle(), QString("Funzioni Radio Korval"));
            // Each code position has three radio buttons. On a new document index 2 is checked;
            // index 0 is checked here and later dropped by the Cancel.
            QCOMPARE(e->radio("codiceRadio1").size(), size_t(3));
            QVERIFY(e->radio("codiceRadio1")[2]->isChecked());  // "-" on a new document
            e->radio("codiceRadio1")[0]->setChecked(true);
            figlio<QCheckBox>(e, "sireneSorvegliate16")->setChecked(true);
            // The channel summary changes the document at once, whatever the editor does after.
            quandoAperto<CDialogRiassuntoCanali>([&](CDialogRiassuntoCanali* r) {
                QCOMPARE(r->righe().size(), 160);
                QString messaggio;
                // Arms the capture before `programma`, which with no row selected only shows a
                // message.
                chiudiMessaggio(&messaggio);
                r->programma();
                QCOMPARE(messaggio, QString("Nessun canale è selezionato"));
                r->selezionaRiga(9);
                quandoAperto<CDialogCanaleVolan>([&](CDialogCanaleVolan* c) {
                    scrivi(figlio<QLineEdit>(c, "nome"), "Garage");
                    scrivi(figlio<QLineEdit>(c, "ritardoIngresso"), "70000");
                    QString intervallo;
                    chiudiMessaggio(&intervallo);
                    // The accept is queued so that it runs inside QTRY_COMPARE's event loop.
                    // Calling it directly would raise the refusal before the comparison starts to
                    // wait.
                    QTimer::singleShot(0, c, [c] { c->accept(); });
                    QTRY_COMPARE(intervallo,
                                 QString("Immettere un valore integer compreso tra 0 e 65535."));
                    // The value 70000 is over 65535, so the channel dialog stays open for a
                    // correction.
                    QVERIFY(c->isVisible());
                    scrivi(figlio<QLineEdit>(c, "ritardoIngresso"), "45");
                    scegliCodice(figlio<QComboBox>(c, "attiva"), 2);
                    figlio<QCheckBox>(c, "sireneCanale2")->setChecked(true);
                    c->accept();
                });
                // With row 9 selected, `programma` opens the channel editor whose handler is armed
                // just above.
                r->programma();
                // Column 1 is trimmed because the name is padded in the row text.
                QCOMPARE(r->righe()[9].section('\t', 1, 1).trimmed(), QString("Garage"));
                QCOMPARE(r->righe()[9].section('\t', 3, 3), QString("24 ore"));
                r->reject();
            });
            figlio<QPushButton>(e, "canaliVolan")->click();
            // The radio editor is cancelled after its channel summary has already written the
            // document.
            e->reject();
        });
        vista.premi(IdPulsante::FunzioniRadio);
        const auto& rv = doc->modello().radioVolan;
        // The asserts read channel records 80 bytes apart: the name at offset 16, the delay at 54,
        // and one siren byte per channel from 12802. The siren byte holds 0x02 from
        // "sireneCanale2".
        QCOMPARE(rv.testo(9 * 80 + 16, 6), std::string("Garage"));
        QCOMPARE(rv.leggi16(9 * 80 + 54), uint16_t(45));
        QCOMPARE(rv.leggi8(12802 + 9), uint8_t(0x02));
        // The radio editor itself was cancelled.
        QCOMPARE(rv.leggi16(12800), uint16_t(0));
        QCOMPARE(doc->modello().progKorval.leggi16(12586), uint16_t(0));
        // The document counts as modified only through the channel dialog's OK.
        QVERIFY(doc->modificato());
    }

    void radioDellEspansioneScelta() {
        auto doc = documentoKv(false);
        perifericheInUso(*doc);
        CMainView vista(*doc);
        // The number typed here selects the expansion: "2" makes the editor work on index 1, and
        // index 0 is checked as untouched.
        static_cast<QLineEdit*>(vista.controllo(1122))->setText("2");
        quandoAperto<CDialogRadioIbo>([&](CDialogRadioIbo* e) {
            QCOMPARE(figlio<QLineEdit>(e, "outTx")->text(), QString("assente"));
            quandoAperto<CDialogOutput>([](CDialogOutput* s) {
                // On open, the Ibra choice is checked and the board choice is disabled.
                QVERIFY(s->radio(SceltaOutput::Ibra)->isChecked());
                QVERIFY(!s->radio(SceltaOutput::Scheda)->isEnabled());
                // Index 5 is the sixth output, shown afterwards as "Ibo/Ibra 6".
                s->usciteIbra()[5]->setChecked(true);
                s->accept();
            });
            // The chooser's answer is expected in the field at once, before OK.
            e->pulsanteCambia("outTx")->click();
            QCOMPARE(figlio<QLineEdit>(e, "outTx")->text(), QString("Ibo/Ibra 6"));
            figlio<QCheckBox>(e, "txTelemiraAttivo")->setChecked(true);
            e->accept();
        });
        vista.premi(IdPulsante::FunzioniRadioIbo);
        const auto& ibo = doc->modello().espansioniInputKorval[1];
        QCOMPARE(ibo.leggi8(1499), uint8_t(0x20));
        QCOMPARE(ibo.leggi8(1498), uint8_t(0x04));
        QCOMPARE(doc->modello().espansioniInputKorval[0].leggi8(1499), uint8_t(0));
    }

    void arcDelNumeroScritto() {
        auto doc = documentoKv(false);
        perifericheInUso(*doc);
        CMainView vista(*doc);
        // The number "5" picks the module stored at index 4 of `moduliArc`.
        static_cast<QLineEdit*>(vista.controllo(1465))->setText("5");
        quandoAperto<CDialogArc>([&](CDialogArc* e) {
            // "generica": the motor options are greyed out, and enabled at once for a motor.
            QVERIFY(!figlio<QCheckBox>(e, "ritardiMaster")->isEnabled());
            QVERIFY(!figlio<QLineEdit>(e, "ritardoInversione")->isEnabled());
            QVERIFY(!e->unita("ritardoInversione")->isEnabled());
            QVERIFY(!e->etichetta("master")->isEnabled());
            // Choosing the motor function is expected to enable the greyed controls at once,
            // without reopening the dialog.
            scegliCodice(figlio<QComboBox>(e, "funzioneArc"), kFunzioneComandoMotore);
            QVERIFY(figlio<QCheckBox>(e, "ritardiMaster")->isEnabled());
            QVERIFY(e->unita("ritardoInversione")->isEnabled());
            QCOMPARE(e->unita("tempoAttivazione")->text(), QString("secondi"));
            figlio<QCheckBox>(e, "ritardiSlave")->setChecked(true);

            // The inputs: a double click with no row gives the catalogue's message; on a row it
            // opens the input chooser, whose answer shows in the row.
            QTreeWidget* lista = figlio<QTreeWidget>(e, "ingressi");
            QCOMPARE(lista->topLevelItemCount(), 4);
            QString messaggio;
            chiudiMessaggio(&messaggio);
            // Clicking Cambia with no current row only gives the catalogue's message.
            figlio<QPushButton>(e, "ingressi_Cambia")->click();
            QCOMPARE(messaggio, QString("Nessun input é stato selezionato"));
            // Armed before the double click that opens the chooser. The Arc choice is disabled
            // there, so the input comes from expansion 3.
            quandoAperto<CDialogAbbinamentoInput>([](CDialogAbbinamentoInput* s) {
                QVERIFY(!s->radio(SceltaInput::Arc)->isEnabled());
                s->radio(SceltaInput::Espansione)->setChecked(true);
                s->espansione()->setText("3");
                s->inputEspansione()->setText("2");
                s->accept();
            });
            QRect riga = lista->visualItemRect(lista->topLevelItem(2));
            // A single click makes row 2 current before the double click opens the chooser on it.
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, riga.center());
            QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, riga.center());
            QCOMPARE(lista->topLevelItem(2)->text(1), QString("Ibo 3 Input 2"));
            e->accept();
        });
        vista.premi(IdPulsante::Arc);
        // The asserts expect the motor function at offset 16, 0x02 at offset 10 and the chosen
        // input's word at 22.
        const auto& m = doc->modello().moduliArc[4];
        QCOMPARE(m.leggi8(16), uint8_t(kFunzioneComandoMotore));
        QCOMPARE(m.leggi8(10), uint8_t(0x02));
        QCOMPARE(m.leggi16(22), uint16_t(0x8102));
        // Module 1 is untouched, so the edit went only to the numbered module.
        QCOMPARE(doc->modello().moduliArc[0].leggi8(16), uint8_t(0));
        QVERIFY(doc->modificato());
    }

    // With TALVEN_SCREENSHOTS set, the radio dialogs are saved as pictures for review.
    void schermate() {
        if (cartellaSchermate().isEmpty()) QSKIP("TALVEN_SCREENSHOTS not set");
        auto doc = documentoKv(false);
        CDialogRadio radio(*doc);
        QVERIFY(schermata(&radio, "radio-korval"));
        CDialogRadioIbo ibo(*doc, 1);
        QVERIFY(schermata(&ibo, "radio-ibo"));
        CDialogRiassuntoCanali canali(doc->modello(), {});
        QVERIFY(schermata(&canali, "riassunto-canali-volan"));
        CDialogCanaleVolan canale(doc->modello(), 1, {});
        QVERIFY(schermata(&canale, "canale-volan"));
        // The dialogs below are opened on module 1, which is index 0, so the picture shows the
        // motor options enabled.
        doc->modello().moduliArc[0].scrivi8(16, kFunzioneComandoMotore);
        CDialogArc arc(*doc, 1);
        QVERIFY(schermata(&arc, "modulo-arc"));
        // In English too the dialog keeps its Italian texts.
        LinguaGuard inglese(1);
        CDialogArc arcInglese(*doc, 1);
        QVERIFY(schermata(&arcInglese, "modulo-arc-inglese"));
    }
};

TALVEN_QTEST(RadioUiTest)
#include "RadioUiTest.moc"

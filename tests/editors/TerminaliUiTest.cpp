// The terminal and activation dialogs driven from the main view as a person would: the terminal
// editors on the number typed beside their buttons, the lists of "Gestione terminali" with their
// choosers on the editor's values until OK, and the direct activations.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include "GruppoQtest.h"
#include "RigheUiTestSupport.h"
#include "Schermate.h"
#include "UiTestSupport.h"
#include "app/ui/CMainView.h"
#include "app/ui/CampoIntero.h"
#include "app/ui/DocumentoKv.h"
#include "app/ui/Registro.h"
#include "editors/security/ui/CDialogAbbinamentoInput.h"
#include "editors/security/ui/DialoghiAttivazioni.h"
#include "editors/security/ui/DialoghiSceltaOutput.h"
#include "editors/security/ui/DialoghiScelteValori.h"
#include "editors/security/ui/DialoghiTerminali.h"
#include "editors/security/ui/RegistraEditoriSicurezza.h"

using namespace talven;
using namespace talven::editors;
using namespace talven::test;

// Qt test class: QtTest runs initTestCase once, then each private slot as a test. The slots either
// press main-view buttons or build dialogs directly, and each callback given to quandoAperto acts
// on the next dialog of that type while it is open, before the press returns.
class TerminaliUiTest : public QObject {
    Q_OBJECT

  private slots:
    // Registers the security editors once for all the slots, before any button opens one.
    void initTestCase() { registraEditoriSicurezza(); }

    void editoreDelTerminaleScelto() {
        auto doc = documentoKv(false);
        perifericheInUso(*doc);
        CMainView vista(*doc);
        // Control 1084 is the number field beside the terminal buttons; typing 3 makes the editor
        // open on terminal 3.
        static_cast<QLineEdit*>(vista.controllo(1084))->setText("3");
        QString intestazione;
        quandoAperto<CDialogDisplayKpd>([&](CDialogDisplayKpd* e) {
            // The unnamed read-only line edit is the dialog's header, which shows the terminal
            // number.
            for (QLineEdit* l : e->findChildren<QLineEdit*>())
                if (l->objectName().isEmpty() && l->isReadOnly()) intestazione = l->text();
            // A new Korval document shows contrast 12.
            QCOMPARE(figlio<QLineEdit>(e, "contrasto")->text(), QString("12"));
            scrivi(figlio<QLineEdit>(e, "tempoLuceDisplay"), "45");
            // Code 0 is stored in byte 2 of the record, which is checked after the dialog closes.
            scegliCodice(figlio<QComboBox>(e, "illuminamento"), 0);
            e->accept();
        });
        vista.premi(IdPulsante::DisplayKpd);
        QCOMPARE(intestazione, QString("3"));
        // Terminal 3 is terminali[2]; terminal 1 keeps its default 20 in byte 3, so only the
        // chosen terminal changed.
        QCOMPARE(doc->modello().terminali[2].leggi8(3), uint8_t(45));
        QCOMPARE(doc->modello().terminali[2].leggi8(2), uint8_t(0));
        QCOMPARE(doc->modello().terminali[0].leggi8(3), uint8_t(20));
        QVERIFY(doc->modificato());
    }

    void prismaSpentoSuVestra() {
        auto doc = documentoKv(true);
        // The dialogs are built directly on terminal 200 of a Vestra document, without the main
        // view.
        CDialogTastieraKpd e(*doc, 200);
        QVERIFY(!figlio<QLineEdit>(&e, "codiceProgrammazione")->isEnabled());
        QVERIFY(!figlio<QCheckBox>(&e, "bloccoTastiera")->isEnabled());
        QVERIFY(!figlio<QComboBox>(&e, "terzaPresentazione7")->isEnabled());
        // A field that is not a Prisma control stays enabled, so only the Prisma controls are off.
        QVERIFY(figlio<QLineEdit>(&e, "tempoBeep")->isEnabled());
        CDialogVarieKpd v(*doc, 200);
        QVERIFY(!figlio<QLineEdit>(&v, "incremento")->isEnabled());
        // Text written into the disabled field is not stored: byte 17 stays 0 after OK.
        scrivi(figlio<QLineEdit>(&v, "incremento"), "3");
        v.accept();
        QCOMPARE(doc->modello().terminali[199].leggi8(17), uint8_t(0));
    }

    // The 64 rows of the groups each Vestra terminal can activate; "Varia" opens the sector
    // chooser on the row's set and the list shows the answer; OK stores, Cancel does not.
    void gruppiAttivabiliConLaSceltaSettori() {
        auto doc = documentoKv(true);
        CMainView vista(*doc);
        int righe = 0;
        quandoAperto<CDialogOnoffKPD>([&](CDialogOnoffKPD* e) {
            righe = listaRighe(e, "attivabili")->topLevelItemCount();
            // Row 63 is terminal 64, the last one; its chooser opens with box 31 checked, taken
            // from the new document's set.
            selezionaRiga(e, "attivabili", 63);
            quandoAperto<CDialogSceltaSettori>([](CDialogSceltaSettori* s) {
                QVERIFY(s->casella(31)->isChecked());
                // reset clears every box before box 10 is checked, so the row's set becomes bit 10
                // alone.
                s->reset()->click();
                s->casella(10)->setChecked(true);
                s->accept();
            });
            premiPulsanteRighe(e, "attivabili", "Varia");
            QCOMPARE(testoRiga(e, "attivabili", 63),
                     "Terminale nr.64\t" + QString(10, '-') + "A" + QString(21, '-'));
            selezionaRiga(e, "evidenziazioneStato", 0);
            // Varia on a state row changes it without a chooser; the new text shows PERMANENTE.
            premiPulsanteRighe(e, "evidenziazioneStato", "Varia");
            QCOMPARE(testoRiga(e, "evidenziazioneStato", 0),
                     QString("Terminale nr.1\tEvidenziazione PERMANENTE stato sistema"));
            // Nothing reaches the document before OK.
            QVERIFY(!doc->modificato());
            e->accept();
        });
        vista.premi(IdPulsante::OnoffKpd);
        QCOMPARE(righe, 64);
        const auto& v = doc->modello().progVestra;
        // Row 64's 32-bit word at 121856 + 63 * 4 holds only bit 10.
        QCOMPARE(v.leggi32(121856 + 63 * 4), 1u << 10);
        QCOMPARE(v.leggi8(112588), uint8_t(1));
        QVERIFY(doc->modificato());

        // A second dialog, changed and then cancelled, must leave both the byte and the modified
        // flag as they were.
        doc->segnaModificato(false);
        CDialogOnoffKPD annullato(*doc);
        selezionaRiga(&annullato, "evidenziazioneStato", 0);
        premiPulsanteRighe(&annullato, "evidenziazioneStato", "Varia");
        annullato.reject();
        QCOMPARE(v.leggi8(112588), uint8_t(1));
        QVERIFY(!doc->modificato());
    }

    void outputsAbbinatiSuKorvalLite() {
        // documentoKv(false, true) gives a Korval lite document, whose list has 4 terminal rows.
        auto doc = documentoKv(false, true);
        CMainView vista(*doc);
        int righe = 0;
        QString messaggio;
        quandoAperto<CDialogKpdOut>([&](CDialogKpdOut* e) {
            QCOMPARE(e->windowTitle(), QString("Ouputs abbinati ai terminali "));
            righe = listaRighe(e, "uscite")->topLevelItemCount();
            // chiudiMessaggio closes the next message box and keeps its text; Varia with no row
            // selected raises that message.
            chiudiMessaggio(&messaggio);
            premiPulsanteRighe(e, "uscite", "Varia");
            selezionaRiga(e, "uscite", 3);
            quandoAperto<CDialogProgrammaOutput2>([](CDialogProgrammaOutput2* s) {
                // On Korval lite the Arc choice is offered and Sirene is not.
                QVERIFY(s->radio(SceltaOutput::Arc)->isEnabled());
                QVERIFY(!s->radio(SceltaOutput::Sirene)->isEnabled());
                s->radio(SceltaOutput::Scheda)->setChecked(true);
                // Board output 2 (index 1) is chosen, which the row then shows as Kr 2.
                s->usciteScheda()[1]->setChecked(true);
                s->accept();
            });
            premiPulsanteRighe(e, "uscite", "Varia");
            QCOMPARE(testoRiga(e, "uscite", 3), QString("Term nr.4\tOutput abbinato: Kr 2"));
            e->accept();
        });
        vista.premi(IdPulsante::KpdOut);
        QCOMPARE(righe, 4);
        QCOMPARE(messaggio, QString("Nessun abbinamento é stato selezionato"));
        // 11170 + 6 is row 4's 16-bit word, at 2 bytes per row, and it holds board output 2 as
        // 0x0002.
        QCOMPARE(doc->modello().progKorval.leggi16(11170 + 6), uint16_t(0x0002));
    }

    // "Abbina" asks for the user number: on Korval no more than 100.
    void codicePilotaFinoA100SuKorval() {
        auto doc = documentoKv(false);
        CMainView vista(*doc);
        QString messaggio;
        quandoAperto<CDialogAttivazioniDiretteKv>([&](CDialogAttivazioniDiretteKv* e) {
            // Korval lists 100 pilot codes.
            QCOMPARE(listaRighe(e, "codiciPilota")->topLevelItemCount(), 100);
            selezionaRiga(e, "codiciIngressi", 2);
            quandoAperto<CDialogSceltaUtente>([&](CDialogSceltaUtente* s) {
                // 101 is one over the Korval limit.
                s->campo()->setText("101");
                chiudiMessaggio(&messaggio);
                // The accepts are queued to run inside the chooser's own event loop: the first is
                // refused and the chooser stays open, then the second, with 100, closes it.
                QTimer::singleShot(0, s, [s] {
                    s->accept();
                    QVERIFY(s->isVisible());
                    s->campo()->setText("100");
                    s->accept();
                });
            });
            premiPulsanteRighe(e, "codiciIngressi", "Abbina");
            QCOMPARE(testoRiga(e, "codiciIngressi", 2), QString("Ingresso nr.3\tcodice nr.100"));
            selezionaRiga(e, "usciteCodici", 99);
            quandoAperto<CDialogOutput>([](CDialogOutput* s) {
                // For a code's output the board choice is disabled and Utra is offered.
                QVERIFY(!s->radio(SceltaOutput::Scheda)->isEnabled());
                QVERIFY(s->radio(SceltaOutput::Utra)->isEnabled());
                s->radio(SceltaOutput::Utra)->setChecked(true);
                s->numeroUtra()->setText("2");
                s->uscitaUtra()->setText("16");
                s->accept();
            });
            premiPulsanteRighe(e, "usciteCodici", "Programma -->>");
            // Abilita tutti sets every pilot code, stored as 0xFF in byte 10908.
            premiPulsanteRighe(e, "codiciPilota", "<<-- Abilita tutti");
            e->accept();
        });
        vista.premi(IdPulsante::AttivazioniDirette);
        QCOMPARE(messaggio, QString("Immettere un valore integer compreso tra 0 e 100."));
        const auto& k = doc->modello().progKorval;
        // Row 3 of codiciIngressi stores its user number 100 at 10921 + 2.
        QCOMPARE(k.leggi8(10921 + 2), uint8_t(100));
        // Row 100's word at 10970 + 99 * 2 holds the Utra 2, output 16 choice as 0x8F01.
        QCOMPARE(k.leggi16(10970 + 99 * 2), uint16_t(0x8F01));
        QCOMPARE(k.leggi8(10908), uint8_t(0xFF));
    }

    // On a Korval lite the input chooser of a pilot input offers its two expansions only.
    void inputPilotaSuKorvalLite() {
        // On a Korval lite expansion 3 is beyond the range 0 to 2; the chooser refuses it and then
        // takes 2.
        auto doc = documentoKv(false, true);
        CDialogAttivazioniDiretteKv e(*doc);
        selezionaRiga(&e, "inputIngressi", 0);
        QString messaggio;
        quandoAperto<CDialogAbbinamentoInput>([&](CDialogAbbinamentoInput* s) {
            s->radio(SceltaInput::Espansione)->setChecked(true);
            s->espansione()->setText("3");
            s->inputEspansione()->setText("1");
            chiudiMessaggio(&messaggio);
            QTimer::singleShot(0, s, [s] {
                s->accept();
                QVERIFY(s->isVisible());
                s->espansione()->setText("2");
                s->accept();
            });
        });
        premiPulsanteRighe(&e, "inputIngressi", "Abbina");
        QCOMPARE(messaggio, QString("Immettere un valore integer compreso tra 0 e 2."));
        QCOMPARE(testoRiga(&e, "inputIngressi", 0), QString("Ingresso nr.1\tIbo 2 Input 1"));
    }

    void attivazioniDiretteDellEspansioneInSolaLettura() {
        auto doc = documentoKv(false);
        perifericheInUso(*doc);
        // Expansion 2 is espansioniInputKorval[1]; its word at 1434 holds the code shown in the
        // first row.
        doc->modello().espansioniInputKorval[1].scrivi16(1434, 12);
        CMainView vista(*doc);
        // Control 1122 is the number field beside the expansion's button.
        static_cast<QLineEdit*>(vista.controllo(1122))->setText("2");
        QString riga;
        bool pulsanti = true;
        quandoAperto<CDialogAttivazioniDiretteIbra>([&](CDialogAttivazioniDiretteIbra* e) {
            riga = testoRiga(e, "codiciIngressi", 0);
            // The codes list has no Abbina button, so the expansion's list is read only.
            pulsanti = e->findChild<QPushButton*>("codiciIngressi_Abbina") != nullptr;
            e->reject();
        });
        vista.premi(IdPulsante::AttivazioniDiretteIbra);
        QCOMPARE(riga, QString("Ingresso nr.1\tcodice nr.12"));
        QVERIFY(!pulsanti);
        // Closing with reject leaves the document unmodified.
        QVERIFY(!doc->modificato());
    }

    void accensioniVelociConDoppioClic() {
        auto doc = documentoKv(false);
        CMainView vista(*doc);
        quandoAperto<CDialogAttivazioniVeloci>([&](CDialogAttivazioniVeloci* e) {
            QTreeWidget* lista = listaRighe(e, "parziale");
            quandoAperto<CDialogSceltaSettori>([](CDialogSceltaSettori* s) {
                s->casella(0)->setChecked(true);
                s->accept();
            });
            // A single click selects row 2 first; the double click then opens the sector chooser
            // on it.
            QRect r = lista->visualItemRect(lista->topLevelItem(1));
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, r.center());
            // QTRY_COMPARE retries until the row shows box 0 checked: a 0, then 31 dashes.
            QTRY_COMPARE(testoRiga(e, "parziale", 1), "Terminale nr.2\t0" + QString(31, '-'));
            e->accept();
        });
        vista.premi(IdPulsante::AccensioniVeloci);
        // Row 2's 32-bit word at 15100 + 4 holds bit 0.
        QCOMPARE(doc->modello().progKorval.leggi32(15100 + 4), 1u);
    }

    // With TALVEN_SCREENSHOTS set, the dialogs are saved as pictures for review.
    void schermate() {
        // The test is skipped unless the pictures folder is set in the environment.
        if (cartellaSchermate().isEmpty()) QSKIP("TALVEN_SCREENSHOTS not set");
        auto doc = documentoKv(false);
        CDialogDisplayKpd display(*doc, 1);
        QVERIFY(schermata(&display, "terminale-display"));
        CDialogTastieraKpd tastiera(*doc, 1);
        QVERIFY(schermata(&tastiera, "terminale-tastiera"));
        // Pages 1 and 2 of the keypad dialog hold the icons and the groups.
        tastiera.pagine()->setCurrentIndex(1);
        QVERIFY(schermata(&tastiera, "terminale-tastiera-icone"));
        tastiera.pagine()->setCurrentIndex(2);
        QVERIFY(schermata(&tastiera, "terminale-tastiera-gruppi"));
        CDialogOutputsKpd outputs(*doc, 1);
        QVERIFY(schermata(&outputs, "terminale-outputs"));
        CDialogVarieKpd varie(*doc, 1);
        QVERIFY(schermata(&varie, "terminale-varie"));
        CDialogOnoffKPD onoff(*doc);
        QVERIFY(schermata(&onoff, "terminali-stato-sistema"));
        CDialogKpdOut kpdOut(*doc);
        QVERIFY(schermata(&kpdOut, "terminali-outputs-abbinati"));
        CDialogTerminaliDisabilitati disabilitati(*doc);
        QVERIFY(schermata(&disabilitati, "terminali-sotto-codice"));
        CDialogAttivazioniManuali manuali(*doc);
        QVERIFY(schermata(&manuali, "attivazioni-manuali"));
        CDialogAttivazioniVeloci veloci(*doc);
        QVERIFY(schermata(&veloci, "attivazioni-veloci"));
        CDialogAttivazioniDiretteKv dirette(*doc);
        QVERIFY(schermata(&dirette, "attivazioni-dirette"));
        CDialogAttivazioniDiretteIbra diretteIbra(*doc, 1);
        QVERIFY(schermata(&diretteIbra, "attivazioni-dirette-ibra"));
        // A Vestra document gives the state list in its Vestra form.
        auto vestra = documentoKv(true);
        CDialogOnoffKPD onoffVestra(*vestra);
        QVERIFY(schermata(&onoffVestra, "terminali-stato-sistema-vestra"));
    }
};

TALVEN_QTEST(TerminaliUiTest)
#include "TerminaliUiTest.moc"

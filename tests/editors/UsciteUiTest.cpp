// The output and Noctavia dialogs driven from the main view: the main-board summary and editor,
// an output-expansion output with a function code the list cannot show and its input list, and
// the Noctavia pairs edited on the dialog's copy.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>

#include "GruppoQtest.h"
#include "Schermate.h"
#include "UiTestSupport.h"
#include "app/ui/CMainView.h"
#include "app/ui/LarghezzaTitoli.h"
#include "app/ui/Registro.h"
#include "editors/security/ui/CDialogAbbinamentoInput.h"
#include "editors/security/ui/DialoghiNoctavia.h"
#include "editors/security/ui/DialoghiSceltaOutput.h"
#include "editors/security/ui/DialoghiUscite.h"
#include "editors/security/ui/RegistraEditoriSicurezza.h"

using namespace talven;
using namespace talven::editors;
using namespace talven::test;

namespace {

// Selects a row of a row list and presses one of its buttons.
void premiRiga(QWidget* dialogo, const char* lista, int riga, const char* pulsante) {
    // The button is found by the list's name, an underscore and the button's text, such as
    // "coppie_Programma". The row is made current first, so the button acts on it.
    auto* l = figlio<QTreeWidget>(dialogo, lista);
    l->setCurrentItem(l->topLevelItem(riga));
    figlio<QPushButton>(dialogo, (std::string(lista) + "_" + pulsante).c_str())->click();
}

// Columns are joined by tabs, the same form the summaries' rows take, so one string compares a
// whole row.
QString riga(QWidget* dialogo, const char* lista, int r) {
    QTreeWidgetItem* item = figlio<QTreeWidget>(dialogo, lista)->topLevelItem(r);
    QStringList colonne;
    for (int k = 0; k < item->columnCount(); ++k) colonne << item->text(k);
    return colonne.join('\t');
}

}  // namespace

// Each private slot runs as a test. initTestCase runs once before them all and registers the
// security editors the dialogs below rely on.
class UsciteUiTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { registraEditoriSicurezza(); }

    // Each handler is queued with quandoAperto before the call that opens its modal window: the
    // summary's handler runs inside vista.premi, and each editor handler runs inside r->programma.
    void outputsDellaSchedaDalPulsante() {
        auto doc = documentoKv(false);
        CMainView vista(*doc);
        QStringList righe;
        QString messaggio;
        quandoAperto<CDialogRiassuntoOutputsKV>([&](CDialogRiassuntoOutputsKV* r) {
            righe = r->righe();
            QVERIFY(r->findChild<QLabel*>() != nullptr);  // "Outputs" over the list
            QVERIFY(!r->pulsante("Copia"));
            // Programma with no row selected raises the message caught here.
            chiudiMessaggio(&messaggio);
            r->pulsante("Programma")->click();
            r->selezionaRiga(2);
            quandoAperto<CDialogOutputKV>([](CDialogOutputKV* e) {
                QCOMPARE(e->windowTitle(), QString("Output Korval / Vestra"));
                scegliCodice(figlio<QComboBox>(e, "funzionamento"), 1);
                // Group "3" becomes bit 3 of output 3's word at 13456 + 8. Siren 5 becomes bit 4
                // (0x10) of its byte at 15520 + 2.
                scrivi(figlio<QLineEdit>(e, "gruppiUscita"), "3");
                QVERIFY(figlio<QCheckBox>(e, "inversioneStato")->isEnabled());
                figlio<QCheckBox>(e, "inversioneStato")->setChecked(true);
                figlio<QCheckBox>(e, "sireneUscita5")->setChecked(true);
                QVERIFY(e->unita("tempoOnBlink") != nullptr);
                e->accept();
            });
            r->programma();
            QCOMPARE(r->righe()[2].section('\t', 1, 1),
                     QString("output intermittente  abbinato a gruppi"));
            // Output 1 has no inversion; Cancel writes nothing.
            r->selezionaRiga(0);
            quandoAperto<CDialogOutputKV>([](CDialogOutputKV* e) {
                QVERIFY(!figlio<QCheckBox>(e, "inversioneStato")->isEnabled());
                scrivi(figlio<QLineEdit>(e, "tempoAttivazione"), "5");
                e->reject();
            });
            r->programma();
            // The summary is closed with Cancel, yet the checks below find output 3's edits stored
            // and the document modified: the editor's own OK wrote them. Output 1's rejected time
            // leaves 120 in place.
            r->pulsante("Cancel")->click();
        });
        vista.premi(IdPulsante::Outputs);
        QCOMPARE(righe.size(), 6);
        // righe was taken before any edit, so row 4 shows the defaults.
        QCOMPARE(righe[3], QString("4\toutput normale\tNessuna annotazione"));
        QCOMPARE(messaggio, QString("Nessun output é stato selezionato"));
        const auto& k = doc->modello().progKorval;
        QCOMPARE(k.leggi16(10344 + 12), uint16_t(1));
        QCOMPARE(k.leggi32(13456 + 8), 1u << 3);
        QCOMPARE(k.leggi8(15526) & 0x04, 0x04);
        QCOMPARE(k.leggi8(15520 + 2), uint8_t(0x10));
        QCOMPARE(k.leggi16(10344 + 2), uint16_t(120));
        QVERIFY(doc->modificato());
    }

    void outputEspansioneConFunzioneIgnotaEInputs() {
        auto doc = documentoKv(false);
        // The expansions are put in use and control 1075 is given 2 before the button is pressed.
        // The summary then opens on output expansion 2 and shows that number in its direct child
        // edit.
        perifericheInUso(*doc);
        auto& e = doc->modello().espansioniOutputKorval[1];
        e.scrivi16(2 * 2, 0x8000);  // output 3: blink, function code 0 (no entry)
        CMainView vista(*doc);
        static_cast<QLineEdit*>(vista.controllo(1075))->setText("2");
        QString numero;
        quandoAperto<CDialogRiassuntoOutputsUtra>([&](CDialogRiassuntoOutputsUtra* r) {
            numero = r->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)->text();
            // The function column stays empty for a code no list entry has.
            QCOMPARE(r->righe()[2], QString("3\t\tNessuna annotazione"));
            r->selezionaRiga(2);
            quandoAperto<CDialogOutputUtra>([](CDialogOutputUtra* d) {
                // No combo entry is selected, and the blink box is checked from bit 15 of the
                // stored word.
                QCOMPARE(figlio<QComboBox>(d, "funzione")->currentIndex(), -1);
                QVERIFY(figlio<QCheckBox>(d, "intermittente")->isChecked());
                QCOMPARE(riga(d, "inputsAbbinati", 1), QString("2\tassente"));
                quandoAperto<CDialogAbbinamentoInput>([](CDialogAbbinamentoInput* s) {
                    // Board (Arc) inputs cannot be chosen here. Expansion 3 input 5 is stored
                    // below as 0x8402 in output 3's second slot, 96 + 32 + 2.
                    QVERIFY(!s->radio(SceltaInput::Arc)->isEnabled());
                    s->radio(SceltaInput::Espansione)->setChecked(true);
                    s->espansione()->setText("3");
                    s->inputEspansione()->setText("5");
                    s->accept();
                });
                premiRiga(d, "inputsAbbinati", 1, "Programma");
                QCOMPARE(riga(d, "inputsAbbinati", 1), QString("2\tIbo 3 Input 5"));
                scrivi(figlio<QLineEdit>(d, "ritardoAttivazione"), "30");
                d->accept();
            });
            r->programma();
            // The summary is rejected, but the editor's OK has already written the slot and the 30
            // delay at 418 + 4.
            r->reject();
        });
        vista.premi(IdPulsante::OutputsUtra);
        QCOMPARE(numero, QString("2"));
        // The function code no entry has is kept.
        QCOMPARE(e.leggi16(4), uint16_t(0x8000));
        QCOMPARE(e.leggi16(96 + 32 + 2), uint16_t(0x8402));
        QCOMPARE(e.leggi16(418 + 4), uint16_t(30));
    }

    // The pair dialog edits the Noctavia dialog's copy. After row 1 is programmed, its text shows
    // 45 seconds on board output 1, yet the pair table at 10164 still holds 0 and the document is
    // unmodified.
    void noctaviaCoppieSullaCopia() {
        auto doc = documentoKv(false);
        CMainView vista(*doc);
        auto& k = doc->modello().progKorval;
        quandoAperto<CDialogNoctavia>([&](CDialogNoctavia* n) {
            QCOMPARE(n->windowTitle(), QString("Funzione NOCTAVIA"));
            quandoAperto<DialogoEditore>([](DialogoEditore* coppia) {
                QCOMPARE(coppia->windowTitle(), QString("Output NOCTAVIA"));
                scrivi(figlio<QLineEdit>(coppia, "secondi"), "45");
                quandoAperto<CDialogOutput>([](CDialogOutput* s) {
                    s->usciteScheda()[0]->setChecked(true);
                    s->accept();
                });
                coppia->pulsanteCambia("uscita")->click();
                coppia->accept();
            });
            premiRiga(n, "coppie", 0, "Programma");
            QCOMPARE(riga(n, "coppie", 0), QString("1\t45 secondi su output Kr/Kv 1"));
            QCOMPARE(k.leggi16(10164), uint16_t(0));
            QVERIFY(!doc->modificato());
            n->reject();
        });
        vista.premi(IdPulsante::Noctavia);
        // Cancel drops the pair.
        QCOMPARE(k.leggi16(10196), uint16_t(0));

        // The second run programs pair 4 (row 3), and OK stores the copy. The output slot at 10164
        // + 2*3 takes 0x0002 from the second board output, and the seconds at 10196 + 6 take 45.
        quandoAperto<CDialogNoctavia>([&](CDialogNoctavia* n) {
            quandoAperto<DialogoEditore>([](DialogoEditore* coppia) {
                scrivi(figlio<QLineEdit>(coppia, "secondi"), "45");
                quandoAperto<CDialogOutput>([](CDialogOutput* s) {
                    s->usciteScheda()[1]->setChecked(true);
                    s->accept();
                });
                coppia->pulsanteCambia("uscita")->click();
                coppia->accept();
            });
            premiRiga(n, "coppie", 3, "Programma");
            scrivi(figlio<QLineEdit>(n, "inizio_ore"), "20");
            scrivi(figlio<QLineEdit>(n, "inizio_minuti"), "15");
            scrivi(figlio<QLineEdit>(n, "fine_ore"), "23");
            n->accept();
        });
        vista.premi(IdPulsante::Noctavia);
        QCOMPARE(k.leggi16(10164 + 6), uint16_t(0x0002));
        QCOMPARE(k.leggi16(10196 + 6), uint16_t(45));
        // The start 20:15 is stored as 20*6 + 1 = 121, and the end 23 with no minutes as 23*6 =
        // 138.
        QCOMPARE(k.leggi8(10228), uint8_t(20 * 6 + 1));
        QCOMPARE(k.leggi8(10229), uint8_t(23 * 6));
        QVERIFY(doc->modificato());
    }

    // With TALVEN_SCREENSHOTS set, the output and Noctavia dialogs are saved as pictures.
    void schermate() {
        if (cartellaSchermate().isEmpty()) QSKIP("TALVEN_SCREENSHOTS not set");
        // As the program shows them: each dialog at least as wide as its title.
        installaLarghezzaTitoli();
        // Each dialog is built directly on a new document, without the main view, and schermata
        // saves it under the given name.
        auto doc = documentoKv(false);
        CDialogRiassuntoOutputsKV riassunto(*doc);
        QVERIFY(schermata(&riassunto, "riassunto-outputs"));
        CDialogOutputKV kv(*doc, 3);
        QVERIFY(schermata(&kv, "editor-output-korval"));
        CDialogOutputIbra ibra(*doc, 1, 2);
        QVERIFY(schermata(&ibra, "editor-output-ibo"));
        CDialogRiassuntoOutputsUtra riassuntoUtra(*doc, 1);
        QVERIFY(schermata(&riassuntoUtra, "riassunto-outputs-uto"));
        CDialogOutputUtra utra(*doc, 1, 4);
        QVERIFY(schermata(&utra, "editor-output-uto"));
        CDialogNoctavia noctavia(*doc);
        QVERIFY(schermata(&noctavia, "noctavia"));
    }
};

TALVEN_QTEST(UsciteUiTest)
#include "UsciteUiTest.moc"

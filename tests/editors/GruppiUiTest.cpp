// The group dialogs from the main view's "Gruppi" and "Gruppi automatici" buttons: the summary
// rows, the editor's mode and minimum count, the alarm outputs picked in the panel output chooser
// on the dialog's copy, OK and Cancel, the Vestra limits, and the automatic groups.

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GruppoQtest.h"
#include "Schermate.h"
#include "UiTestSupport.h"
#include "app/ui/CMainView.h"
#include "app/ui/Registro.h"
#include "editors/security/ui/DialoghiGruppi.h"
#include "editors/security/ui/DialoghiSceltaOutput.h"
#include "editors/security/ui/RegistraEditoriSicurezza.h"

using namespace talven;
using namespace talven::editors;
using namespace talven::test;

namespace {
// Opens the group dialogs through CMainView buttons and drives them with quandoAperto handlers.
// Each handler runs when its dialog opens, so nested handlers follow the dialog stack: summary,
// then editor, then output chooser. The checks made after premi returns read the Korval image, and
// the checks inside the dialogs show that nothing lands before the editor's OK while Cancel writes
// nothing. scegliRiga makes a list row current by its top-level index, so the list's buttons act
// on that row.
void scegliRiga(QWidget* w, const char* lista, int riga) {
    auto* l = figlio<QTreeWidget>(w, lista);
    l->setCurrentItem(l->topLevelItem(riga));
}
}  // namespace

class GruppiUiTest : public QObject {
    Q_OBJECT

  private slots:
    // Registers the security editors once before any slot, so the main view's buttons can find
    // their dialogs.
    void initTestCase() { registraEditoriSicurezza(); }

    void gruppoDalPulsante() {
        auto doc = documentoKv(false);
        CMainView vista(*doc);
        QStringList righe;
        quandoAperto<CDialogRiassuntoGruppi>([&](CDialogRiassuntoGruppi* r) {
            righe = r->righe();
            QVERIFY(!r->pulsante("Copia"));
            // Korval numbers groups from 0, so row 20 is group 20, record 5428 + 20 * 68.
            r->selezionaRiga(20);
            quandoAperto<CDialogGruppo>([&](CDialogGruppo* e) {
                auto* minimo = figlio<QLineEdit>(e, "minimoAnd");
                // The new document's default mode leaves the minimum disabled, and radio 3 enables
                // it.
                QVERIFY(!minimo->isEnabled());
                e->radio("modo")[3]->setChecked(true);
                QVERIFY(minimo->isEnabled());
                scrivi(minimo, "5");
                scrivi(figlio<QLineEdit>(e, "nome"), "Garage");
                // An alarm output picked in the panel output chooser shows at once.
                scegliRiga(e, "usciteAllarme", 1);
                quandoAperto<CDialogProgrammaOutput2>([](CDialogProgrammaOutput2* s) {
                    // Alarm outputs here are not offered the Arc choice.
                    QVERIFY(s->radio(SceltaOutput::Arc)->isEnabled() == false);
                    s->radio(SceltaOutput::Utra)->setChecked(true);
                    s->numeroUtra()->setText("3");
                    s->uscitaUtra()->setText("2");
                    s->accept();
                });
                // The list's Programma button opens the chooser for the current row, row 1, and
                // writes only to the dialog's copy.
                figlio<QPushButton>(e, "usciteAllarme_Programma")->click();
                QCOMPARE(figlio<QTreeWidget>(e, "usciteAllarme")->topLevelItem(1)->text(1),
                         QString("Uto 3 Out 2"));
                // The image waits for OK.
                QCOMPARE(doc->modello().progKorval.leggi16(11852 + 16 * 20 + 2), uint16_t(0));
                e->accept();
            });
            // Opens the editor on the selected row 20; after its OK the summary rows are rebuilt.
            r->programma();
            QCOMPARE(r->righe()[20],
                     "20\t(M)\tsettore Garage" + QString(26, ' ') + "\tAND minimo numero inputs");
            // Cancel writes nothing.
            quandoAperto<CDialogGruppo>([&](CDialogGruppo* e) {
                scrivi(figlio<QLineEdit>(e, "nome"), "Mai");
                // Rejecting after typing "Mai" must leave "Garage" in the image, as the check
                // after premi shows.
                e->reject();
            });
            r->programma();
            r->pulsante("Chiudi")->click();
        });
        // premi runs the whole nested chain modally; righe holds the rows as they stood before any
        // edit.
        vista.premi(IdPulsante::Gruppi);
        QCOMPARE(righe.size(), 32);
        QCOMPARE(righe[0], "0\t(0)\tsettore " + QString(32, '?') + "\tsolo raggruppamento");
        const auto& k = doc->modello().progKorval;
        // 0x53: minimum 5 in the high nibble, mode 3 in the low one.
        QCOMPARE(k.leggi8(5428 + 20 * 68 + 32), uint8_t(0x53));
        QCOMPARE(k.testo(5428 + 20 * 68, 6), std::string("Garage"));
        // Row 1 of group 20's outputs is 11852 + 320 + 2, now holding the chooser's Utra answer.
        QCOMPARE(k.leggi16(11852 + 16 * 20 + 2), uint16_t(0x8102));
        QVERIFY(doc->modificato());
    }

    void sireneSoloKorval() {
        auto doc = documentoKv(true);
        CDialogGruppo e(*doc, 0);
        // On Vestra the Sirene box is disabled, matching the Korval-only siren byte.
        QVERIFY(!e.riquadro("Sirene")->isEnabled());
        CDialogRiassuntoGruppi r(*doc);
        // Vestra numbers groups from 1.
        QCOMPARE(r.righe()[0].section('\t', 0, 1), QString("1\t(0)"));
    }

    void gruppiAutomaticiDalPulsante() {
        auto doc = documentoKv(false);
        CMainView vista(*doc);
        quandoAperto<CDialogRiassuntoGruppiAutomatici>([&](CDialogRiassuntoGruppiAutomatici* r) {
            QCOMPARE(r->windowTitle(), QString("Riassunto impostazioni gruppi automatici"));
            r->selezionaRiga(2);
            quandoAperto<CDialogGruppiAutomatici>([&](CDialogGruppiAutomatici* e) {
                QVERIFY(figlio<QLineEdit>(e, "pilota")->isEnabled());
                QVERIFY(figlio<QLineEdit>(e, "servi")->isEnabled());
                scrivi(figlio<QLineEdit>(e, "pilota"), "12");
                scrivi(figlio<QLineEdit>(e, "servi"), "ab");
                e->accept();
            });
            r->programma();
            QCOMPARE(r->righe()[2],
                     QString("3\ti gruppi pilota sono -12-----------------------------"
                             " ed i gruppi servi sono ----------AB--------------------"));
            // Cancel on the summary does not undo what the editor's OK already wrote; the checks
            // after premi read the values.
            r->pulsante("Cancel")->click();
        });
        vista.premi(IdPulsante::GruppiAutomatici);
        // Row 2 is set 3, at 10232 + 2 * 8: "12" sets bits 1 and 2 (0x6), and "ab" sets bits 10
        // and 11 in the slave word.
        QCOMPARE(doc->modello().progKorval.leggi32(10232 + 16), 0x6u);
        QCOMPARE(doc->modello().progKorval.leggi32(10232 + 20), (1u << 10) | (1u << 11));
    }

    // With TALVEN_SCREENSHOTS set, the summaries and editors are saved as pictures.
    void schermate() {
        // The pictures are made only when a screenshot folder is given.
        if (cartellaSchermate().isEmpty()) QSKIP("TALVEN_SCREENSHOTS not set");
        auto doc = documentoKv(false);
        CDialogRiassuntoGruppi riassunto(*doc);
        QVERIFY(schermata(&riassunto, "riassunto-gruppi"));
        CDialogGruppo gruppo(*doc, 3);
        QVERIFY(schermata(&gruppo, "editor-gruppo"));
        CDialogRiassuntoGruppiAutomatici automatici(*doc);
        QVERIFY(schermata(&automatici, "riassunto-gruppi-automatici"));
        CDialogGruppiAutomatici automatico(*doc, 1);
        QVERIFY(schermata(&automatico, "editor-gruppi-automatici"));
    }
};

TALVEN_QTEST(GruppiUiTest)
#include "GruppiUiTest.moc"

// The patrol and robbery dialogs from the main view's "Ronda/Rapina" button: the two lists and
// their buttons, the code trigger editor with its Korval range, the input trigger editor opened
// by a double click, OK and Cancel.

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GruppoQtest.h"
#include "Schermate.h"
#include "UiTestSupport.h"
#include "app/ui/CMainView.h"
#include "app/ui/Registro.h"
#include "editors/security/ui/CDialogAbbinamentoInput.h"
#include "editors/security/ui/DialoghiRondaRapina.h"
#include "editors/security/ui/RegistraEditoriSicurezza.h"

using namespace talven;
using namespace talven::editors;
using namespace talven::test;

class RondaRapinaUiTest : public QObject {
    Q_OBJECT

  private slots:
    // The security editors, the patrol summary among them, have to be registered before the main
    // view's button can open them.
    void initTestCase() { registraEditoriSicurezza(); }

    void dueListeDalPulsante() {
        auto doc = documentoKv(false);
        // Writes the name of user 5, the code that trigger 3 is set to below.
        doc->modello().progKorval.scriviTesto(84 + 4 * 40 + 24, 16, "Guardia");
        CMainView vista(*doc);
        QString messaggio;
        // This handler is set up before the button press at the end of the test, which is what
        // opens the summary.
        quandoAperto<CDialogRondaRapina>([&](CDialogRondaRapina* r) {
            QCOMPARE(r->windowTitle(), QString("Funzione ronda / rapina"));
            QCOMPARE(r->righe(0).size(), 32);
            QCOMPARE(r->righe(1)[31], QString("32\tnessun abbinamento"));
            // A caption padded with spaces is shown on two lines.
            QCOMPARE(r->pulsante("Reset          da codice", 0)->text(),
                     QString("Reset\nda codice"));
            QVERIFY(r->pulsante("Reset totale da input", 1));
            // Selects row 2 of the code list, trigger 3, which is the row "Programma da codice"
            // opens.
            r->selezionaRiga(2, 0);
            quandoAperto<CDialogRondaDaCodice>([&](CDialogRondaDaCodice* e) {
                // 101 is beyond the 100 users of a Korval. The first accept therefore shows the
                // range message, which chiudiMessaggio catches, and the editor stays open.
                scrivi(figlio<QLineEdit>(e, "codiciRonda"), "101");
                chiudiMessaggio(&messaggio);
                // The accepts are deferred to the event loop so that they run while the editor is
                // open.
                QTimer::singleShot(0, e, [e] {
                    e->accept();
                    QVERIFY(e->isVisible());
                    scrivi(figlio<QLineEdit>(e, "codiciRonda"), "5");
                    scrivi(figlio<QLineEdit>(e, "riattivazioneCodici"), "120");
                    e->accept();
                });
            });
            r->pulsante("Programma da codice", 0)->click();
            // The summary row is rebuilt once the editor is accepted, with the name padded to its
            // 16 characters.
            QCOMPARE(r->righe(0)[2], QString("3\tabbinamento al codice nr.5  appartenente a "
                                             "Guardia         "));
            // A double click on an input row opens its editor; Cancel writes nothing.
            quandoAperto<CDialogRondaDaInput>([&](CDialogRondaDaInput* e) {
                // The input chooser opened by the change button returns input 7 of the board,
                // shown as "Kr input 7".
                quandoAperto<CDialogAbbinamentoInput>([](CDialogAbbinamentoInput* s) {
                    s->inputScheda()->setText("7");
                    s->accept();
                });
                e->pulsanteCambia("inputsRonda")->click();
                QCOMPARE(figlio<QLineEdit>(e, "inputsRonda")->text(), QString("Kr input 7"));
                // Cancel drops the chosen input, so row 5 and its stored entry stay empty.
                e->reject();
            });
            // Row 4 is trigger 5, and the double click opens its input editor.
            doppioClic(r->lista(1), 4);
            QCOMPARE(r->righe(1)[4], QString("5\tnessun abbinamento"));
            // Cancelling the summary does not undo the code trigger the editor already stored, as
            // the checks after the press show.
            r->pulsante("Cancel")->click();
        });
        vista.premi(IdPulsante::RondaRapina);
        QCOMPARE(messaggio, QString("Immettere un valore integer compreso tra 0 e 100."));
        // Trigger 3 sits 4 bytes into each array: the code in array 0 and the riattivazione value
        // in array 64. Trigger 5's input sits 8 bytes into array 192.
        QCOMPARE(doc->modello().progKorval.leggi16(10464 + 4), uint16_t(5));
        QCOMPARE(doc->modello().progKorval.leggi16(10464 + 64 + 4), uint16_t(120));
        QCOMPARE(doc->modello().progKorval.leggi16(10464 + 192 + 8), uint16_t(0));
        QVERIFY(doc->modificato());
    }

    // With TALVEN_SCREENSHOTS set, the summary and both editors are saved as pictures.
    void schermate() {
        // Pictures are taken only when a folder for them is set.
        if (cartellaSchermate().isEmpty()) QSKIP("TALVEN_SCREENSHOTS not set");
        auto doc = documentoKv(false);
        doc->modello().progKorval.scrivi16(10464, 1);
        doc->modello().progKorval.scrivi16(10464 + 192 + 2, 0x8102);
        CDialogRondaRapina riassunto(*doc);
        QVERIFY(schermata(&riassunto, "riassunto-ronda-rapina"));
        CDialogRondaDaCodice codice(*doc, 1);
        QVERIFY(schermata(&codice, "editor-ronda-da-codice"));
        CDialogRondaDaInput input(*doc, 2);
        QVERIFY(schermata(&input, "editor-ronda-da-input"));
    }
};

TALVEN_QTEST(RondaRapinaUiTest)
#include "RondaRapinaUiTest.moc"

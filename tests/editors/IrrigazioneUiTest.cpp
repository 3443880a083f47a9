// The irrigation dialog from the main view's "Irrigazione": a weekly activation programmed by
// double click, the message of a list without a chosen line, a zone valve's Reset and dialog,
// each marking the document, and the close box answering as OK.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GruppoQtest.h"
#include "Schermate.h"
#include "UiTestSupport.h"
#include "app/ui/CMainView.h"
#include "app/ui/LarghezzaTitoli.h"
#include "app/ui/Registro.h"
#include "editors/automation/ui/DialoghiRiscaldamento.h"
#include "editors/automation/ui/RegistraEditoriDomotica.h"
#include "editors/security/ui/RegistraEditoriSicurezza.h"

using namespace talven;
using namespace talven::editors;
using namespace talven::test;

class IrrigazioneUiTest : public QObject {
    Q_OBJECT

  private slots:
    // Registers the security and automation editors once, before the test slots run, so the
    // dialogs opened from the main view have their editors available.
    void initTestCase() {
        registraEditoriSicurezza();
        registraEditoriDomotica();
    }

    // The whole scenario runs inside the handler given to quandoAperto, which fires when the main
    // view's Irrigazione button opens CDialogIrrigazione. Its results go into the locals above and
    // are checked only after vista.premi returns.
    void attivazioniEdElettrovalvole() {
        auto doc = documentoKv(false);
        CMainView vista(*doc);
        QString senzaRiga, senzaValvola;
        QString rigaAttivazione, rigaValvola;
        bool segnatoDalReset = false;
        quandoAperto<CDialogIrrigazione>([&](CDialogIrrigazione* d) {
            QCOMPARE(d->windowTitle(), QString("Irrigazione automatica"));
            // Page index 1 holds the activation and valve lists that the steps below use.
            d->pagine()->setCurrentIndex(1);
            // The message catcher is armed before the click, so the message that Reset gives with
            // no chosen activation is closed and its text kept in senzaRiga.
            chiudiMessaggio(&senzaRiga);
            figlio<QPushButton>(d, "attivazioni_Reset")->click();
            // The handler is set before the double click on row 0, so the weekly activation editor
            // it opens starts on DISATTIVATO. It then gets code 2 and 06:30, which the row later
            // shows as "1|mercoledì   06:30".
            quandoAperto<DialogoEditore>([](DialogoEditore* a) {
                QCOMPARE(a->windowTitle(), QString("Attivazione settimanale irrigazione"));
                QComboBox* giorno = figlio<QComboBox>(a, "orario_giorno");
                QCOMPARE(giorno->currentText(), QString("DISATTIVATO"));
                scegliCodice(giorno, 2);
                scrivi(figlio<QLineEdit>(a, "orario_ore"), "6");
                scrivi(figlio<QLineEdit>(a, "orario_minuti"), "30");
                a->accept();
            });
            auto* attivazioni = figlio<QTreeWidget>(d, "attivazioni");
            doppioClic(attivazioni, 0);
            // Joins columns 0 and 1 of the first row with "|" so one string comparison checks both
            // number and time.
            rigaAttivazione =
                attivazioni->topLevelItem(0)->text(0) + "|" + attivazioni->topLevelItem(0)->text(1);

            // Valve 5: its dialog, then Reset.
            auto* valvole = figlio<QTreeWidget>(d, "elettrovalvole");
            // Same pattern as for the activations: Programma with no chosen valve yields the
            // message kept in senzaValvola.
            chiudiMessaggio(&senzaValvola);
            figlio<QPushButton>(d, "elettrovalvole_Programma")->click();
            // Answers the valve editor opened by the double click on row 4, which is valve 5, with
            // time 45 and the water-main request ticked.
            quandoAperto<DialogoEditore>([](DialogoEditore* v) {
                QCOMPARE(v->windowTitle(), QString("Elettrovalvola di zona"));
                scrivi(figlio<QLineEdit>(v, "tempo"), "45");
                figlio<QCheckBox>(v, "richiestaAcquedotto")->setChecked(true);
                v->accept();
            });
            doppioClic(valvole, 4);
            QCOMPARE(valvole->topLevelItem(4)->text(3), QString("preferenza acquedotto"));
            // Clears the modified flag so segnatoDalReset reflects only the Reset below.
            doc->segnaModificato(false);
            valvole->setCurrentItem(valvole->topLevelItem(4));
            figlio<QPushButton>(d, "elettrovalvole_Reset")->click();
            segnatoDalReset = doc->modificato();
            // Gathers every column of row 4 after the Reset, each followed by "|". The checks
            // later expect "5|uscita …|tempo 600 secondi|funzionamento normale|".
            for (int c = 0; c < valvole->columnCount(); ++c)
                rigaValvola += valvole->topLevelItem(4)->text(c) + "|";
            d->reject();  // the close box answers as OK
        });
        // Opens the dialog, and the handler above runs while it is open, so every captured value
        // is filled by the time premi returns.
        vista.premi(IdPulsante::Irrigazione);
        QCOMPARE(senzaRiga, QString("Nessuna attivazione \u00e9 stata selezionata"));
        QCOMPARE(senzaValvola, QString("Nessuna uscita elettrovalvola \u00e9 stata selezionata"));
        QCOMPARE(rigaAttivazione, QString("1|mercoled\u00ec   06:30"));
        // The activation typed in the accepted editor is still in the image after the dialog was
        // closed with reject.
        QCOMPARE(doc->modello().progKorval.leggi16(13502), uint16_t(3270));
        QVERIFY2(segnatoDalReset, "a Reset marks the document");
        QVERIFY2(rigaValvola.startsWith("5|uscita "), qPrintable(rigaValvola));
        QVERIFY2(rigaValvola.endsWith("|tempo 600 secondi|funzionamento normale|"),
                 qPrintable(rigaValvola));
        QCOMPARE(doc->modello().progKorval.leggi32(13688), 0u);
    }

    // With TALVEN_SCREENSHOTS set, the two pages, an activation and a valve.
    void schermate() {
        if (talven::test::cartellaSchermate().isEmpty()) QSKIP("TALVEN_SCREENSHOTS not set");
        // As the workstation shows them: each dialog as wide as its title.
        installaLarghezzaTitoli();
        auto doc = documentoKv(false);
        auto& k = doc->modello().progKorval;
        // Writes non-default values into the image so the captured pages show programmed content
        // rather than an empty program.
        k.scrivi16(13502, 3270);
        k.scrivi16(13504, 0x81B3);
        k.scrivi16(13558 + 2, 0x0003);
        k.scrivi32(13688, 0x2);
        k.scrivi8(13489, 4);
        k.scrivi8(13490, 1);
        // Built straight on the document rather than through the main view, so no handler is
        // needed to capture it.
        CDialogIrrigazione d(*doc);
        QVERIFY(schermata(&d, "editor-irrigazione"));
        d.pagine()->setCurrentIndex(1);
        QVERIFY(schermata(&d, "editor-irrigazione-programmi"));
        Immagine img(doc->modello());
        // The two editors are opened directly from an Immagine over the document's model:
        // activation 0 and valve 1.
        DialogoEditore a(apriTimerSettimanale(attivazioniIrrigazione(), img, 0, {}));
        QVERIFY(schermata(&a, "irrigazione-attivazione"));
        DialogoEditore v(apriElettrovalvola(img, 1, {}));
        QVERIFY(schermata(&v, "irrigazione-elettrovalvola"));
    }
};

// The moc include that follows supplies the Q_OBJECT code for a class declared in a .cpp file.
TALVEN_QTEST(IrrigazioneUiTest)
#include "IrrigazioneUiTest.moc"

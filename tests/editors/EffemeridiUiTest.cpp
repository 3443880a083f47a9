// The daylight-saving, sunrise and sunset, and Vespera dialogs driven from the main view's
// "Ora legale", "Alba e Tramonto" and "Vespera": what they show of a new document, what OK
// stores, the corrections that clear each other, the sensor's input chooser, and the buttons a
// Vestra does not have.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GruppoQtest.h"
#include "Schermate.h"
#include "UiTestSupport.h"
#include "app/ui/CMainView.h"
#include "app/ui/Registro.h"
#include "editors/security/ui/CDialogAbbinamentoInput.h"
#include "editors/security/ui/DialoghiEffemeridi.h"
#include "editors/security/ui/DialoghiOraLegale.h"
#include "editors/security/ui/RegistraEditoriSicurezza.h"

using namespace talven;
using namespace talven::editors;
using namespace talven::test;

// Drives the daylight-saving, sunrise and sunset, and Vespera dialogs through the main view's
// buttons. Each dialog's handler is registered before its button is pressed.
class EffemeridiUiTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { registraEditoriSicurezza(); }

    // A new Vestra document shows March, Sunday and hour 02. The end hour 3 is stored as 180,
    // which is 3*60.
    void oraLegaleDalPulsante() {
        auto doc = documentoKv(true);
        CMainView vista(*doc);
        quandoAperto<CDialogOraLegale>([](CDialogOraLegale* e) {
            QCOMPARE(e->windowTitle(), QString("Impostazione ora legale"));
            QCOMPARE(e->riquadro("Inizio")->title(), QString("Inizio"));
            QCOMPARE(figlio<QComboBox>(e, "inizioMese")->currentText(), QString("Marzo"));
            QCOMPARE(figlio<QComboBox>(e, "fineGiorno")->currentText(), QString("domenica"));
            QCOMPARE(figlio<QLineEdit>(e, "inizioOrario_ore")->text(), QString("02"));
            scrivi(figlio<QLineEdit>(e, "oreVariazione"), "2");
            scrivi(figlio<QLineEdit>(e, "fineOrario_ore"), "3");
            // scegliCodice picks the entry by its stored code, so it works whatever the list
            // order.
            scegliCodice(figlio<QComboBox>(e, "finePosizione"), 1);
            e->accept();
        });
        vista.premi(IdPulsante::OraLegale);
        const auto& v = doc->modello().progVestra;
        QCOMPARE(v.leggi8(112558 + 10), uint8_t(2));
        QCOMPARE(v.leggi16(112558 + 2), uint16_t(180));
        QCOMPARE(v.leggi8(112558 + 7), uint8_t(1));
        QVERIFY(doc->modificato());
    }

    void albaETramontoDalPulsante() {
        auto doc = documentoKv(false);
        // The sunset delay starts at 20, so typing an advance has a value to clear.
        doc->modello().progKorval.scrivi8(15239, 20);
        CMainView vista(*doc);
        quandoAperto<CDialogEffemeridi>([](CDialogEffemeridi* e) {
            QComboBox* citta = figlio<QComboBox>(e, "citta");
            QCOMPARE(citta->itemText(0), QString("ALESSANDRIA"));
            // The list is sorted by name, so code 32 is chosen by code rather than by row. It must
            // read ASTI.
            scegliCodice(citta, 32);
            QCOMPARE(citta->currentText(), QString("ASTI"));
            scrivi(figlio<QLineEdit>(e, "anticipoTramonto"), "15");
            QCOMPARE(figlio<QLineEdit>(e, "ritardoTramonto")->text(), QString("0"));
            figlio<QCheckBox>(e, "abilitazione")->setChecked(true);
            QCOMPARE(e->pulsanteCambia("ingressoCrepuscolare")->text(), QString("Programma"));
            // The input chooser opens from the Programma button. Choosing Arc 3 makes the field
            // read "Arc 3" and stores the word 0x4002.
            quandoAperto<CDialogAbbinamentoInput>([](CDialogAbbinamentoInput* s) {
                QVERIFY(s->radio(SceltaInput::Arc)->isEnabled());
                s->radio(SceltaInput::Arc)->setChecked(true);
                s->arc()->setText("3");
                s->accept();
            });
            e->cambia("ingressoCrepuscolare");
            QCOMPARE(figlio<QLineEdit>(e, "ingressoCrepuscolare")->text(), QString("Arc 3"));
            e->accept();
        });
        vista.premi(IdPulsante::AlbaTramonto);
        const auto& k = doc->modello().progKorval;
        QCOMPARE(k.leggi8(15235), uint8_t(32));
        QCOMPARE(k.leggi8(15238), uint8_t(15));
        QCOMPARE(k.leggi8(15239), uint8_t(0));
        // Checking abilitazione writes the whole byte as 1.
        QCOMPARE(k.leggi8(15234), uint8_t(1));
        QCOMPARE(k.leggi16(15230), uint16_t(0x4002));
    }

    // Vespera on a new Korval document starts at 00. The start 18:35 is stored as 111, the same as
    // 18:30. The end of 23 hours with minutes left at 00 gives 23*6 = 138.
    void vesperaDalPulsante() {
        auto doc = documentoKv(false);
        CMainView vista(*doc);
        quandoAperto<CDialogVespera>([](CDialogVespera* e) {
            QCOMPARE(e->windowTitle(), QString("Funzione Vespera"));
            QCOMPARE(figlio<QLineEdit>(e, "inizio_ore")->text(), QString("00"));
            scrivi(figlio<QLineEdit>(e, "inizio_ore"), "18");
            scrivi(figlio<QLineEdit>(e, "inizio_minuti"), "35");
            scrivi(figlio<QLineEdit>(e, "fine_ore"), "23");
            // comandoManuale starts checked. Clearing it and checking crepuscolare stores 0x05 in
            // the option byte.
            QVERIFY(figlio<QCheckBox>(e, "comandoManuale")->isChecked());
            figlio<QCheckBox>(e, "comandoManuale")->setChecked(false);
            figlio<QCheckBox>(e, "crepuscolare")->setChecked(true);
            e->accept();
        });
        vista.premi(IdPulsante::Vespera);
        const auto& k = doc->modello().progKorval;
        QCOMPARE(k.leggi8(15232), uint8_t(111));
        QCOMPARE(k.leggi8(15233), uint8_t(138));
        QCOMPARE(k.leggi8(15228), uint8_t(0x05));
    }

    // A Vestra main view has the sunrise and Vespera buttons disabled but the daylight-saving
    // button enabled.
    void vestraNonHaAlbaNeVespera() {
        auto doc = documentoKv(true);
        CMainView vista(*doc);
        QVERIFY(!vista.controllo(IdPulsante::AlbaTramonto)->isEnabled());
        QVERIFY(!vista.controllo(IdPulsante::Vespera)->isEnabled());
        QVERIFY(vista.controllo(IdPulsante::OraLegale)->isEnabled());
    }

    // With TALVEN_SCREENSHOTS set, the three dialogs are saved as pictures.
    void schermate() {
        if (talven::test::cartellaSchermate().isEmpty()) QSKIP("TALVEN_SCREENSHOTS not set");
        auto doc = documentoKv(false);
        // The three dialogs are built directly on one Korval document, without the main view.
        CDialogOraLegale oraLegale(*doc);
        QVERIFY(schermata(&oraLegale, "editor-ora-legale"));
        CDialogEffemeridi effemeridi(*doc);
        QVERIFY(schermata(&effemeridi, "editor-alba-tramonto"));
        CDialogVespera vespera(*doc);
        QVERIFY(schermata(&vespera, "editor-vespera"));
    }
};

TALVEN_QTEST(EffemeridiUiTest)
#include "EffemeridiUiTest.moc"

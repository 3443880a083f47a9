// "Stato sistema", "RS232" and "Magnolia" from the main view, and "Varie" of the "Domotica"
// box: the status view changes nothing, a port left alone keeps its word, the Korval Magnolia
// dialog offers two modes, and OK of the home-automation options marks the document.

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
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
#include "editors/automation/ui/CDialogVarieDomotica.h"
#include "editors/automation/ui/RegistraEditoriDomotica.h"
#include "editors/security/ui/DialoghiStatoSistema.h"
#include "editors/security/ui/RegistraEditoriSicurezza.h"

using namespace talven;
using namespace talven::editors;
using namespace talven::test;

class StatoSistemaUiTest : public QObject {
    Q_OBJECT

  private slots:
    // Both editor sets are registered once, so all four main view buttons open their dialogs.
    void initTestCase() {
        registraEditoriSicurezza();
        registraEditoriDomotica();
    }

    void statoSistemaSoloDaLeggere() {
        auto doc = documentoKv(false);
        // One output expansion, with bit 0 of 10384 set, so it is on RS485-2.
        doc->modello().progKorval.scrivi8(10383, 1);
        doc->modello().progKorval.scrivi8(10384, 0x01);
        // Copy of the model, compared after the dialog closes to show that nothing changed.
        auto prima = std::make_unique<DocumentoTalven>(doc->modello());
        CMainView vista(*doc);
        quandoAperto<CDialogStatoSistema>([&](CDialogStatoSistema* e) {
            QCOMPARE(e->windowTitle(), QString("Stato sistema"));
            QTreeWidget* uto = figlio<QTreeWidget>(e, "espansioniOutput");
            QCOMPARE(uto->topLevelItemCount(), 16);
            QCOMPARE(uto->topLevelItem(0)->text(1), QString("su RS485-2"));
            QCOMPARE(uto->topLevelItem(1)->text(1), QString("espansione assente"));
            QCOMPARE(figlio<QLineEdit>(e, "comunicatore")->text(), QString("nessuno"));
            QVERIFY(figlio<QLineEdit>(e, "comunicatore")->isReadOnly());
            // The view has a single button, and clicking it closes the dialog.
            auto pulsanti = e->findChild<QDialogButtonBox*>()->buttons();
            QCOMPARE(pulsanti.size(), 1);
            pulsanti.front()->click();
        });
        vista.premi(IdPulsante::StatoSistema);
        QVERIFY(!doc->modificato());
        QVERIFY(doc->modello() == *prima);
    }

    void statoSistemaVestra() {
        auto doc = documentoKv(true);
        CDialogStatoSistema e(*doc);
        // Vestra shows 255 terminal rows, and the Arc and Calidra boxes are disabled.
        QCOMPARE(figlio<QTreeWidget>(&e, "terminali")->topLevelItemCount(), 255);
        QVERIFY(!e.riquadro("Arc")->isEnabled());
        QVERIFY(!e.riquadro("Calidra")->isEnabled());
        QVERIFY(e.riquadro("Terminali")->isEnabled());
    }

    void seriali() {
        auto doc = documentoKv(true);
        auto& v = doc->modello().progVestra;
        // 100 is no listed speed, so the port 1 combo opens with no current entry among its 7; OK
        // keeps 100 while port 3 takes code 576.
        v.scrivi16(112158, 100);
        CMainView vista(*doc);
        quandoAperto<CDialogRS232>([&](CDialogRS232* e) {
            QCOMPARE(e->windowTitle(), QString("Seriali RS232"));
            QCOMPARE(figlio<QComboBox>(e, "baudRate1")->currentIndex(), -1);
            QCOMPARE(figlio<QComboBox>(e, "baudRate1")->count(), 7);
            scegliCodice(figlio<QComboBox>(e, "baudRate3"), 576);
            e->accept();
        });
        vista.premi(IdPulsante::Rs232);
        QCOMPARE(v.leggi16(112158), uint16_t(100));
        QCOMPARE(v.leggi16(112166), uint16_t(576));
        QVERIFY(doc->modificato());
    }

    void magnoliaKorval() {
        auto doc = documentoKv(false);
        CMainView vista(*doc);
        quandoAperto<CDialogMagnolia>([&](CDialogMagnolia* e) {
            // Five buttons: the first is checked at factory, only the second is enabled besides
            // it, and picking the second stores 1 at 10860 with the latency at 10864.
            auto bottoni = e->radio("gestioneMagnolia");
            QCOMPARE(bottoni.size(), size_t(5));
            QVERIFY(bottoni[0]->isChecked());
            QVERIFY(bottoni[1]->isEnabled());
            for (size_t k = 2; k < 5; ++k) QVERIFY(!bottoni[k]->isEnabled());
            bottoni[1]->setChecked(true);
            scrivi(figlio<QLineEdit>(e, "latenzaMagnolia"), "120");
            e->accept();
        });
        vista.premi(IdPulsante::Magnolia);
        QCOMPARE(doc->modello().progKorval.leggi32(10860), 1u);
        QCOMPARE(doc->modello().progKorval.leggi32(10864), 120u);
    }

    // A mode no button has opens on the last button, and OK stores what the dialog showed.
    void magnoliaVestraModoSconosciuto() {
        auto doc = documentoKv(true);
        // Mode 5 opens on the fifth button, index 4, and OK stores 15.
        doc->modello().progVestra.scrivi32(112572, 5);
        CMainView vista(*doc);
        quandoAperto<CDialogMagnolia>([&](CDialogMagnolia* e) {
            QVERIFY(e->radio("gestioneMagnolia")[4]->isChecked());
            e->accept();
        });
        vista.premi(IdPulsante::Magnolia);
        QCOMPARE(doc->modello().progVestra.leggi32(112572), 15u);
    }

    void varieDomoticaSegnaModificato() {
        auto doc = documentoKv(false);
        // 0x21 holds bits 0 and 5. Unchecking frequenzaChiamateIbo leaves 0x20, so it is bit 0,
        // and bit 5 is kept.
        doc->modello().progKorval.scrivi8(10399, 0x21);
        CMainView vista(*doc);
        quandoAperto<CDialogVarieDomotica>([&](CDialogVarieDomotica* e) {
            QCOMPARE(e->windowTitle(), QString("Programmazioni domotiche varie"));
            QVERIFY(figlio<QCheckBox>(e, "disattivaUsciteComandate")->isChecked());
            figlio<QCheckBox>(e, "frequenzaChiamateIbo")->setChecked(false);
            e->accept();
        });
        vista.premi(IdPulsante::VarieDomotica);
        QCOMPARE(doc->modello().progKorval.leggi8(10399), uint8_t(0x20));
        QVERIFY(doc->modificato());
    }

    // With TALVEN_SCREENSHOTS set, these dialogs are saved as pictures for review.
    void schermate() {
        if (cartellaSchermate().isEmpty()) QSKIP("TALVEN_SCREENSHOTS not set");
        auto doc = documentoKv(false);
        auto& k = doc->modello().progKorval;
        // Some peripherals and a communicator are set so the picture shows filled rows.
        k.scrivi8(10380, 3);
        k.scrivi8(10386, 2);
        k.scrivi8(12542 + 1, 4);
        k.scrivi8(12540, 1);
        k.scrivi8(12541, 1);
        CDialogStatoSistema stato(*doc);
        QVERIFY(schermata(&stato, "stato-sistema"));
        {
            // In English too the view keeps its Italian texts.
            LinguaGuard inglese(1);
            CDialogStatoSistema statoInglese(*doc);
            QVERIFY(schermata(&statoInglese, "stato-sistema-inglese"));
        }
        CDialogMagnolia magnolia(*doc);
        QVERIFY(schermata(&magnolia, "magnolia"));
        CDialogVarieDomotica varie(*doc);
        QVERIFY(schermata(&varie, "varie-domotica"));
        // The RS232 dialog is pictured on a Vestra document, which has those ports.
        auto vestra = documentoKv(true);
        CDialogRS232 seriali(*vestra);
        QVERIFY(schermata(&seriali, "seriali-rs232"));
    }
};

TALVEN_QTEST(StatoSistemaUiTest)
#include "StatoSistemaUiTest.moc"

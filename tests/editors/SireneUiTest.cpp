// The network siren dialogs from the main view: the siren chosen beside "Programmazione" (its
// document marked as the dialog opens), the periodic flashing controls, and the management
// dialog's outputs through the panel output chooser.

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GruppoQtest.h"
#include "Schermate.h"
#include "UiTestSupport.h"
#include "app/ui/CMainView.h"
#include "app/ui/LarghezzaTitoli.h"
#include "app/ui/Registro.h"
#include "editors/security/ui/DialoghiSceltaOutput.h"
#include "editors/security/ui/DialoghiSirene.h"
#include "editors/security/ui/RegistraEditoriSicurezza.h"

using namespace talven;
using namespace talven::editors;
using namespace talven::test;

class SireneUiTest : public QObject {
    Q_OBJECT

  private slots:
    // Registers the security editors once, before any slot runs; the slots then open those dialogs
    // through the main view's buttons.
    void initTestCase() { registraEditoriSicurezza(); }

    void sirenaScelta() {
        auto doc = documentoKv(false);
        perifericheInUso(*doc);
        CMainView vista(*doc);
        // Control 1461 is the siren number box beside "Programmazione"; "2" picks siren 2, which
        // is sirene[1].
        static_cast<QLineEdit*>(vista.controllo(1461))->setText("2");
        bool modificatoAllApertura = false;
        // The handler is set before premi and runs while premi opens the dialog, so it can drive
        // the dialog and close it.
        quandoAperto<CDialogSirena>([&](CDialogSirena* d) {
            // Records whether the document is already marked when the dialog opens.
            modificatoAllApertura = doc->modificato();
            QCOMPARE(d->windowTitle(), QString("Sirena di rete"));
            QCOMPARE(figlio<QComboBox>(d, "tono")->currentText(), QString("sale-scende"));
            auto* periodo = figlio<QLineEdit>(d, "lampeggioPeriodico");
            auto* acceso = figlio<QCheckBox>(d, "lampeggioPeriodicoAcceso");
            auto* continuo = figlio<QCheckBox>(d, "lampeggioPeriodicoContinuo");
            // At factory settings the period, with its label and unit, starts disabled.
            QVERIFY(!periodo->isEnabled());
            QVERIFY(!d->unita("lampeggioPeriodico")->isEnabled());
            acceso->click();
            QVERIFY(periodo->isEnabled());
            QVERIFY(d->etichetta("lampeggioPeriodico")->isEnabled());
            QVERIFY(d->unita("lampeggioPeriodico")->isEnabled());
            // Checking continuous mode clears the periodic box but keeps the period enabled.
            continuo->click();
            QVERIFY(!acceso->isChecked());
            QVERIFY(periodo->isEnabled());
            // With continuous mode unchecked again and the periodic box already clear, the period
            // is disabled.
            continuo->click();
            QVERIFY(!periodo->isEnabled());
            // A third click leaves continuous mode checked, so after OK byte 25 is 1 and byte 11
            // is 0.
            continuo->click();
            scrivi(figlio<QLineEdit>(d, "tempoAllarme"), "90");
            d->accept();
        });
        vista.premi(IdPulsante::Sirena);
        QVERIFY(modificatoAllApertura);
        const auto& s = doc->modello().sirene[1];
        QCOMPARE(s.leggi16(2), uint16_t(90));
        QCOMPARE(s.leggi8(11), uint8_t(0));
        QCOMPARE(s.leggi8(25), uint8_t(1));
        // Siren 1 (sirene[0]) keeps its factory 180, so only the chosen siren was written.
        QCOMPARE(doc->modello().sirene[0].leggi16(2), uint16_t(180));
    }

    void annullaLasciaIlDocumentoModificato() {
        auto doc = documentoKv(false);
        auto prima = doc->modello().sirene;
        CDialogSirena d(*doc, 1);
        // An out-of-range 0 is typed and then thrown away by reject.
        scrivi(figlio<QLineEdit>(&d, "tempoAllarme"), "0");
        d.reject();
        // The mark made when the dialog opened stays after Annulla, yet the siren records equal
        // the copy taken before.
        QVERIFY(doc->modificato());
        QVERIFY(doc->modello().sirene == prima);
    }

    void gestioneSireneConSceltaOutputPanel() {
        auto doc = documentoKv(false);
        CMainView vista(*doc);
        quandoAperto<CDialogGestioneSirene>([&](CDialogGestioneSirene* d) {
            QCOMPARE(d->windowTitle(), QString("Gestione sirene di rete"));
            // A nested handler drives the panel output chooser that the Cambia button opens,
            // picking the third siren box.
            quandoAperto<CDialogProgrammaOutput2>([](CDialogProgrammaOutput2* s) {
                s->radio(SceltaOutput::Sirene)->setChecked(true);
                s->sirene()[2]->setChecked(true);
                s->accept();
            });
            // The choice reaches outAvvicinamentoSirene1, which is the word at 14968 and reads
            // 0x4004 after OK.
            d->pulsanteCambia("outAvvicinamentoSirene1")->click();
            // allarmaTagra is bit 0 of the option word, so alone it gives 1.
            figlio<QCheckBox>(d, "allarmaTagra")->setChecked(true);
            d->accept();
        });
        vista.premi(IdPulsante::GestioneSirene);
        QCOMPARE(doc->modello().progKorval.leggi16(14968), uint16_t(0x4004));
        QCOMPARE(doc->modello().progKorval.leggi16(14950), uint16_t(1));
    }

    // Both dialogs keep their Italian buttons "OK" and "Annulla" with the English interface.
    void pulsantiInItalianoAncheInInglese() {
        // The guard switches the interface to English for this scope only.
        test::LinguaGuard inglese(1);
        auto doc = documentoKv(false);
        CDialogSirena sirena(*doc, 1);
        CDialogGestioneSirene gestione(*doc);
        // Both dialogs are checked the same way through their QDialog base.
        for (QDialog* d : {static_cast<QDialog*>(&sirena), static_cast<QDialog*>(&gestione)}) {
            auto* pulsanti = d->findChild<QDialogButtonBox*>();
            QVERIFY(pulsanti);
            QCOMPARE(pulsanti->button(QDialogButtonBox::Ok)->text(), QString("OK"));
            QCOMPARE(pulsanti->button(QDialogButtonBox::Cancel)->text(), QString("Annulla"));
        }
    }

    // With TALVEN_SCREENSHOTS set, both siren dialogs are saved as pictures.
    void schermate() {
        if (cartellaSchermate().isEmpty()) QSKIP("TALVEN_SCREENSHOTS not set");
        // As the program shows them: each dialog at least as wide as its title.
        installaLarghezzaTitoli();
        auto doc = documentoKv(false);
        CDialogSirena sirena(*doc, 1);
        QVERIFY(schermata(&sirena, "sirena"));
        CDialogGestioneSirene gestione(*doc);
        QVERIFY(schermata(&gestione, "gestione-sirene"));
    }
};

TALVEN_QTEST(SireneUiTest)
#include "SireneUiTest.moc"

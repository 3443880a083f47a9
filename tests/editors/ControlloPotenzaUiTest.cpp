// The power control dialog from the main view's "Gestione KW": a maximum power out of range keeps
// it open with the range message, Annulla writes nothing, OK writes the loads.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GruppoQtest.h"
#include "Schermate.h"
#include "UiTestSupport.h"
#include "app/ui/CMainView.h"
#include "app/ui/Registro.h"
#include "editors/automation/ui/DialoghiRiscaldamento.h"
#include "editors/automation/ui/RegistraEditoriDomotica.h"
#include "editors/security/ui/DialoghiScelteValori.h"
#include "editors/security/ui/RegistraEditoriSicurezza.h"

using namespace talven;
using namespace talven::editors;
using namespace talven::test;

class ControlloPotenzaUiTest : public QObject {
    Q_OBJECT

  private slots:
    // The dialog comes from the automation editors and its terminal chooser from the security
    // ones, so both registrations are needed.
    void initTestCase() {
        registraEditoriSicurezza();
        registraEditoriDomotica();
    }

    void intervalloPoiAnnullaPoiOk() {
        auto doc = documentoKv(false);
        CMainView vista(*doc);
        const auto prima = doc->modello().progKorval.byte;
        QString messaggio;
        bool apertoDopoRifiuto = false;
        quandoAperto<CDialogControlloPotenza>([&](CDialogControlloPotenza* d) {
            QCOMPARE(d->windowTitle(), QString("Controllo potenza 230Vca"));
            // 101 is one over the maximum power's range.
            scrivi(figlio<QLineEdit>(d, "potenzaMassima"), "101");
            scrivi(figlio<QLineEdit>(d, "nomeCarico1"), "Forno");
            // Queued before accept, because the range message is modal and would block the
            // callback.
            chiudiMessaggio(&messaggio);
            d->accept();
            // Read while the message has been closed: a refused OK leaves the dialog open, and
            // reject then closes it.
            apertoDopoRifiuto = d->isVisible();
            d->reject();
        });
        vista.premi(IdPulsante::GestioneKw);
        QCOMPARE(messaggio, QString("Immettere un valore integer compreso tra 5 e 100."));
        QVERIFY(apertoDopoRifiuto);
        // Neither the refused OK nor Annulla writes anything, and the document is not marked
        // modified.
        QVERIFY(doc->modello().progKorval.byte == prima);
        QVERIFY(!doc->modificato());

        quandoAperto<CDialogControlloPotenza>([&](CDialogControlloPotenza* d) {
            scrivi(figlio<QLineEdit>(d, "potenzaMassima"), "100");
            scrivi(figlio<QLineEdit>(d, "nomeCarico1"), "Forno");
            // 0 is the lowest load power accepted.
            scrivi(figlio<QLineEdit>(d, "potenzaCarico1"), "0");
            d->accept();
        });
        vista.premi(IdPulsante::GestioneKw);
        const auto& k = doc->modello().progKorval;
        // The maximum power is a single byte at 15544.
        QCOMPARE(k.leggi8(15544), uint8_t(100));
        QCOMPARE(k.testo(15566, 16), std::string("Forno           "));
        QCOMPARE(k.leggi8(15899), uint8_t(0));
        QVERIFY(doc->modificato());
    }

    // The two-line button "Segnalazioni" / "su Prisma" names the terminals it picks (no caption
    // beside it) and opens the terminal chooser; OK of the dialog stores the set.
    void segnalazioniSuPrisma() {
        auto doc = documentoKv(false);
        CMainView vista(*doc);
        quandoAperto<CDialogControlloPotenza>([&](CDialogControlloPotenza* d) {
            // The button is named after its field with "cambia_" in front.
            auto* b = figlio<QPushButton>(d, "cambia_terminaliSegnalazione");
            QCOMPARE(b->text(), QString("Segnalazioni\nsu Prisma"));
            // No caption stands beside the field, as the button's text names it.
            QVERIFY(!d->etichetta("terminaliSegnalazione"));
            quandoAperto<CDialogSceltaTerminali>([](CDialogSceltaTerminali* s) {
                // Reset first so that only terminals 1 and 32 remain.
                s->reset()->click();  // a new document has every terminal
                s->casella(0)->setChecked(true);
                s->casella(31)->setChecked(true);
                s->accept();
            });
            b->click();
            QCOMPARE(figlio<QLineEdit>(d, "terminaliSegnalazione")->text(), QString(".1.32"));
            d->accept();
        });
        vista.premi(IdPulsante::GestioneKw);
        const auto& k = doc->modello().progKorval;
        // Terminals 1 and 32 are bits 0 and 31 of the word at 15694.
        QCOMPARE(k.leggi32(15694), 0x80000001u);
    }

    // With TALVEN_SCREENSHOTS set, the dialog.
    void schermate() {
        if (talven::test::cartellaSchermate().isEmpty()) QSKIP("TALVEN_SCREENSHOTS not set");
        auto doc = documentoKv(false);
        // Load 1's outputs and the signalling terminals are set before the dialog is built, so the
        // picture shows non-default values.
        doc->modello().progKorval.scrivi16(15546, 0x0003);
        doc->modello().progKorval.scrivi32(15694, 0x80000001u);
        CDialogControlloPotenza d(*doc);
        QVERIFY(schermata(&d, "editor-controllo-potenza"));
    }
};

TALVEN_QTEST(ControlloPotenzaUiTest)
#include "ControlloPotenzaUiTest.moc"

// Man-present operation and the Orizzonte settings driven from the main view: every man-present
// change written as it is made, the door command turned over twice, and the Orizzonte record of
// the terminal typed beside its button with an icon code its list lacks.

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
#include "app/ui/DocumentoKv.h"
#include "app/ui/Registro.h"
#include "editors/automation/ui/DialoghiDomotica.h"
#include "editors/automation/ui/RegistraEditoriDomotica.h"
#include "editors/security/ui/DialoghiScelteValori.h"
#include "editors/security/ui/RegistraEditoriSicurezza.h"

using namespace talven;
using namespace talven::editors;
using namespace talven::test;

// Drives the man-present and Orizzonte dialogs through the main view's buttons. Each dialog is
// handled by a callback that is registered before its button is pressed.
class DomoticaUiTest : public QObject {
    Q_OBJECT

  private slots:
    // Both registries are needed: the man-present dialog opens the sector chooser, which comes
    // from the security editors.
    void initTestCase() {
        registraEditoriSicurezza();
        registraEditoriDomotica();
    }

    // On a Vestra document, every change made in the man-present dialog must reach progVestra at
    // once, before the dialog is closed.
    void uomoPresenteScriveSubito() {
        auto doc = documentoKv(true);
        auto& v = doc->modello().progVestra;
        CMainView vista(*doc);
        QString messaggio;
        // The handler is registered before vista.premi at the end of this method, so it runs once
        // the dialog opens.
        quandoAperto<CDialogUomoPresente>([&](CDialogUomoPresente* e) {
            QCOMPARE(e->windowTitle(), QString("Funzionamento ad uomo presente"));
            // Captures the text of the next message box into messaggio. It is checked after the
            // dialog has closed.
            chiudiMessaggio(&messaggio);
            // Varia with no row selected only shows the message, and the document stays
            // unmodified.
            premiPulsanteRighe(e, "porte", "Varia");
            QVERIFY(!doc->modificato());
            // The door of terminal 12, twice: as it was, and the document modified.
            selezionaRiga(e, "porte", 11);
            // The first Varia sets byte 123444 + 11 to 1, and the second sets it back to 0. The
            // document still counts as modified after the second press.
            premiPulsanteRighe(e, "porte", "Varia");
            QCOMPARE(testoRiga(e, "porte", 11), QString("Terminale nr.12\tCOMANDO PORTA ATTIVO"));
            QCOMPARE(v.leggi8(123444 + 11), uint8_t(1));
            premiPulsanteRighe(e, "porte", "Varia");
            QCOMPARE(v.leggi8(123444 + 11), uint8_t(0));
            QVERIFY(doc->modificato());
            // A group list through the sector chooser: in the image before the dialog closes.
            selezionaRiga(e, "riattivazione", 255);
            quandoAperto<CDialogSceltaSettori>([](CDialogSceltaSettori* s) {
                // Checking box 31 sets bit 31 alone, which gives 0x80000000.
                s->casella(31)->setChecked(true);
                s->accept();
            });
            premiPulsanteRighe(e, "riattivazione", "Varia");
            QCOMPARE(v.leggi32(122416 + 255 * 4), 0x80000000u);
            quandoAperto<CDialogSceltaSettori>([](CDialogSceltaSettori* s) {
                s->casella(1)->setChecked(true);
                s->accept();
            });
            // cambia opens the chooser for the field. Box 1 sets bit 1, so the stored word is 2
            // and the text has 32 places with only position 1 filled.
            e->cambia("settoriUomoPresente");
            QCOMPARE(figlio<QLineEdit>(e, "settoriUomoPresente")->text(), "-1" + QString(30, '-'));
            QCOMPARE(v.leggi32(123440), 2u);
            // Closing with reject still leaves the writes in place, because each one was made as
            // the change happened.
            e->reject();  // the close box answers as OK
        });
        vista.premi(IdPulsante::UomoPresente);
        QCOMPARE(messaggio, QString("Nessun terminale é stato selezionato"));
        QCOMPARE(v.leggi32(123440), 2u);
    }

    // The Orizzonte record of terminal 2, index 1, is prepared with an icon code its list lacks.
    // The dialog is then opened for the terminal typed into control 1084.
    void orizzonteDelTerminaleScelto() {
        auto doc = documentoKv(false);
        auto& r = doc->modello().terminaliOrizzonte[1];
        // Icon slot 3 is given code 10. The combo then shows "Nessuna icona", and the code is
        // listed apart in iconeNonPreviste as "3: 10 (--)".
        r.scrivi8(16 + 2, 10);
        // A groups word of 0 is shown as 32 dashes.
        r.scrivi32(12, 0);
        // sottraiTemperatura starts at 3. Typing aggiungiTemperatura later clears it to 0.
        r.scrivi8(5, 3);
        CMainView vista(*doc);
        static_cast<QLineEdit*>(vista.controllo(1084))->setText("2");
        quandoAperto<CDialogOrizzonte>([&](CDialogOrizzonte* e) {
            QCOMPARE(figlio<QComboBox>(e, "ordineIcone3")->currentText(), QString("Nessuna icona"));
            QCOMPARE(figlio<QLineEdit>(e, "iconeNonPreviste")->text(), QString("3: 10 (--)"));
            QCOMPARE(figlio<QLineEdit>(e, "gruppiTerminale")->text(), QString(32, '-'));
            QVERIFY(figlio<QLineEdit>(e, "gruppiTerminale")->isReadOnly() ||
                    !figlio<QLineEdit>(e, "gruppiTerminale")->isEnabled());
            scrivi(figlio<QLineEdit>(e, "aggiungiTemperatura"), "5");
            QCOMPARE(figlio<QLineEdit>(e, "sottraiTemperatura")->text(), QString("0"));
            // The combo for slot 32 writes byte 16 + 31.
            scegliCodice(figlio<QComboBox>(e, "ordineIcone32"), 9);
            e->accept();
        });
        vista.premi(IdPulsante::Orizzonte);
        // After OK, the unlisted code in slot 3 is replaced by 0. The groups word ends as
        // 0xFFFFFFFF even though its field cannot be edited.
        QCOMPARE(r.leggi8(16 + 2), uint8_t(0));
        QCOMPARE(r.leggi8(16 + 31), uint8_t(9));
        QCOMPARE(r.leggi32(12), 0xFFFFFFFFu);
        QCOMPARE(r.leggi8(4), uint8_t(5));
        QCOMPARE(r.leggi8(5), uint8_t(0));
        // The record of terminal 1 must stay untouched, which proves that the typed number chose
        // the record.
        QCOMPARE(doc->modello().terminaliOrizzonte[0].leggi8(4), uint8_t(0));
    }

    // With TALVEN_SCREENSHOTS set, the dialogs are saved as pictures for review.
    void schermate() {
        if (cartellaSchermate().isEmpty()) QSKIP("TALVEN_SCREENSHOTS not set");
        auto vestra = documentoKv(true);
        CDialogUomoPresente uomo(*vestra);
        QVERIFY(schermata(&uomo, "uomo-presente"));
        auto korval = documentoKv(false);
        // Icon slot 13 of terminal 1's record is filled before the icons page is pictured.
        korval->modello().terminaliOrizzonte[0].scrivi8(16 + 12, 11);
        CDialogOrizzonte orizzonte(*korval, 1);
        QVERIFY(schermata(&orizzonte, "orizzonte"));
        // Each tab is made current before its own picture is taken.
        orizzonte.pagine()->setCurrentIndex(1);
        QVERIFY(schermata(&orizzonte, "orizzonte-icone"));
        orizzonte.pagine()->setCurrentIndex(2);
        QVERIFY(schermata(&orizzonte, "orizzonte-varie"));
    }
};

TALVEN_QTEST(DomoticaUiTest)
#include "DomoticaUiTest.moc"

// The panel network settings dialogs opened from the main view: "Lan" and "Supervisione remota"
// store on OK and nothing on Cancel; "Connessione GPRS" with its number-pairing button.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "Copione.h"
#include "EditorTestSupport.h"
#include "GruppoQtest.h"
#include "Schermate.h"
#include "app/ui/CMainView.h"
#include "app/ui/DocumentoKv.h"
#include "app/ui/Registro.h"
#include "editors/network/ui/DialoghiRete.h"
#include "editors/ui/Controlli.h"

using namespace talven;
using namespace talven::editors;
using talven::test::Copione;

// Each slot builds its own unmarked document, so every document check sees only what that slot's
// dialog stored.
class ReteUiTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DocumentoKv> documento() {
        // The document is cleared as modified, so later modificato() checks reflect only what the
        // dialog itself stored.
        auto d = std::make_unique<DocumentoKv>();
        d->nuovo();
        d->segnaModificato(false);
        return d;
    }

  private slots:
    // Runs once before any slot, so the main view's Lan button finds its editor.
    void initTestCase() { registraEditoriRete(); }

    void lanDallaVistaOkECancel() {
        auto doc = documento();
        CMainView vista(*doc);
        Copione c;
        // The Copione action runs on the next dialog that opens. Here it types values and then
        // cancels.
        c.poi([](QWidget* w) {
            QCOMPARE(w->windowTitle(), QString("Impostazioni di rete"));
            Copione::scrivi(w, "ip", "10.1.2.3");
            Copione::scrivi(w, "owner", "abc");
            w->findChild<QCheckBox*>("lanAttiva")->setChecked(true);
            Copione::annulla(w);
        });
        vista.premi(IdPulsante::Lan);
        QVERIFY(!doc->modificato());
        // After Cancel, the first octet still holds 192, the value a new document starts with.
        QCOMPARE(doc->modello().progKorval.leggi8(13419), uint8_t(192));

        c.poi([](QWidget* w) {
            auto* ip = w->findChild<QLineEdit*>("ip");
            ip->setText("10.1.2.3");
            // QLineEdit::setText does not emit textEdited, so the test emits it by hand for the
            // dialog to take the text.
            ip->textEdited(ip->text());
            Copione::ok(w);
        });
        vista.premi(IdPulsante::Lan);
        QVERIFY(doc->modificato());
        // Only the typed address is stored: its last octet, 3, lands at 13422.
        QCOMPARE(doc->modello().progKorval.leggi8(13422), uint8_t(3));
    }

    void indirizzoSbagliatoTieneAperto() {
        auto doc = documento();
        CDialogLan d(*doc);
        d.show();
        auto* ip = d.findChild<QLineEdit*>("ip");
        // 300 is outside the range of an octet.
        ip->setText("10.1.2.300");
        ip->textEdited(ip->text());
        QString testo;
        Copione c;
        // The queued action answers the message box and copies its text into testo.
        c.poi(Copione::messaggio(nullptr, &testo));
        d.accept();
        QCOMPARE(testo, QString("Indirizzo IP non valido"));
        QVERIFY(d.isVisible());
        // The refused text is left selected, ready to be retyped.
        QCOMPARE(ip->selectedText(), QString("10.1.2.300"));
        QVERIFY(!doc->modificato());
    }

    void gprsEIlSuoPulsante() {
        auto doc = documento();
        CDialogGprs d(*doc);
        QString testo;
        Copione c;
        c.poi(Copione::messaggio(nullptr, &testo));
        d.findChild<QPushButton*>("numeriAbbinati")->click();
        // If no pairing dialog is registered, the button shows a message instead of opening one.
        if (!dialogoRegistrato(kDialogoAbbinamentoNumeri)) {
            QVERIFY(testo.contains("non è ancora disponibile"));
        }
        auto* porta = d.findChild<QLineEdit*>("porta");
        porta->setText("4660");
        porta->textEdited(porta->text());
        d.accept();
        // The typed port is read back as the 16-bit word at 470.
        QCOMPARE(doc->modello().comunicatore.leggi16(470), uint16_t(4660));
        QVERIFY(doc->modificato());
    }

    void schermate() {
        // Screenshots are taken only when an output folder is configured.
        if (talven::test::cartellaSchermate().isEmpty()) QSKIP("TALVEN_SCREENSHOTS not set");
        auto doc = documento();
        CDialogLan lan(*doc);
        QVERIFY(talven::test::schermata(&lan, "rete-lan"));
        CDialogGprs gprs(*doc);
        QVERIFY(talven::test::schermata(&gprs, "rete-gprs"));
        CDialogSupervisioneRemota sup(*doc);
        QVERIFY(talven::test::schermata(&sup, "rete-supervisione"));
    }
};

TALVEN_QTEST(ReteUiTest)
#include "ReteUiTest.moc"

// The Telmod dialogs as a person uses them: the period and delay choosers that other editors
// open by name.

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include "Copione.h"
#include "GruppoQtest.h"
#include "RigheUiTestSupport.h"
#include "Schermate.h"
#include "UiTestSupport.h"
#include "app/ui/CMainView.h"
#include "app/ui/DocumentoKv.h"
#include "app/ui/LarghezzaTitoli.h"
#include "app/ui/Registro.h"
#include "editors/security/ui/DialoghiTelmod.h"
#include "editors/security/ui/DialoghiTempoTelmod.h"
#include "editors/security/ui/RegistraEditoriSicurezza.h"
#include "model/MappaImmagine.h"

using namespace talven;
using namespace talven::editors;
using test::Copione;

namespace {

// Asks the chooser registered under tipo, with no parent, for a Vestra value. Returns nullopt when
// none is registered, and otherwise the chooser's answer, which is nullopt when its dialog is
// cancelled.
std::optional<uint32_t> rispostaSceltaVestra(const char* tipo, uint32_t valore) {
    const Sceglitore* s = sceltaRegistrata(tipo);
    if (!s) return std::nullopt;
    RichiestaScelta r;
    r.tipo = tipo;
    r.valore = valore;
    r.vestra = true;
    return (*s)(nullptr, r);
}

}  // namespace

class TelmodUiTest : public QObject {
    Q_OBJECT

  private slots:
    // The Telmod dialogs and their choosers are looked up by name, so they must be registered
    // before any slot runs.
    void initTestCase() { registraEditoriSicurezza(); }

    void telmodDalPulsanteProgrammazione() {
        auto doc = test::documentoKv(true);
        doc->modello().progVestra.scriviTesto(kMappaVestra.nomeSistema, 80, "Villa Rossi");
        CMainView vista(*doc);
        QString titolo, nessuna, riga, annulla;
        // Each step of the script handles the next window that opens, in order: the Telmod dialog,
        // the "no row" message, the Telmod dialog again, the number dialog, and the Telmod dialog
        // once more.
        Copione c;
        c.poi([&](QWidget* w) {
             titolo = w->windowTitle();
             annulla = w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text();
             // "Programma" without a row says so.
             Copione::clicca(test::figlio<QPushButton>(w, "utenze_Programma"));
         })
            .poi(Copione::messaggio(nullptr, &nessuna))
            .poi([&](QWidget* w) {
                // Row 1 is the second number, whose fields are checked below at offsets 10, 122
                // and 155.
                test::selezionaRiga(w, "utenze", 1);
                Copione::clicca(test::figlio<QPushButton>(w, "utenze_Programma"));
            })
            .poi([&](QWidget* w) {
                QCOMPARE(w->windowTitle(), QString("Caratteristiche utenza telefonica"));
                test::scrivi(test::figlio<QLineEdit>(w, "numero"), "02-123 456");
                // Protocol index 1 is stored as 1 in entry index 1's byte at 155.
                w->findChild<QComboBox*>("protocollo")->setCurrentIndex(1);
                // Box B is bit 1, so entry index 1's enablement word becomes 0x0002.
                w->findChild<QCheckBox*>("abilitazioneB")->setChecked(true);
                static_cast<QDialog*>(w)->accept();
            })
            .poi([&](QWidget* w) {
                // Column 1 holds the number text. The number dialog's OK has already written it,
                // so the list shows the packed digits at once.
                riga = w->findChild<QTreeWidget*>("utenze")->topLevelItem(1)->text(1);
                // "Aggiorna" shows the system name; Cancel keeps what the list already stored.
                test::figlio<QPushButton>(w, "aggiorna")->click();
                QCOMPARE(w->findChild<QLineEdit*>("nomeIdentificativo")->text().trimmed(),
                         QString("Villa Rossi"));
                static_cast<QDialog*>(w)->reject();
            });
        vista.premi(IdPulsante::Telmod);
        QVERIFY(c.finito());
        QCOMPARE(titolo, QString("Programmazione TELMOD"));
        QCOMPARE(annulla, QString("Cancel"));
        QCOMPARE(nessuna, QString("Nessuna utenza telefonica \u00e9 stata selezionata"));
        QCOMPARE(riga, QString("numero 02123456------------"));
        QVERIFY(doc->modificato());
        // 0x02 is the first byte of entry index 1, the digits "02" packed into one byte.
        QCOMPARE(doc->modello().progTelmod.leggi8(10), uint8_t(0x02));
        QCOMPARE(doc->modello().progTelmod.leggi16(122), uint16_t(0x0002));
        QCOMPARE(doc->modello().progTelmod.leggi8(155), uint8_t(1));
        QCOMPARE(doc->modello().progTelmod.testo(174, 3), std::string("???"));
    }

    void periodoSettimanaleDallaScelta() {
        Copione c;
        c.poi([](QWidget* w) {
            QCOMPARE(w->windowTitle(), QString("Periodo di trasmissione Telmod"));
            auto* giorno = w->findChild<QComboBox*>("giorno");
            QVERIFY(giorno->isEnabled());
            QCOMPARE(giorno->currentText(), QString("marted\u00ec"));
            giorno->setCurrentIndex(4);
            test::scrivi(test::figlio<QLineEdit>(w, "ore"), "8");
            test::scrivi(test::figlio<QLineEdit>(w, "minuti"), "5");
            static_cast<QDialog*>(w)->accept();
        });
        // 0x4000 marks a weekly time counted in minutes from Monday 00:00: 1440 opens on Tuesday
        // 00:00. Day index 4 at 08:05 gives 4·1440 + 485 = 6245, with the mode bit kept.
        auto scelto = rispostaSceltaVestra(kSceltaPeriodoTelmod, 0x4000 | 1440);
        QVERIFY(c.finito());
        QCOMPARE(scelto, std::optional<uint32_t>(0x4000 | (4 * 1440 + 8 * 60 + 5)));

        // Daily: the day is not offered; Cancel gives nothing.
        c.poi([](QWidget* w) {
            QVERIFY(!w->findChild<QComboBox*>("giorno")->isEnabled());
            static_cast<QDialog*>(w)->reject();
        });
        // 0x8000 | 75 is daily at 01:15, so the day box is disabled. Cancel makes the helper
        // return nullopt.
        QCOMPARE(rispostaSceltaVestra(kSceltaPeriodoTelmod, 0x8000 | 75), std::nullopt);
    }

    void ritardoConLeSueUnita() {
        Copione c;
        c.poi([](QWidget* w) {
            QCOMPARE(w->windowTitle(), QString("Ritardo di trasmissione TELMOD"));
            QVERIFY(w->findChildren<QLabel*>().size() >= 2);
            bool minuti = false;
            for (QLabel* l : w->findChildren<QLabel*>()) minuti = minuti || l->text() == "minuti";
            QVERIFY(minuti);
            // 10080 minutes, seven days, is the largest delay accepted.
            test::scrivi(test::figlio<QLineEdit>(w, "ritardo"), "10080");
            static_cast<QDialog*>(w)->accept();
        });
        QCOMPARE(rispostaSceltaVestra(kSceltaRitardoTelmod, 120), std::optional<uint32_t>(10080));
    }

    // With TALVEN_SCREENSHOTS set, the Telmod dialogs are saved as pictures for review.
    void schermate() {
        if (test::cartellaSchermate().isEmpty()) QSKIP("TALVEN_SCREENSHOTS not set");
        // As the program shows them: the small choosers as wide as their titles.
        installaLarghezzaTitoli();
        auto salva = [](QWidget* w, const QString& nome) { QVERIFY(test::schermata(w, nome)); };
        // Wednesday 08:30: day index 2 times 1440, plus 510 minutes.
        CDialogPeriodoTelmod periodo(0x4000 | (2 * 1440 + 8 * 60 + 30));
        salva(&periodo, "telmod-periodo");
        CDialogRitardoTelmod ritardo(90);
        salva(&ritardo, "telmod-ritardo");
        auto doc = test::documentoKv(true);
        // Entry 0's first byte set, so the saved list shows a programmed number.
        doc->modello().progTelmod.scrivi8(0, 0x02);
        CDialogTelmod telmod(*doc);
        salva(&telmod, "telmod");
        CDialogNumeroTelmod numero(*doc, 1);
        salva(&numero, "telmod-numero");
    }
};

TALVEN_QTEST(TelmodUiTest)
#include "TelmodUiTest.moc"

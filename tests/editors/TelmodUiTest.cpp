// The Telmod dialogs as a person uses them: the period and delay choosers that other editors
// open by name.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "Copione.h"
#include "app/ui/Registro.h"
#include "editors/security/ui/DialoghiTempoTelmod.h"
#include "editors/security/ui/RegistraEditoriSicurezza.h"

using namespace talven;
using namespace talven::editors;
using test::Copione;

namespace {

void scrivi(QWidget* w, const char* nome, const QString& testo) {
    auto* e = w->findChild<QLineEdit*>(nome);
    e->selectAll();
    QTest::keyClicks(e, testo);
}

std::optional<uint32_t> scegli(const char* tipo, uint32_t valore) {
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
    void initTestCase() { registraEditoriSicurezza(); }

    void periodoSettimanaleDallaScelta() {
        Copione c;
        c.poi([](QWidget* w) {
            QCOMPARE(w->windowTitle(), QString("Periodo di trasmissione Telmod"));
            auto* giorno = w->findChild<QComboBox*>("giorno");
            QVERIFY(giorno->isEnabled());
            QCOMPARE(giorno->currentText(), QString("marted\u00ec"));
            giorno->setCurrentIndex(4);
            scrivi(w, "ore", "8");
            scrivi(w, "minuti", "5");
            static_cast<QDialog*>(w)->accept();
        });
        auto scelto = scegli(kSceltaPeriodoTelmod, 0x4000 | 1440);
        QVERIFY(c.finito());
        QCOMPARE(scelto, std::optional<uint32_t>(0x4000 | (4 * 1440 + 8 * 60 + 5)));

        // Daily: the day is not offered; Cancel gives nothing.
        c.poi([](QWidget* w) {
            QVERIFY(!w->findChild<QComboBox*>("giorno")->isEnabled());
            static_cast<QDialog*>(w)->reject();
        });
        QCOMPARE(scegli(kSceltaPeriodoTelmod, 0x8000 | 75), std::nullopt);
    }

    void ritardoConLeSueUnita() {
        Copione c;
        c.poi([](QWidget* w) {
            QCOMPARE(w->windowTitle(), QString("Ritardo di trasmissione TELMOD"));
            QVERIFY(w->findChildren<QLabel*>().size() >= 2);
            bool minuti = false;
            for (QLabel* l : w->findChildren<QLabel*>()) minuti = minuti || l->text() == "minuti";
            QVERIFY(minuti);
            scrivi(w, "ritardo", "10080");
            static_cast<QDialog*>(w)->accept();
        });
        QCOMPARE(scegli(kSceltaRitardoTelmod, 120), std::optional<uint32_t>(10080));
    }

    // With TALVEN_SCREENSHOTS set, the Telmod dialogs are saved as pictures for review.
    void schermateTelmod() {
        const QByteArray cartella = qgetenv("TALVEN_SCREENSHOTS");
        if (cartella.isEmpty()) QSKIP("TALVEN_SCREENSHOTS not set");
        auto salva = [&](QWidget* w, const char* nome) {
            w->show();
            w->adjustSize();
            QVERIFY(w->grab().save(QString(cartella) + "/" + nome + ".png"));
        };
        CDialogPeriodoTelmod periodo(0x4000 | (2 * 1440 + 8 * 60 + 30));
        salva(&periodo, "telmod-periodo");
        CDialogRitardoTelmod ritardo(90);
        salva(&ritardo, "telmod-ritardo");
    }
};

QTEST_MAIN(TelmodUiTest)
#include "TelmodUiTest.moc"

// The five choosers of one value, as every window finds them by name: each opens on the value it
// is given, OK returns the new value and Cancel nothing; the number range keeps the chooser open.
// (The main view's terminal-set buttons are tested with the workstation.)

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "GruppoQtest.h"
#include "Schermate.h"
#include "UiTestSupport.h"
#include "app/ui/CampoIntero.h"
#include "app/ui/Registro.h"
#include "editors/security/ui/DialoghiScelteValori.h"

using namespace talven;
using namespace talven::editors;
using namespace talven::test;

namespace {
// Opens the chooser registered under tipo with no parent window and returns its answer. The result
// is nullopt when Cancel is pressed or when nothing is registered under that name.
std::optional<uint32_t> rispostaScelta(const char* tipo, uint32_t valore, bool lite = false,
                                       int64_t massimo = 0) {
    RichiestaScelta r;
    r.tipo = tipo;
    r.valore = valore;
    r.lite = lite;
    r.massimo = massimo;
    const Sceglitore* s = sceltaRegistrata(tipo);
    if (!s) return std::nullopt;
    return (*s)(nullptr, r);
}
}  // namespace

class ScelteValoriUiTest : public QObject {
    Q_OBJECT

  private slots:
    // The choosers have to be registered before sceltaRegistrata can find them by name.
    void initTestCase() { registraScelteValori(); }

    void utenteConIntervallo() {
        QString messaggio;
        // This handler is set up before rispostaScelta below opens the chooser on value 7.
        quandoAperto<CDialogSceltaUtente>([&](CDialogSceltaUtente* d) {
            QCOMPARE(d->windowTitle(), QString("Scelta utente"));
            QCOMPARE(d->campo()->text(), QString("7"));
            // 101 is above the requested maximum of 100, so the first accept shows the range
            // message and the chooser stays open.
            d->campo()->setText("101");
            chiudiMessaggio(&messaggio);
            // Deferred to the event loop so that both accepts run while the chooser is shown.
            QTimer::singleShot(0, d, [d] {
                d->accept();
                QVERIFY(d->isVisible());
                d->campo()->setText("100");
                d->accept();
            });
        });
        // The range 0 to 100 comes from the request's massimo and replaces the user chooser's own
        // 2000.
        QCOMPARE(rispostaScelta(kSceltaUtente, 7, false, 100), std::optional<uint32_t>(100));
        QCOMPARE(messaggio, QString("Immettere un valore integer compreso tra 0 e 100."));

        quandoAperto<CDialogSceltaIbra>([](CDialogSceltaIbra* d) {
            QCOMPARE(d->windowTitle(), QString("Scelta espansione Ibo / Ibra"));
            // A value that is typed and then cancelled is not returned.
            d->campo()->setText("256");
            d->reject();
        });
        QCOMPARE(rispostaScelta(kSceltaIbra, 3), std::nullopt);
    }

    void gruppiInMaiuscolo() {
        quandoAperto<CDialogSceltaGruppi>([](CDialogSceltaGruppi* d) {
            QCOMPARE(d->windowTitle(), QString("Scelta gruppi in abbinamento"));
            // Bit 0 shows as '0' and bit 31 as 'Z', and unset positions show as '-'.
            QCOMPARE(d->testo()->text(), QString("0------------------------------Z"));
            scrivi(d->testo(), "ab");
            // Typed letters become capitals. "AB" gives bits 10 and 11 and replaces the bits the
            // chooser opened with.
            QCOMPARE(d->testo()->text(), QString("AB"));
            d->accept();
        });
        QCOMPARE(rispostaScelta(kSceltaGruppi, 0x80000001u),
                 std::optional<uint32_t>((1u << 10) | (1u << 11)));
    }

    void terminaliLiteESettori() {
        quandoAperto<CDialogSceltaTerminali>([](CDialogSceltaTerminali* d) {
            QVERIFY(d->casella(0)->isChecked());
            QVERIFY(d->casella(3)->isEnabled());
            // On a Korval lite only the first four terminal boxes are enabled.
            QVERIFY(!d->casella(4)->isEnabled());
            d->casella(2)->setChecked(true);
            d->accept();
        });
        // Starting from terminal 1, checking box 2 (terminal 3) gives 0x1 | 0x4 = 0x5.
        QCOMPARE(rispostaScelta(kSceltaTerminali, 0x1, true), std::optional<uint32_t>(0x5));

        quandoAperto<CDialogSceltaSettori>([](CDialogSceltaSettori* d) {
            QCOMPARE(d->windowTitle(), QString("Scelta settori in abbinamento"));
            QCOMPARE(d->casella(10)->text(), QString("A"));
            QCOMPARE(d->casella(31)->text(), QString("Z"));
            QVERIFY(d->casella(31)->isChecked());
            // Reset clears every box, including the 16 high sectors set on opening, before A is
            // checked.
            d->reset()->click();
            QVERIFY(!d->casella(31)->isChecked());
            d->casella(10)->setChecked(true);
            d->accept();
        });
        QCOMPARE(rispostaScelta(kSceltaSettori, 0xFFFF0000u), std::optional<uint32_t>(1u << 10));
    }

    // With TALVEN_SCREENSHOTS set, the five choosers are saved as pictures.
    void schermate() {
        // Pictures are taken only when a folder for them is set.
        if (cartellaSchermate().isEmpty()) QSKIP("TALVEN_SCREENSHOTS not set");
        RichiestaScelta r;
        r.valore = 12;
        CDialogSceltaUtente utente(r);
        QVERIFY(schermata(&utente, "scelta-utente"));
        CDialogSceltaIbra ibra(r);
        QVERIFY(schermata(&ibra, "scelta-ibra"));
        // 0x00000C01 sets bits 0, 10 and 11, which are groups 0, A and B.
        CDialogSceltaGruppi gruppi(0x00000C01u);
        QVERIFY(schermata(&gruppi, "scelta-gruppi"));
        CDialogSceltaTerminali terminali(0x5u, true);
        QVERIFY(schermata(&terminali, "scelta-terminali-lite"));
        CDialogSceltaSettori settori(0x80000401u);
        QVERIFY(schermata(&settori, "scelta-settori"));
    }
};

TALVEN_QTEST(ScelteValoriUiTest)
#include "ScelteValoriUiTest.moc"

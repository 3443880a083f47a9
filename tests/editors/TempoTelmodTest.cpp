// The Telmod's event transmission time: its text in each mode, and the period and delay
// choosers' models.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "editors/security/TempoTelmod.h"
#include "editors/security/Varie.h"
#include "model/DocumentoTalven.h"

namespace talven::editors {
namespace {

// Bit 15 gives a daily HH:MM from the low bits. Bit 14 gives a weekday, taken as minutes / 1440,
// and a time. Neither bit means a delay in minutes. With both set, as in 0xC000 | 75, the daily
// reading wins: 01:15.
TEST(TempoTelmod, TextOfEachMode) {
    struct Caso {
        uint16_t tempo;
        const char* testo;
    } casi[] = {
        {0x8000 | (8 * 60 + 5), "08:05"},
        {0x8000, "00:00"},
        {0x4000 | 1440, "marted\u00ec   00:00"},
        {0x4000 | (6 * 1440 + 23 * 60 + 59), "domenica   23:59"},
        {0xC000 | 75, "01:15"},  // bit 15 is tested first
        {90, "90 minuti"},
        {0, "0 minuti"},
    };
    for (const Caso& c : casi) EXPECT_EQ(testoTempoTrasmissioneTelmod(c.tempo), c.testo) << c.tempo;
}

TEST(TempoTelmod, WeeklyPeriodOpensOnItsDayAndReturnsTheModeBitWithTheNewTime) {
    // 0x4000 | 1440 is one day past Monday 00:00.
    ModelloPeriodoTelmod m(0x4000 | 1440);  // Tuesday 00:00
    EXPECT_TRUE(m.settimanale());
    EXPECT_EQ(m.testoCampo("giorno"), "marted\u00ec");
    EXPECT_EQ(m.testoCampo("ore"), "0");
    EXPECT_EQ(m.testoCampo("minuti"), "0");
    EXPECT_TRUE(m.abilitato(m.campo("giorno")));
    // Code 6 is Sunday. The result keeps the weekly bit: 6·1440 + 1439 = 10079.
    m.impostaCodice("giorno", 6);
    m.impostaTesto("ore", "23");
    m.impostaTesto("minuti", "59");
    ASSERT_FALSE(m.conferma());
    EXPECT_EQ(m.tempo(), 0x4000 | (6 * 1440 + 23 * 60 + 59));
}

TEST(TempoTelmod, DailyPeriodHasNoDayAndKeepsItsBit) {
    // The daily 75 minutes are shown as 1 h 15 min. Changing only the hours gives 7·60 + 15 = 435.
    ModelloPeriodoTelmod m(0x8000 | 75);
    EXPECT_FALSE(m.settimanale());
    EXPECT_FALSE(m.abilitato(m.campo("giorno")));
    EXPECT_EQ(m.testoCampo("ore"), "1");
    EXPECT_EQ(m.testoCampo("minuti"), "15");
    m.impostaTesto("ore", "7");
    ASSERT_FALSE(m.conferma());
    EXPECT_EQ(m.tempo(), 0x8000 | (7 * 60 + 15));
}

TEST(TempoTelmod, OutOfRangeTimesAreRefusedAndChangeNothing) {
    ModelloPeriodoTelmod m(0x8000 | 75);
    m.impostaTesto("ore", "24");
    // A refused OK names the field in chiave and leaves tempo() at the value the model was built
    // with.
    auto e = m.conferma();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->chiave, "ore");
    EXPECT_EQ(e->messaggio, "Immettere un valore integer compreso tra 0 e 23.");
    EXPECT_EQ(m.tempo(), 0x8000 | 75);
    m.impostaTesto("ore", "1");
    m.impostaTesto("minuti", "60");
    EXPECT_EQ(m.conferma()->messaggio, "Immettere un valore integer compreso tra 0 e 59.");

    // The delay chooser accepts 0..10080 minutes and, like the period chooser, keeps its old value
    // when OK is refused.
    ModelloRitardoTelmod r(120);
    EXPECT_EQ(r.testoCampo("ritardo"), "120");
    r.impostaTesto("ritardo", "10081");
    EXPECT_EQ(r.conferma()->messaggio, "Immettere un valore integer compreso tra 0 e 10080.");
    EXPECT_EQ(r.minuti(), 120);
    r.impostaTesto("ritardo", "10080");
    ASSERT_FALSE(r.conferma());
    EXPECT_EQ(r.minuti(), 10080);
}

TEST(TempoTelmod, ADayBeyondSundayShowsNoSelectionAndIsKept) {
    // Day index 8 lies past Sunday (6). The day box shows no choice, and OK without changes
    // returns the time exactly as given.
    const uint16_t tempo = 0x4000 | (8 * 1440 + 10);
    ModelloPeriodoTelmod m(tempo);
    EXPECT_FALSE(m.codiceMostrato("giorno"));
    ASSERT_FALSE(m.conferma());
    EXPECT_EQ(m.tempo(), tempo);
}

TEST(TempoTelmod, PeriodChooserInEnglish) {
    test::LinguaGuard inglese(1);
    ModelloPeriodoTelmod m(0x4000);
    EXPECT_EQ(m.titolo(), "Telmod transmission period");
    EXPECT_EQ(m.etichetta(m.campo("ore")), "Hours");
    EXPECT_EQ(m.voci("giorno").front().testo, "Monday");
    EXPECT_EQ(m.voci("giorno").back().testo, "Sunday");
}

// The Vestra miscellaneous settings ask these choosers by name; what each is given and answers
// reaches the image as that editor's OK stores it.
TEST(TempoTelmod, TheSettingsEditorsTimeThroughBothChoosers) {
    auto doc = test::nuovoDocumento(true);
    // The settings editor offers three modes. Index 2 asks the period chooser and index 0 asks the
    // delay chooser, as the checks below show.
    auto m = apriVarieKV(*doc, nullptr);
    auto modi = m->voci("tempoTrasmissioneTelmod");
    ASSERT_EQ(modi.size(), 3u);

    // Weekly, from the timed mode: the period chooser opens on Monday 00:00.
    m->impostaNumero("tempoTrasmissioneTelmod", modi[2].codice);
    auto r = m->richiestaScelta("tempoTrasmissioneTelmod");
    ASSERT_TRUE(r);
    ASSERT_EQ(r->tipo, kSceltaPeriodoTelmod);
    // The request's value opens the chooser; switching to the weekly mode gives Monday 00:00.
    ModelloPeriodoTelmod periodo(uint16_t(r->valore));
    EXPECT_TRUE(periodo.settimanale());
    EXPECT_EQ(periodo.testoCampo("giorno"), "luned\u00ec");
    periodo.impostaCodice("giorno", 4);
    periodo.impostaTesto("ore", "18");
    periodo.impostaTesto("minuti", "45");
    ASSERT_FALSE(periodo.conferma());
    m->rispostaScelta("tempoTrasmissioneTelmod", periodo.tempo());
    EXPECT_EQ(m->testoCampo("tempoTrasmissioneTelmod"), "venerd\u00ec   18:45");
    ASSERT_FALSE(m->conferma());
    // The Vestra word at 112154 gets Friday 18:45 as 0x4000 | (5760 + 1080 + 45) = 0x4000 | 6885,
    // and only on the settings editor's OK.
    EXPECT_EQ(doc->progVestra.leggi16(112154), 0x4000 | (4 * 1440 + 18 * 60 + 45));

    // Back to a delay: the delay chooser gets the minutes and its answer is stored as it is.
    m->impostaNumero("tempoTrasmissioneTelmod", modi[0].codice);
    r = m->richiestaScelta("tempoTrasmissioneTelmod");
    ASSERT_TRUE(r);
    ASSERT_EQ(r->tipo, kSceltaRitardoTelmod);
    ModelloRitardoTelmod ritardo(uint16_t(r->valore));
    ritardo.impostaTesto("ritardo", "10080");
    ASSERT_FALSE(ritardo.conferma());
    m->rispostaScelta("tempoTrasmissioneTelmod", ritardo.minuti());
    ASSERT_FALSE(m->conferma());
    // A delay is stored as bare minutes, with no mode bit, so the 10080 answered is read back
    // unchanged.
    EXPECT_EQ(doc->progVestra.leggi16(112154), 10080);
}

}  // namespace
}  // namespace talven::editors

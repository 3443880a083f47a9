// The Telmod's event transmission time: its text in each mode, and the period and delay
// choosers' models.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "editors/security/TempoTelmod.h"

namespace talven::editors {
namespace {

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
    ModelloPeriodoTelmod m(0x4000 | 1440);  // Tuesday 00:00
    EXPECT_TRUE(m.settimanale());
    EXPECT_EQ(m.testoCampo("giorno"), "marted\u00ec");
    EXPECT_EQ(m.testoCampo("ore"), "0");
    EXPECT_EQ(m.testoCampo("minuti"), "0");
    EXPECT_TRUE(m.abilitato(m.campo("giorno")));
    m.impostaCodice("giorno", 6);
    m.impostaTesto("ore", "23");
    m.impostaTesto("minuti", "59");
    ASSERT_FALSE(m.conferma());
    EXPECT_EQ(m.tempo(), 0x4000 | (6 * 1440 + 23 * 60 + 59));
}

TEST(TempoTelmod, DailyPeriodHasNoDayAndKeepsItsBit) {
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
    auto e = m.conferma();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->chiave, "ore");
    EXPECT_EQ(e->messaggio, "Immettere un valore integer compreso tra 0 e 23.");
    EXPECT_EQ(m.tempo(), 0x8000 | 75);
    m.impostaTesto("ore", "1");
    m.impostaTesto("minuti", "60");
    EXPECT_EQ(m.conferma()->messaggio, "Immettere un valore integer compreso tra 0 e 59.");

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
    const uint16_t tempo = 0x4000 | (8 * 1440 + 10);
    ModelloPeriodoTelmod m(tempo);
    EXPECT_FALSE(m.codiceMostrato("giorno"));
    ASSERT_FALSE(m.conferma());
    EXPECT_EQ(m.tempo(), tempo);
}

TEST(TempoTelmod, PeriodChooserInEnglish) {
    test::Lingua inglese(1);
    ModelloPeriodoTelmod m(0x4000);
    EXPECT_EQ(m.titolo(), "Telmod transmission period");
    EXPECT_EQ(m.etichetta(m.campo("ore")), "Hours");
    EXPECT_EQ(m.voci("giorno").front().testo, "Monday");
    EXPECT_EQ(m.voci("giorno").back().testo, "Sunday");
}

}  // namespace
}  // namespace talven::editors

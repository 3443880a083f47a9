// The choosers of one value that other editors share: the ranges of the number choosers, the
// group text, the 32 boxes of the terminal and sector choosers (Korval lite, Reset), and the
// text of a field that keeps such a value.

#include <gtest/gtest.h>

#include "editors/security/ScelteValori.h"

namespace talven::editors {
namespace {

TEST(ScelteValori, NumberRangesComeFromTheRequestOrTheChooser) {
    RichiestaScelta r;
    r.tipo = kSceltaUtente;
    EXPECT_EQ(intervalloScelta(r).massimo, 2000);
    r.tipo = kSceltaIbra;
    EXPECT_EQ(intervalloScelta(r).massimo, 256);
    r.tipo = kSceltaUtente;
    r.massimo = 100;  // a Korval editor asks for its 100 users
    EXPECT_EQ(intervalloScelta(r).minimo, 0);
    EXPECT_EQ(intervalloScelta(r).massimo, 100);
    r = {};
    r.tipo = kSceltaIbra;
    r.espansioni = 2;  // a Korval lite
    EXPECT_EQ(intervalloScelta(r).massimo, 2);
    r.tipo = kSceltaUtente;
    EXPECT_EQ(intervalloScelta(r).massimo, 2000) << "users do not depend on expansions";
}

TEST(ScelteValori, GroupTextIsReadInCapitalsUpTo32Characters) {
    EXPECT_EQ(gruppiScelti("A-Z"), (1u << 10) | (1u << 31));
    EXPECT_EQ(gruppiScelti("0a"), 1u | (1u << 10));
    EXPECT_EQ(gruppiScelti(""), 0u);
    EXPECT_EQ(gruppiScelti("JKWY"), 0u) << "letters no group has";
    // A 33rd character is beyond the field.
    EXPECT_EQ(gruppiScelti(std::string(32, '-') + "Z"), 0u);
}

TEST(ScelteValori, TerminalBoxesOfAKorvalLiteAndReset) {
    SceltaInsieme t = SceltaInsieme::terminali(0x80000011u, true);
    EXPECT_EQ(t.nome(0), "1");
    EXPECT_EQ(t.nome(31), "32");
    EXPECT_TRUE(t.abilitata(3));
    EXPECT_FALSE(t.abilitata(4));
    t.imposta(1, true);
    t.imposta(5, true);    // the lite's terminal 6 does not exist: unchanged
    t.imposta(31, false);  // nor does 32: a stored bit stays
    EXPECT_EQ(t.valore(), 0x80000013u);
    t.azzera();
    EXPECT_EQ(t.valore(), 0u) << "Reset clears every box";

    SceltaInsieme piena = SceltaInsieme::terminali(0, false);
    piena.imposta(31, true);
    piena.imposta(0, true);
    piena.imposta(0, false);
    EXPECT_EQ(piena.valore(), 0x80000000u);
}

TEST(ScelteValori, SectorBoxesAreNamedWithTheGroupAlphabet) {
    SceltaInsieme s = SceltaInsieme::settori(1u << 10);
    EXPECT_EQ(s.nome(9), "9");
    EXPECT_EQ(s.nome(10), "A");
    EXPECT_EQ(s.nome(18), "I");
    EXPECT_EQ(s.nome(19), "L");
    EXPECT_EQ(s.nome(31), "Z");
    EXPECT_TRUE(s.selezionata(10));
    EXPECT_TRUE(s.abilitata(31));
}

TEST(ScelteValori, FieldTextsAndWhatTheCommandLineAccepts) {
    Contesto c;
    DefScelta t = sceltaTerminali();
    EXPECT_EQ(t.tipo, "terminali");
    EXPECT_EQ(t.testo(1u | (1u << 4) | (1u << 31), c), ".1.5.32");
    // A number outside 1..32 is refused with the range message; other text with none of its own.
    const std::string fuori = "Immettere un valore integer compreso tra 1 e 32.";
    struct Caso {
        const char* testo;
        std::optional<uint32_t> valore;
        std::string errore = {};
    } casi[] = {
        {".1.5.32", 1u | (1u << 4) | (1u << 31)},
        {"1, 5 32", 1u | (1u << 4) | (1u << 31)},
        {"", 0u},
        {"-", 0u},
        {"33", std::nullopt, fuori},
        {"0", std::nullopt, fuori},
        {"1x", std::nullopt},
    };
    for (const Caso& k : casi) {
        Valore v = t.daTesto(k.testo, c);
        ASSERT_EQ(v.valido, k.valore.has_value()) << k.testo;
        if (k.valore) {
            EXPECT_EQ(v.numero, *k.valore) << k.testo;
        }
        EXPECT_EQ(v.errore, k.errore) << k.testo;
    }

    DefScelta g = sceltaGruppi();
    EXPECT_EQ(g.testo(1u | (1u << 31), c), "0------------------------------Z");
    EXPECT_EQ(g.daTesto("az", c).numero, (1u << 10) | (1u << 31));
    EXPECT_EQ(sceltaUtente(100).massimo, 100);
    EXPECT_EQ(sceltaIbra().tipo, "ibra");
}

}  // namespace
}  // namespace talven::editors

/*
 * Checks the 32 group letters and the text forms of bit sets: groups as letter strings, numbered
 * sets as dotted lists, and the bits of a byte as digit strings.
 */
#include <gtest/gtest.h>

#include "text/Gruppi.h"

using namespace talven;

TEST(Gruppi, LettersSkipJKWY) {
    EXPECT_EQ(lettereGruppi.size(), 32u);
    EXPECT_EQ(letteraGruppo(0), '0');
    EXPECT_EQ(letteraGruppo(10), 'A');
    EXPECT_EQ(letteraGruppo(18), 'I');
    EXPECT_EQ(letteraGruppo(19), 'L');
    EXPECT_EQ(letteraGruppo(31), 'Z');
    EXPECT_EQ(letteraGruppo(-1), ' ');
    EXPECT_EQ(letteraGruppo(32), ' ');
    for (char c : {'J', 'K', 'W', 'Y'}) EXPECT_EQ(lettereGruppi.find(c), std::string_view::npos);
}

TEST(Gruppi, SetToText) {
    struct Caso {
        uint32_t gruppi;
        const char* testo;
    };
    // Position n of the text shows the letter of bit n, or a dash when that bit is clear.
    const Caso casi[] = {
        {0, "--------------------------------"},
        {(1u << 0) | (1u << 10) | (1u << 31), "0---------A--------------------Z"},
        {0xFFFFFFFF, "0123456789ABCDEFGHILMNOPQRSTUVXZ"},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(testoGruppi(c.gruppi), c.testo);
        EXPECT_EQ(gruppiDaTesto(c.testo), c.gruppi);
    }
}

TEST(Gruppi, TextToSetIgnoresEverythingElse) {
    struct Caso {
        const char* testo;
        uint32_t gruppi;
    };
    // Only the 32 upper-case group letters count. Any other character adds nothing, and a repeated
    // letter adds nothing more.
    const Caso casi[] = {
        {"A-Z", (1u << 10) | (1u << 31)},
        {"a", 0},
        {"", 0},
        {"JKWY-", 0},
        {"Z Z, 1", (1u << 31) | (1u << 1)},
        {"L0", (1u << 19) | 1u},
    };
    for (const auto& c : casi) EXPECT_EQ(gruppiDaTesto(c.testo), c.gruppi) << c.testo;
}

TEST(Gruppi, NumberedSetsAndBitDigits) {
    EXPECT_EQ(testoInsieme(0), "");
    // Each number is its bit index plus one, written after a dot.
    EXPECT_EQ(testoInsieme((1u << 0) | (1u << 4) | (1u << 31)), ".1.5.32");
    EXPECT_EQ(cifreBit(0), "");
    EXPECT_EQ(cifreBit(0b00010101), "135");
    EXPECT_EQ(cifreBit(0xFF), "12345678");
}

TEST(Gruppi, SetOfNumbersFromText) {
    struct Caso {
        const char* testo;
        std::optional<uint32_t> insieme;
    } casi[] = {
        {"", 0u},
        {".1.5.20", (1u << 0) | (1u << 4) | (1u << 19)},
        {"20, 1 ,5", (1u << 0) | (1u << 4) | (1u << 19)},
        {"007", 1u << 6},
        {".21", std::nullopt},
        {"0", std::nullopt},
        {"123456789012", std::nullopt},
    };
    // The second argument is the largest number allowed, so 21 is refused and so is 0. Leading
    // zeros are read, so 007 gives bit 6.
    for (const Caso& c : casi) EXPECT_EQ(insiemeDaTesto(c.testo, 20), c.insieme) << c.testo;
    EXPECT_EQ(insiemeDaTesto(testoInsieme(0x000FFFFF), 20), 0x000FFFFFu);
}

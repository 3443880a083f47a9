/*
 * Checks how typed user codes convert to the packed 32-bit form and back, and how six-digit values
 * convert to three bytes and back.
 */
#include <gtest/gtest.h>

#include <optional>

#include "text/Codici.h"

using namespace talven;

TEST(Codici, ParsesTypedUserCodes) {
    struct Caso {
        const char* testo;
        std::optional<uint32_t> codice;
    };
    // Digits fill nibbles from the top, and unused nibbles stay F, so "1234" gives 0x1234FFFF. A
    // dash is skipped but a letter refuses the text. The length counts every character, so nine
    // characters with a space are refused.
    const Caso casi[] = {
        {"", 0xFFFFFFFF},
        {"1234", 0x1234FFFF},
        {"40271593", 0x40271593},
        {"00000", 0x00000FFF},
        {"12-34", 0x1234FFFF},  // non-digits skipped
        {"123", std::nullopt},
        {"12a", std::nullopt},
        {"123456789", std::nullopt},  // nine characters
        {"1234 5678", std::nullopt},  // nine characters with a space
        {"abcdefgh", std::nullopt},
    };
    for (const auto& c : casi) EXPECT_EQ(codiceDaTesto(c.testo), c.codice) << c.testo;
}

TEST(Codici, ShowsCodesAndRoundTrips) {
    EXPECT_EQ(testoCodice(0x1234FFFF), "1234----");
    EXPECT_EQ(testoCodice(0xFFFFFFFF), "--------");
    EXPECT_EQ(testoCodice(0x40271593), "40271593");
    for (const char* testo : {"1234", "0000", "98765", "40271593"}) {
        auto codice = codiceDaTesto(testo);
        ASSERT_TRUE(codice);
        std::string mostrato = testoCodice(*codice);
        EXPECT_EQ(mostrato.substr(0, mostrato.find('-')), testo);
        EXPECT_EQ(codiceDaTesto(mostrato), codice);
    }
}

TEST(Codici, SixDigitValues) {
    // The bytes start nonzero so the test can see them overwritten. Each byte holds two digits,
    // the first in the low nibble, so 12 gives 0x21.
    uint8_t tre[3] = {1, 2, 3};
    EXPECT_TRUE(seiCifreDaTesto("123456", tre));
    EXPECT_EQ(tre[0], 0x21);
    EXPECT_EQ(tre[1], 0x43);
    EXPECT_EQ(tre[2], 0x65);
    EXPECT_EQ(testoSeiCifre(tre), "123456");

    // A refused text leaves the bytes as they were, so the earlier value still shows.
    for (const char* scartato : {"12345", "1234567", "12a456", "12 456"}) {
        EXPECT_FALSE(seiCifreDaTesto(scartato, tre)) << scartato;
        EXPECT_EQ(testoSeiCifre(tre), "123456") << scartato;
    }

    EXPECT_TRUE(seiCifreDaTesto("", tre));
    EXPECT_EQ(tre[0], 0xFF);
    EXPECT_EQ(tre[2], 0xFF);
    EXPECT_EQ(testoSeiCifre(tre), "??????");
}

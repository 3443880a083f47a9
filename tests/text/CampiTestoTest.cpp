/*
 * Checks the conversion between UTF-8 text and fixed-width Windows-1252 fields: typed names padded
 * with spaces or cut, with control characters blanked, accents dropped and unknown characters
 * replaced; free-form text keeping every character; and fields read back whole as UTF-8.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/CampiTesto.h"

using namespace talven;

namespace {
std::string comeTesto(const std::vector<uint8_t>& v) {
    return std::string(v.begin(), v.end());
}
}  // namespace

TEST(CampiTesto, StoresTypedNamesPaddedAndCut) {
    struct Caso {
        const char* testo;
        size_t n;
        std::string atteso;  // Windows-1252 bytes
    };
    const Caso casi[] = {
        {"Ingresso", 16, "Ingresso        "},
        {"", 4, "    "},
        {"Ingresso principale", 8, "Ingresso"},
        {"a\tb\x7F", 4, "a b\x7F"},  // control character blanked, DEL kept
        {"\xE2\x82\xAC"
         "5",
         3,
         "\x80"
         "5 "},                         // euro sign is byte 0x80, kept
        {"Citt\xC3\xA0", 6, "Citta "},  // 0xE0 is above 160: its base letter
        {"\xC2\xA0|", 2, "\xA0|"},      // 160 itself is kept
        {"\xE2\x98\x83x", 3, "?x "},    // not in the character set
    };
    for (const auto& c : casi) {
        // One guard byte 0xAB past the field catches a write beyond n; it is dropped before
        // comparing.
        std::vector<uint8_t> campo(c.n + 1, 0xAB);
        campoDaTesto(c.testo, campo.data(), c.n);
        EXPECT_EQ(comeTesto({campo.begin(), campo.end() - 1}), c.atteso) << c.testo;
        EXPECT_EQ(campo.back(), 0xAB) << "wrote past the field";
    }
}

TEST(CampiTesto, AccentedLettersLoseOnlyTheirAccent) {
    struct Caso {
        const char* testo;
        const char* atteso;
    };
    const Caso casi[] = {
        {"\xC3\xA0\xC3\xA8\xC3\xA9\xC3\xAC\xC3\xB2\xC3\xB9", "aeeiou"},  // àèéìòù
        {"\xC3\x80\xC3\x88\xC3\x89\xC3\x8C\xC3\x92\xC3\x99", "AEEIOU"},  // ÀÈÉÌÒÙ
        {"\xC3\xA7\xC3\xB1\xC3\xBF\xC3\xB8\xC3\x9D\xC3\x90", "cnyoYD"},  // çñÿøÝÐ
        // No letter of their own: multiplication sign, AE, sharp s, thorn, and the signs below C0.
        {"\xC3\x97\xC3\x86\xC3\x9F\xC3\xBE\xC2\xB0\xC2\xBF", "      "},
    };
    for (const auto& c : casi) {
        uint8_t campo[6];
        campoDaTesto(c.testo, campo, 6);
        EXPECT_EQ(std::string(campo, campo + 6), c.atteso) << c.testo;
    }
}

TEST(CampiTesto, FreeFormCopiesEveryCharacter) {
    std::vector<uint8_t> campo(8, 0);
    // The tab survives here, unlike in campoDaTesto, and ì becomes the single byte 0xEC, leaving
    // room for one pad space.
    campoDaTestoLibero("luned\xC3\xAC\t", campo.data(), 8);
    EXPECT_EQ(comeTesto(campo), "luned\xEC\t ");
    // Ten digits into eight bytes: the last two are cut.
    campoDaTestoLibero("0123456789", campo.data(), 8);
    EXPECT_EQ(comeTesto(campo), "01234567");
}

TEST(CampiTesto, ReadsTheWholeFieldAsUtf8) {
    const uint8_t campo[6] = {'M', 'a', 'r', 0xEC, ' ', ' '};
    EXPECT_EQ(testoDaCampo(campo, 6), "Mar\xC3\xAC  ");
    // A zero-length field reads as empty text.
    EXPECT_EQ(testoDaCampo(campo, 0), "");
}

TEST(CampiTesto, TypedNameRoundTrips) {
    // '?' is also what an unknown character becomes, so a name of question marks must come back
    // unchanged.
    for (const char* nome : {"Zona giorno", "Porta \xE2\x82\xAC", "????????????????"}) {
        uint8_t campo[16];
        campoDaTesto(nome, campo, 16);
        std::string letto = testoDaCampo(campo, 16);
        // Lengths are in UTF-8 bytes of the read text: "Porta €" takes 7 field bytes but 9 once
        // read back, followed by 9 pad spaces.
        EXPECT_EQ(letto.substr(0, std::string(nome).size()), nome);
        EXPECT_EQ(letto.find_first_not_of(' ', std::string(nome).size()), std::string::npos);
    }
}

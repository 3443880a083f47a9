#include <gtest/gtest.h>

#include <string>

#include "text/Cp1252.h"

using namespace talven;

TEST(Cp1252, ConvertsBothWays) {
    struct Caso {
        std::string cp1252;
        std::string utf8;
    };
    const Caso casi[] = {
        {"", ""},
        {"Citta 1", "Citta 1"},
        {"\x80", "\xE2\x82\xAC"},                          // euro sign
        {"\xEC", "\xC3\xAC"},                              // i grave
        {"luned\xEC", "luned\xC3\xAC"},                    // lunedì
        {"\xA0\xB0\xFF", "\xC2\xA0\xC2\xB0\xC3\xBF"},      // Latin-1 upper half
        {"\x8A\x9F\x99", "\xC5\xA0\xC5\xB8\xE2\x84\xA2"},  // S caron, Y diaeresis, trade mark
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},  // unassigned
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(cp1252ToUtf8(c.cp1252), c.utf8);
        EXPECT_EQ(utf8ToCp1252(c.utf8), c.cp1252);
    }
}

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
    std::string tutti;
    for (int b = 0; b < 256; ++b) tutti += char(b);
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(tutti)), tutti);
}

TEST(Cp1252, UnrepresentableAndMalformedBecomeQuestionMarks) {
    struct Caso {
        std::string utf8;
        std::string cp1252;
    };
    const Caso casi[] = {
        {"\xE2\x82\xAC\xE2\x98\x83", "\x80?"},  // euro kept, snowman lost
        {"\xF0\x9F\x98\x80x", "?x"},            // four-byte character
        {"\xC2\x85", "?"},                      // C1 control that the set does not hold
        {"\xC3", "?"},                          // truncated at the end
        {"\xC3x", "?x"},                        // truncated in the middle
        {"\xC0\xAF", "??"},                     // overlong
        {"\xED\xA0\x80", "???"},                // surrogate
        {"\xFF\xFE", "??"},                     // bytes that never start a character
        {"\x80"
         "a",
         "?a"},  // stray continuation byte
    };
    for (const auto& c : casi) EXPECT_EQ(utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
}

/*
 * Checks that outside text is made printable: each control character and each byte of malformed
 * UTF-8 becomes a question mark, while valid characters stay.
 */
#include <gtest/gtest.h>

#include "text/TestoEsterno.h"

using namespace talven;

TEST(TestoEsterno, ControlCharactersBecomeQuestionMarksAndTheRestStays) {
    const struct {
        std::string dentro, fuori;
    } casi[] = {
        {"Ingresso 1", "Ingresso 1"},
        {"\x1b[31mROSSO\x1b[0m", "?[31mROSSO?[0m"},
        {"a\tb\nc\rd\x7f", "a?b?c?d?"},
        {"caff\xc3\xa8 \xe2\x82\xac", "caff\xc3\xa8 \xe2\x82\xac"},  // è and € stay
        {"\xc2\x9b"
         "2J",
         "?2J"},  // C1 CSI
        {"\xc2\x9d"
         "0;titolo\x07",
         "?0;titolo?"},             // C1 OSC
        {"rotto\xc3", "rotto?"},    // cut sequence
        {"\xed\xa0\x80x", "???x"},  // a surrogate
    };
    for (const auto& c : casi) EXPECT_EQ(testoVisibile(c.dentro), c.fuori) << c.dentro;
}

TEST(TestoEsterno, StoredBytesAreConvertedFromTheCodePageFirst) {
    const uint8_t campo[] = {'E', 0x1B, '[', '2', 'J', 0x80, 0x9D, 0xE8};
    // The field is converted byte by byte first. 0x80 and 0xE8 become multibyte characters, while
    // 0x9D becomes a C1 control and then '?'.
    EXPECT_EQ(testoVisibileDaCampo(campo, sizeof campo), "E?[2J\xe2\x82\xac?\xc3\xa8");
}

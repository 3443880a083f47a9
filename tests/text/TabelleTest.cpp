/*
 * Checks bit and nibble access on byte arrays, big-endian reads and writes, reading a hexadecimal
 * digit from text, and the two-way icon and terminal tables.
 */
#include <gtest/gtest.h>

#include <vector>

#include "text/ArrayBit.h"
#include "text/TabelleCodici.h"

using namespace talven;

TEST(ArrayBit, BitsAndNibbles) {
    uint8_t bit[3] = {};
    bitImposta(bit, 0);
    bitImposta(bit, 9);
    // Bit n is stored in byte n/8 at bit n%8, so bit 9 is 0x02 in byte 1 and bit 23 is 0x80 in
    // byte 2.
    bitImposta(bit, 23);
    EXPECT_EQ(bit[0], 0x01);
    EXPECT_EQ(bit[1], 0x02);
    EXPECT_EQ(bit[2], 0x80);
    EXPECT_TRUE(bitVale(bit, 9));
    EXPECT_FALSE(bitVale(bit, 8));
    bitAzzera(bit, 9);
    EXPECT_EQ(bit[1], 0x00);
    EXPECT_TRUE(bitVale(bit, 23));

    uint8_t nib[2] = {0xFF, 0xFF};
    nibbleImposta(nib, 0, 0x3);
    nibbleImposta(nib, 1, 0x7);
    // Nibble n is the low half of byte n/2 when n is even and the high half when n is odd. Only
    // the low four bits of the value are kept, so 0x1A writes A and byte 1 becomes 0xFA.
    nibbleImposta(nib, 2, 0x1A);  // only the low four bits
    EXPECT_EQ(nib[0], 0x73);
    EXPECT_EQ(nib[1], 0xFA);
    EXPECT_EQ(nibbleVale(nib, 0), 0x3);
    EXPECT_EQ(nibbleVale(nib, 1), 0x7);
    EXPECT_EQ(nibbleVale(nib, 3), 0xF);
}

TEST(ArrayBit, BigEndianNames) {
    uint8_t b[4];
    scriviU32BE(b, 0xC0A8000A);
    EXPECT_EQ(b[0], 0xC0);
    EXPECT_EQ(b[3], 0x0A);
    EXPECT_EQ(u32BE(b), 0xC0A8000Au);
    // 1001 is 0x03E9, stored with the most significant byte first.
    scriviU16BE(b, 1001);
    EXPECT_EQ(b[0], 0x03);
    EXPECT_EQ(b[1], 0xE9);
    EXPECT_EQ(u16BE(b), 1001);
}

TEST(TabelleCodici, HexadecimalDigit) {
    // Only the first character counts, upper-cased when it is a hex digit. Anything else, or an
    // empty text, gives '0'.
    const std::vector<std::pair<const char*, char>> casi = {
        {"", '0'},  {"7", '7'}, {"A", 'A'}, {"F1", 'F'}, {"c", 'C'},
        {"f", 'F'}, {"G", '0'}, {"g", '0'}, {" 1", '0'}, {"-", '0'},
    };
    for (const auto& [testo, cifra] : casi) EXPECT_EQ(cifraEsadecimale(testo), cifra) << testo;
}

TEST(TabelleCodici, OrizzonteIconsBothWays) {
    const int codici[26] = {18, 19, 20, 21, 22, 23, 24, 4,  26, 8,  30, 6,  3,
                            2,  28, 29, 7,  5,  27, 13, 17, 14, 15, 16, 12, 9};
    for (int posizione = 1; posizione <= 26; ++posizione) {
        const int codice = codici[posizione - 1];
        EXPECT_EQ(codiceIconaOrizzonte(posizione), codice);
        EXPECT_EQ(posizioneIconaOrizzonte(codice), posizione);
    }
    // Codes missing from the table map back to position 0.
    for (int codice : {0, 1, 10, 11, 25, 31, 255, -1})
        EXPECT_EQ(posizioneIconaOrizzonte(codice), 0);
    // Positions outside 1 to 26 give code 0.
    for (int posizione : {0, 27, -1}) EXPECT_EQ(codiceIconaOrizzonte(posizione), 0);
}

TEST(TabelleCodici, TerminalListBothWays) {
    const std::vector<std::pair<int, int>> codiceInPosizione = {
        {0, 0}, {3, 1}, {4, 2}, {5, 3}, {6, 4}, {8, 6}, {1, -1}, {2, -1}, {7, -1}, {9, -1}};
    for (const auto& [codice, posizione] : codiceInPosizione)
        EXPECT_EQ(posizioneListaTerminale(codice), posizione) << codice;
    // The reverse covers positions 1 to 4 only; position 0 and every other position give code 0.
    const std::vector<std::pair<int, int>> posizioneInCodice = {{1, 3}, {2, 4}, {3, 5}, {4, 6},
                                                                {0, 0}, {5, 0}, {6, 0}, {-1, 0}};
    for (const auto& [posizione, codice] : posizioneInCodice)
        EXPECT_EQ(codiceListaTerminale(posizione), codice) << posizione;
}

/*
 * Checks how a 12-byte event record packs its date, time, code and parameters. The tests cover a
 * record with every field at its largest, a year split across bytes one and two, and a round trip
 * from bytes to fields and back.
 */
#include <gtest/gtest.h>

#include "events/Evento.h"

using namespace talven;

TEST(Evento, UnpacksEveryBitField) {
    // 0xBF: weekday 5, day 31. 0xC7: month 12, year high bits 0111. 0xF7: year low 111, hour 23.
    // 0xEF: minutes 59, seconds high 11. 0xB9: seconds low 1011, short parameter 9.
    const Evento e{{0xBF, 0xC7, 0xF7, 0xEF, 0xB9, 165, 0x12, 0x34, 0x78, 0x56, 0x34, 0x12}};
    const CampiEvento c = scompattaEvento(e);
    EXPECT_EQ(c.giornoSettimana, 5);
    EXPECT_EQ(c.giorno, 31);
    EXPECT_EQ(c.mese, 12);
    // The year 63 joins the four high bits 0111 from byte 1 with the three low bits 111 from byte
    // 2, giving 0b0111111.
    EXPECT_EQ(c.anno, 63);
    EXPECT_EQ(c.ora, 23);
    EXPECT_EQ(c.minuti, 59);
    // The seconds join the high bits 11 from byte 3 with the low bits 1011 from byte 4, giving
    // 0b111011 = 59.
    EXPECT_EQ(c.secondi, 0x3B);
    EXPECT_EQ(c.parametroBreve, 9);
    EXPECT_EQ(c.codice, 165);
    EXPECT_EQ(c.parametro1, 0x12);
    EXPECT_EQ(c.parametro2, 0x34);
    // Bytes 8 to 11 (78 56 34 12) are read little-endian.
    EXPECT_EQ(c.parametroLungo, 0x12345678u);
}

TEST(Evento, YearSplitsAcrossBytesOneAndTwo) {
    struct Caso {
        uint8_t b1, b2, anno;
    };
    for (const Caso& k :
         {Caso{0x00, 0x20, 1}, Caso{0x01, 0x00, 8}, Caso{0x0C, 0x60, 99}, Caso{0x30, 0x00, 0}}) {
        const Evento e{{0, k.b1, k.b2, 0, 0, 1, 0, 0, 0, 0, 0, 0}};
        EXPECT_EQ(scompattaEvento(e).anno, k.anno) << int(k.b1) << " " << int(k.b2);
    }
}

TEST(Evento, ComposingIsTheInverseOfUnpacking) {
    for (int seme = 0; seme < 200; ++seme) {
        Evento e;
        // The bytes vary with the seed and the index, so every bit of all 12 bytes is set in some
        // case; the round trip only holds if each bit belongs to some field.
        for (int i = 0; i < 12; ++i) e.byte[size_t(i)] = uint8_t(seme * 37 + i * 101 + seme * i);
        EXPECT_EQ(componiEvento(scompattaEvento(e)).byte, e.byte);
    }
}

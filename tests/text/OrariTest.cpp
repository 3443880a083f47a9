/*
 * Checks the text shown for weekly times, times of day and dates, and the parsing of typed dates.
 */
#include <gtest/gtest.h>

#include "text/Orari.h"

using namespace talven;

TEST(Orari, TimeOfWeek) {
    struct Caso {
        uint16_t orario;
        const char* testo;
    };
    // A time of week counts minutes from Monday 00:00, so 1440*2+8*60+5 is Wednesday 08:05. With
    // bit 15 set the day is dropped and only the minutes modulo 1440 are shown: 0x81B3 has low 15
    // bits of 435, which is 07:15. 0xFFFF, 1440*7 and 0x7FFF are not programmed.
    const Caso casi[] = {
        {0xFFFF, "non programmato"},
        {1440 * 2 + 8 * 60 + 5, "mercoled\xC3\xAC   08:05"},
        {0x8000 + 75, "tutti i giorni   01:15"},
        {0x8000 + 1440 + 75, "tutti i giorni   01:15"},
        {0x81B3, "tutti i giorni   07:15"},  // bit 15 is not part of the time
        {0, "luned\xC3\xAC   00:00"},
        {1440 * 6 + 23 * 60 + 59, "domenica   23:59"},
        {1440 * 5 + 12 * 60, "sabato   12:00"},
        {1440 * 7, "non programmato"},  // past Sunday
        {0x7FFF, "non programmato"},
    };
    for (const auto& c : casi) EXPECT_EQ(testoOrarioSettimana(c.orario), c.testo) << c.orario;
}

TEST(Orari, TimeOfDay) {
    struct Caso {
        unsigned minuti;
        const char* testo;
    };
    // 1440 itself shows as 24:00, while larger values wrap, so 2941 gives 01:01.
    const Caso casi[] = {
        {0, "00:00"},    {75, "01:15"},   {1439, "23:59"},
        {1440, "24:00"}, {1441, "00:01"}, {2880 + 61, "01:01"},
    };
    for (const auto& c : casi) EXPECT_EQ(testoOra(c.minuti), c.testo) << c.minuti;
}

TEST(Orari, Dates) {
    struct Caso {
        unsigned giorno, mese;
        const char* testo;
    };
    // Month names are padded to eight characters, and Settembre, one character longer, is not cut.
    // A day past 31 or a month outside 1 to 12 is not programmed.
    const Caso casi[] = {
        {3, 9, "03Settembre"},     {32, 1, "non programmato"},    {1, 1, "01Gennaio "},
        {31, 12, "31Dicembre"},    {15, 3, "15Marzo   "},         {1, 13, "non programmato"},
        {1, 0, "non programmato"}, {255, 255, "non programmato"},
    };
    for (const auto& c : casi) EXPECT_EQ(testoData(c.giorno, c.mese), c.testo);
    EXPECT_EQ(testoData(25, 12, " "), "25 Dicembre");
    EXPECT_EQ(testoData(25, 13, " "), "non programmato");
}

TEST(Orari, TypedDates) {
    const struct {
        const char* testo;
        int giorno, mese, anno;  // 0: refused
    } casi[] = {{"24/12/26", 24, 12, 26}, {"1/2/0", 1, 2, 0},   {"31/12/99", 31, 12, 99},
                {"32/12/26", 0, 0, 0},    {"0/1/26", 0, 0, 0},  {"1/13/26", 0, 0, 0},
                {"1/1/100", 0, 0, 0},     {"1/1", 0, 0, 0},     {"1//26", 0, 0, 0},
                {"+1/1/26", 0, 0, 0},     {"1/1/26/", 0, 0, 0}, {"", 0, 0, 0}};
    // A date is day/month/year with a year from 0 to 99. A sign, an empty part, a missing part or
    // a trailing slash refuses the text.
    for (const auto& c : casi) {
        auto d = dataDaTesto(c.testo);
        ASSERT_EQ(d.has_value(), c.giorno != 0) << c.testo;
        if (!d) continue;
        EXPECT_EQ(d->giorno, c.giorno);
        EXPECT_EQ(d->mese, c.mese);
        EXPECT_EQ(d->anno, c.anno);
    }
}

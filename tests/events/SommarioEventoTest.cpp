/*
 * Checks the one line that sommarioEvento builds for an event: its number, date, time and text. It
 * also covers the empty-area and undecodable texts, the padding of small values, how
 * colonneSommario splits a line back into columns, and the words that change between the two panel
 * models.
 */
#include <gtest/gtest.h>

#include "FixtureEventi.h"
#include "events/SommarioEvento.h"

using namespace talven;
using namespace talven::test;

TEST(SommarioEvento, LaysOutNumberDateTimeAndText) {
    // The number is the index plus one, followed by a tab. The date and time are campi's defaults,
    // with three spaces before the time and five before the text.
    EXPECT_EQ(sommarioEvento(componiEvento(campi(18)), 41, kCentraleKorval),
              "42\t07/03/09   08:05:00     Variazione di stato sistema da timer");
}

TEST(SommarioEvento, EmptyAreasShowTheEmptyText) {
    const std::string vuoto = "Nessun evento valido in questa area di memoria";
    // An area counts as empty for a default Evento, for code 255, and whenever the first byte is
    // 255, even with code 2. Such a line has no date or time.
    EXPECT_EQ(sommarioEvento(Evento{}, 0, kCentraleKorval), "1\t" + vuoto);
    EXPECT_EQ(sommarioEvento(componiEvento(campi(255)), 9, kCentraleKorval), "10\t" + vuoto);
    Evento primoByte255 = componiEvento(campi(2));
    primoByte255.byte[0] = 255;
    EXPECT_EQ(sommarioEvento(primoByte255, 32765, kCentraleVestra), "32766\t" + vuoto);
}

TEST(SommarioEvento, CodesOutsideTheTableAreUndecodable) {
    EXPECT_EQ(sommarioEvento(componiEvento(campi(166)), 0, kCentraleKorval),
              "1\t07/03/09   08:05:00     Evento non decodificabile da questa versione di Talven");
}

// Values below ten get a leading zero, and larger ones are written whole, so second 63, month 15
// and year 112 appear as they are.
TEST(SommarioEvento, PadsBelowTenAndWritesLargerValuesWhole) {
    CampiEvento c = campi(1);
    c.anno = 5;
    c.secondi = 63;
    c.ora = 0;
    EXPECT_EQ(sommarioEvento(componiEvento(c), 0, kCentraleKorval).substr(0, 21),
              "1\t07/03/05   00:05:63");
    c.anno = 112;
    c.mese = 15;
    EXPECT_EQ(sommarioEvento(componiEvento(c), 0, kCentraleKorval).substr(0, 12), "1\t07/15/112 ");
}

// The list shows a line in columns; the line itself stays as built.
TEST(SommarioEvento, ColumnsOfALine) {
    CampiEvento c = campi(18);
    c.anno = 112;  // wider than two digits
    const std::string righe[] = {sommarioEvento(componiEvento(campi(18)), 41, kCentraleKorval),
                                 sommarioEvento(componiEvento(c), 99, kCentraleKorval),
                                 sommarioEvento(Evento{}, 254, kCentraleKorval)};
    struct Atteso {
        const char *numero, *data, *ora, *testo;
    };
    const Atteso attesi[] = {
        {"42", "07/03/09", "08:05:00", "Variazione di stato sistema da timer"},
        {"100", "07/03/112", "08:05:00", "Variazione di stato sistema da timer"},
        {"255", "", "", "Nessun evento valido in questa area di memoria"},
    };
    // An empty-area line gives empty date and time columns, and a three-digit year stays whole in
    // the date column.
    for (size_t i = 0; i < 3; ++i) {
        const ColonneSommario k = colonneSommario(righe[i]);
        EXPECT_EQ(k.numero, attesi[i].numero) << righe[i];
        EXPECT_EQ(k.data, attesi[i].data) << righe[i];
        EXPECT_EQ(k.ora, attesi[i].ora) << righe[i];
        EXPECT_EQ(k.testo, attesi[i].testo) << righe[i];
    }
}

TEST(SommarioEvento, VestraDocumentsReplaceOnlyTheModelWords) {
    struct Caso {
        uint8_t codice;
        const char* korval;
        const char* vestra;
    };
    const Caso casi[] = {
        {2, "Allarme linea centrale KORVAL", "Allarme linea centrale VESTRA"},
        {3, "Allarme linea espansione Ibo", "Allarme linea espansione Ibra"},
        {7, "Allarme guasto espansione Uto", "Allarme guasto espansione Utra"},
        {8, "Allarme guasto scheda MODEM", "Allarme guasto scheda MODEM"},
        {41, "Autoriattivazione sistema dopo codice ronda",
         "Autoriattivazione sistema dopo codice ronda"},
        {133, "Allarme canale VOLAN Korval contatto C1", "Allarme canale VOLAN Korval contatto C1"},
        {157, "Allarme INTERRUZIONE linea Ibo", "Allarme INTERRUZIONE linea Ibo"},
    };
    // Only KORVAL, Ibo and Uto become VESTRA, Ibra and Utra, and not in every text: codes 8, 41,
    // 133 and 157 read the same in both models.
    for (const Caso& k : casi) {
        EXPECT_EQ(testoSommario(k.codice, kCentraleKorval), k.korval);
        EXPECT_EQ(testoSommario(k.codice, kCentraleVestra), k.vestra);
    }
    EXPECT_EQ(testoSommario(92, kCentraleKorval), testoSommario(165, kCentraleKorval));
}

TEST(SommarioEvento, EveryCodeGivesALineInBothModels) {
    // Every code from 0 to 255, in both models, gives at least the number and its tab.
    for (int codice = 0; codice < 256; ++codice)
        for (uint8_t tipo : {kCentraleKorval, kCentraleVestra}) {
            const std::string s = sommarioEvento(componiEvento(campi(uint8_t(codice))), 0, tipo);
            ASSERT_GT(s.size(), 2u);
            EXPECT_EQ(s.substr(0, 2), "1\t");
        }
}

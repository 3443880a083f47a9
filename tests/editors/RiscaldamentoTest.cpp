// The heating editor (Korval) and the thermostat programs: the slider's mapping both ways at its
// ends and in between, a day stored and copied (program nibbles and half-degree bits), each
// store marking the document, the season with its "DISATTIVATO" and day 0, and what OK writes.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "editors/Sezioni.h"
#include "editors/automation/ProgrammaTermostato.h"
#include "editors/automation/Riscaldamento.h"
#include "editors/pattern/CampiNominati.h"
#include "editors/pattern/Righe.h"
#include "model/DocumentoTalven.h"

namespace talven::editors {
namespace {

using test::nuovoDocumento;

// Thermostat blocks are 106 bytes each, starting at 14078, so thermostat 3 (index 2) starts at
// 14290.
constexpr size_t kTermostato3 = 14078 + 2 * 106;
// There is one half-degree bit per hour, packed eight to a byte from bit 0, with 168 bits per
// thermostat.
constexpr size_t kMezzoGrado = 15731;

// Hour bit n lives at byte n/8, bit n%8. For example, 339 gives byte 15731+42, bit 3.
bool bitMezzoGrado(const DocumentoTalven& d, int n) {
    return (d.progKorval.leggi8(kMezzoGrado + size_t(n) / 8) >> (n % 8)) & 1;
}

// Slider position p maps to nibble 15-(p+1)/2, with the half bit set when p is odd. For example,
// p=15 gives nibble 7 plus the half bit. The temperature is 13 + nibble, plus 0.5 when the half
// bit is set, so that case reads 20,5.
TEST(Riscaldamento, SliderPositionsAndTemperaturesBothWays) {
    struct Caso {
        int posizione;
        TemperaturaProgramma t;
        const char* testo;
    } casi[] = {
        {0, {15, false}, "28,0"}, {1, {14, true}, "27,5"}, {15, {7, true}, "20,5"},
        {16, {7, false}, "20,0"}, {29, {0, true}, "13,5"}, {30, {0, false}, "13,0"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.posizione);
        EXPECT_EQ(temperaturaCursore(c.posizione), c.t);
        EXPECT_EQ(posizioneCursore(c.t), c.posizione);
        EXPECT_EQ(testoTemperatura(c.posizione), c.testo);
    }
    // 28 °C has no half degree above it: 15 with the bit opens at the top.
    EXPECT_EQ(posizioneCursore({15, true}), 0);
    // Out of the range the slider's ends.
    EXPECT_EQ(temperaturaCursore(-3), (TemperaturaProgramma{15, false}));
    // Out-of-range positions clamp to the ends: below 0 gives 28 °C, above 30 gives 13 °C.
    EXPECT_EQ(temperaturaCursore(31), (TemperaturaProgramma{0, false}));
}

TEST(Riscaldamento, ADayIsStoredOnEveryChangeOfDayAndMarksTheDocument) {
    auto doc = nuovoDocumento(false);
    int segnato = 0;
    // Thermostat 3, lunedì: hour 0 at 28 °C with a half-degree bit, hour 3 in the high nibble.
    doc->progKorval.scrivi8(kTermostato3 + 16, 0x0F);
    // Bit 336 (2*168) is hour 0 of Monday for thermostat 3.
    doc->progKorval.scrivi8(kMezzoGrado + 336 / 8, 0x01);
    ProgrammaTermostato p(Immagine(*doc), 2, [&] { ++segnato; });
    // Nibble 15 with the half bit opens at position 0, the same as plain 28 °C.
    EXPECT_EQ(p.posizione(0), 0);
    EXPECT_EQ(p.posizione(1), 30 - 2 * 0);
    // Position 15 gives nibble 7 with the half bit. Hour 3 takes the high nibble of the second
    // byte, next to hour 2, and sets bit 339.
    p.impostaPosizione(3, 15);  // 20,5
    // Changing day stores the day being shown first, which is the one mark counted below.
    p.mostraGiorno(6);
    EXPECT_EQ(segnato, 1);
    EXPECT_EQ(doc->progKorval.leggi8(kTermostato3 + 16), 0x0F) << "hour 0 keeps 28 °C";
    EXPECT_FALSE(bitMezzoGrado(*doc, 336)) << "the half degree above 28 °C is lost when stored";
    // 0x77 means hour 2 keeps nibble 7 and hour 3 now holds nibble 7 as well.
    EXPECT_EQ(doc->progKorval.leggi8(kTermostato3 + 16 + 1), 0x77) << "hour 2 as it was";
    EXPECT_TRUE(bitMezzoGrado(*doc, 339));
    EXPECT_EQ(p.giorno(), 6);
    EXPECT_EQ(p.posizione(0), 30 - 2 * 7) << "domenica as a new document holds it: 20 °C";
    // Confirming stores the shown day again and marks the document a second time.
    p.conferma();
    EXPECT_EQ(segnato, 2);
}

TEST(Riscaldamento, CopyFromMondayToSundayOfThermostat3) {
    auto doc = nuovoDocumento(false);
    auto& k = doc->progKorval;
    int segnato = 0;
    ProgrammaTermostato p(Immagine(*doc), 2, [&] { ++segnato; });
    // Setting position equal to hour gives hour h nibble 15-(h+1)/2, with the half bit on for odd
    // hours.
    for (int ora = 0; ora < 24; ++ora) p.impostaPosizione(ora, ora);
    p.copiaSu(6);
    for (size_t b = 0; b < 12; ++b)
        EXPECT_EQ(k.leggi8(14094 + 212 + 72 + b), k.leggi8(14094 + 212 + b)) << b;
    for (int n = 0; n < 24; ++n) {
        // Sunday's half bits start at 480, which is 336 plus 6*24.
        EXPECT_EQ(bitMezzoGrado(*doc, 480 + n), bitMezzoGrado(*doc, 336 + n)) << n;
        EXPECT_EQ(bitMezzoGrado(*doc, 480 + n), n % 2 == 1) << n;
    }
    // Hour 0 at position 0 gives nibble 15. Hour 1 at position 1 gives nibble 14, in the high
    // nibble.
    EXPECT_EQ(k.leggi8(14094 + 212), (15 - 0) | (14 << 4));
    // Bit 504 is 3*168, the first half bit of the next thermostat.
    EXPECT_FALSE(bitMezzoGrado(*doc, 504)) << "thermostat 4 untouched";
    EXPECT_EQ(k.leggi8(14094 + 212 + 12), 0x77) << "martedì untouched";
    // copiaSu stores the shown day and then the copy, marking the document once for each.
    EXPECT_EQ(segnato, 2) << "the day stored, then the copy";
}

TEST(Riscaldamento, ProgramHoursFromTheCommandLine) {
    auto doc = nuovoDocumento(false);
    const Sezione* s = trovaSezione("thermostat-programs");
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->delPannello(Pannello{true, false}));
    auto m = s->apri(*doc, {8, 7}, {});
    EXPECT_EQ(m->testoCampo("ora23"), "20,0");
    // A dot is accepted as the decimal separator, as well as a comma.
    ASSERT_FALSE(
        impostaCampi(*m, {{"ora23", "28"}, {"ora00", "13.5"}, {"ora01", "20,5"}}, false, nullptr));
    // Item {8, 7} addresses thermostat index 7 and the seventh day, which is 72 bytes into the
    // program.
    const size_t domenica8 = 14078 + 7 * 106 + 16 + 72;
    // Byte 11 holds hour 22 in its low nibble (7) and hour 23 in its high nibble (15, for 28 °C).
    EXPECT_EQ(doc->progKorval.leggi8(domenica8 + 11), 0xF7);
    // Hour 0 at 13,5 stores nibble 0 with the half bit. Hour 1 at 20,5 stores nibble 7.
    EXPECT_EQ(doc->progKorval.leggi8(domenica8), 0x70);
    const int base = 168 * 7 + 24 * 6;
    // The half bits of hours 0 and 1 are set. Hour 23, at exactly 28, has none.
    EXPECT_TRUE(bitMezzoGrado(*doc, base + 0));
    EXPECT_TRUE(bitMezzoGrado(*doc, base + 1));
    EXPECT_FALSE(bitMezzoGrado(*doc, base + 23));
    for (const char* rifiutato : {"12,5", "28,5", "20,3", "venti", ""})
        EXPECT_TRUE(impostaCampi(*m, {{"ora05", rifiutato}}, false, nullptr)) << rifiutato;
}

TEST(Riscaldamento, SeasonDisabledAndDayZeroStoreNone) {
    struct Caso {
        const char* testo;
        uint8_t mese, giorno;
    } casi[] = {
        {"3 Marzo", 3, 3},
        {"0 Marzo", 255, 255},
        {"DISATTIVATO", 255, 255},
        {"31/12", 12, 31},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        auto doc = nuovoDocumento(false);
        auto m = trovaSezione("heating")->apri(*doc, {}, {});
        ASSERT_FALSE(impostaCampi(*m, {{"al", c.testo}}, false, nullptr));
        // The "al" month is at 14929 and its day at 14930. "0 Marzo" and "DISATTIVATO" both store
        // 255 in both bytes.
        EXPECT_EQ(doc->progKorval.leggi8(14929), c.mese);
        EXPECT_EQ(doc->progKorval.leggi8(14930), c.giorno);
    }
    // 255/255 (a new document) shows "DISATTIVATO" and day 0, and comes back unchanged.
    auto doc = nuovoDocumento(false);
    // The "dal" month is at 14927 (4) and its day at 14928 (15), which shows as "15 Aprile".
    doc->progKorval.scrivi8(14927, 4);
    doc->progKorval.scrivi8(14928, 15);
    int segnato = 0;
    auto m = trovaSezione("heating")->apri(*doc, {}, [&] { ++segnato; });
    EXPECT_EQ(m->testoCampo("al"), "DISATTIVATO");
    EXPECT_EQ(m->numero("al") & 0xFF, 0);
    EXPECT_EQ(m->testoCampo("dal"), "15 Aprile");
    // "Reset" of "Dal": DISATTIVATO and day 0, stored on OK.
    defPulsante(m->campo("resetDal"))->azione(*m);
    EXPECT_EQ(m->testoCampo("dal"), "DISATTIVATO");
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(segnato, 1);
    // After the reset and OK, "dal" holds 255/255, and "al" still holds the 255/255 of a new
    // document.
    for (size_t o = 14927; o <= 14930; ++o) EXPECT_EQ(doc->progKorval.leggi8(o), 255) << o;
}

TEST(Riscaldamento, OkWritesOptionsOutputsAndEachThermostat) {
    auto doc = nuovoDocumento(false);
    auto& k = doc->progKorval;
    // Only attivaRiscaldamento's bit survives (0x01 below), because the byte is rebuilt from the
    // boxes.
    k.scrivi8(14926, 0xFC);               // bits no box stands for
    k.scrivi8(kTermostato3 + 105, 0xA5);  // the byte no control owns
    // One bit per thermostat. Enabling the alarms of thermostat 3 adds bit 2 and keeps bit 0,
    // giving 0x05.
    k.scrivi8(15240, 0x01);
    auto m = trovaSezione("heating")->apri(*doc, {}, {});
    auto errore = impostaCampi(*m,
                               {{"attivaRiscaldamento", "1"},
                                {"uscitaCaldaia", "0x0003"},
                                {"mostraTemperatureOgni", "0"},
                                {"mostraTemperaturePer", "5"},
                                {"uscitaAllarmeTemperature2", "0x0004"},
                                {"nome3", "Soggiorno"},
                                {"temperaturaEstate3", "30"},
                                {"ritornoProgramma3", "255"},
                                {"elettrovalvola3", "0x0002"},
                                {"deltaTermico3", "20"},
                                {"allarmiTemperatura3", "1"},
                                {"temperaturaMassima3", "70"},
                                {"temperaturaMinima3", "0"}},
                               false, nullptr);
    ASSERT_FALSE(errore) << *errore;
    EXPECT_EQ(k.leggi8(14926), 0x01);
    EXPECT_EQ(k.leggi16(14932), 3);
    EXPECT_EQ(k.leggi8(14934), 0);
    EXPECT_EQ(k.leggi8(14935), 5);
    EXPECT_EQ(k.leggi16(15260), 4);
    EXPECT_EQ(k.testo(kTermostato3, 16), "Soggiorno       ");
    EXPECT_EQ(k.leggi8(kTermostato3 + 100), 30);
    EXPECT_EQ(k.leggi8(kTermostato3 + 101), 255);
    EXPECT_EQ(k.leggi16(kTermostato3 + 102), 2);
    EXPECT_EQ(k.leggi8(kTermostato3 + 104), 20);
    EXPECT_EQ(k.leggi8(kTermostato3 + 105), 0xA5);
    EXPECT_EQ(k.leggi8(15240), 0x05);
    // Maximum temperatures are one byte per thermostat from 15249, minimums from 15241, so index 2
    // is thermostat 3.
    EXPECT_EQ(k.leggi8(15249 + 2), 70);
    EXPECT_EQ(k.leggi8(15241 + 2), 0);
    EXPECT_TRUE(m->definizione().soloOk) << "the close box answers as OK";
    // The boiler and the valves' output choices share one mask. The temperature alarm output uses
    // another.
    EXPECT_EQ(m->richiestaScelta("uscitaCaldaia")->maschera, 0xB03Fu);
    EXPECT_EQ(m->richiestaScelta("elettrovalvola8")->maschera, 0xB03Fu);
    EXPECT_EQ(m->richiestaScelta("uscitaAllarmeTemperature1")->maschera, 0xF03Fu);
}

TEST(Riscaldamento, RangesRefused) {
    struct Caso {
        const char* campo;
        const char* valore;
    } casi[] = {{"mostraTemperaturePer", "4"}, {"deltaTermico1", "0"},
                {"deltaTermico1", "21"},       {"temperaturaEstate8", "31"},
                {"temperaturaMassima2", "71"}, {"dal", "32 Marzo"}};
    for (const Caso& c : casi) {
        auto doc = nuovoDocumento(false);
        // The whole block is copied so that any write, even to an unrelated byte, would fail the
        // comparison.
        const auto prima = doc->progKorval.byte;
        auto m = trovaSezione("heating")->apri(*doc, {}, {});
        EXPECT_TRUE(impostaCampi(*m, {{c.campo, c.valore}}, false, nullptr)) << c.campo;
        EXPECT_EQ(doc->progKorval.byte, prima) << c.campo;
    }
}

}  // namespace
}  // namespace talven::editors

// The Orizzonte settings of one terminal, in its own record: the icon list and its codes, the
// codes the list does not hold, the groups OK gives the terminal, the option bits kept, the
// temperature corrections and the audio buttons.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "SezioniTestSupport.h"
#include "editors/automation/Orizzonte.h"
#include "editors/pattern/CampiNominati.h"
#include "model/DocumentoTalven.h"

namespace talven::editors {
namespace {

using test::apriSezione;
using test::nuovoDocumento;

// Each case pairs a list position with its caption and the code stored for it; position and code
// differ (position 8 stores 4, position 1 stores 18), so the list is not in code order.
TEST(Orizzonte, IconListPositionsStoreTheirCodes) {
    const auto& voci = iconeOrizzonte();
    struct Caso {
        size_t posizione;
        const char* testo;
        int codice;
    } casi[] = {{0, "Nessuna icona", 0},
                {1, "Accensione diurna 1", 18},
                {8, "Memoria storica", 4},
                {11, "Segnalazioni di cortesia", 30},
                {17, "Programmazione generale", 7},
                {25, "Allarme allagamento", 12},
                {26, "Tacitazione allarme", 9}};
    for (const Caso& c : casi) {
        EXPECT_STREQ(voci[c.posizione].italiano, c.testo);
        EXPECT_EQ(voci[c.posizione].codice, c.codice);
    }
    // Terminal 3 of the section is record 2 of the array, since the section counts terminals from
    // 1; the icon slots are one byte each from byte 16, so slot 32 is byte 16 + 31 and takes code
    // 12, the code of position 25.
    auto doc = nuovoDocumento(false);
    auto m = apriSezione(*doc, "orizzonte", {3});
    ASSERT_FALSE(impostaCampi(*m, {{"ordineIcone32", "Allarme allagamento"}}, false, nullptr));
    EXPECT_EQ(doc->terminaliOrizzonte[2].leggi8(16 + 31), 12);
}

TEST(Orizzonte, AnIconCodeTheListLacksOpensAsNoIconSaysWhichAndIsStoredAsZero) {
    auto doc = nuovoDocumento(false);
    auto& r = doc->terminaliOrizzonte[0];
    // Slots 5, 9 and 10 (bytes 16 + 4, 16 + 8, 16 + 9) get codes 10, 1 and 200, none of which has
    // an entry in the icon list.
    r.scrivi8(16 + 4, 10);
    r.scrivi8(16 + 8, 1);
    r.scrivi8(16 + 9, 200);
    auto m = apriSezione(*doc, "orizzonte", {1});
    EXPECT_EQ(m->testoCampo("ordineIcone5"), "Nessuna icona");
    // Each entry gives the slot counted from 1 and the stored code, and for codes 10 and 1 a
    // bracketed label; code 200 has none.
    EXPECT_EQ(m->testoCampo("iconeNonPreviste"), "5: 10 (--); 9: 1 (aiuto); 10: 200");
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(r.leggi8(16 + 4), 0);
    EXPECT_EQ(r.leggi8(16 + 8), 0);
    EXPECT_EQ(r.leggi8(16 + 9), 0);
    // Slot 1 keeps the code 18 the new document holds there, because the list knows that code.
    EXPECT_EQ(r.leggi8(16), 18) << "a known code stays";
    // Once the unknown codes are stored as 0, a reopened editor has nothing left to list.
    EXPECT_EQ(apriSezione(*doc, "orizzonte", {1})->testoCampo("iconeNonPreviste"), "nessuna");
}

TEST(Orizzonte, OkGivesEveryGroupAndKeepsTheOptionBitsNoBoxStandsFor) {
    auto doc = nuovoDocumento(false);
    // Record 31 is terminal 32; byte 12 holds the 32-bit group set and byte 8 the option bits.
    auto& r = doc->terminaliOrizzonte[31];
    r.scrivi32(12, 0);
    // Bits 0x44 and 0x8000 set here have no box in the editor and must come through OK unchanged.
    r.scrivi32(8, 0x44 | 0x8000);
    auto m = apriSezione(*doc, "orizzonte", {32});
    // With no group set, each of the 32 places shows '-'.
    EXPECT_EQ(m->testoCampo("gruppiTerminale"), std::string(32, '-'));
    // A non-empty result is the refusal, since the field only shows the groups.
    EXPECT_TRUE(impostaCampi(*m, {{"gruppiTerminale", "0"}}, false, nullptr)) << "read-only";
    ASSERT_FALSE(impostaCampi(*m, {{"luminositaContinua", "1"}, {"vocaleRitardiCortesia", "1"}},
                              false, nullptr));
    EXPECT_EQ(r.leggi32(12), 0xFFFFFFFFu);
    // The two ticked boxes add bits 0x1 and 0x4000 to the kept bits 0x44 | 0x8000.
    EXPECT_EQ(r.leggi32(8), 0x44u | 0x8000u | 0x1u | 0x4000u);
}

TEST(Orizzonte, FieldsOfTheRecord) {
    auto doc = nuovoDocumento(false);
    auto& r = doc->terminaliOrizzonte[1];
    auto m = apriSezione(*doc, "orizzonte", {2});
    EXPECT_EQ(m->testoCampo("nomiAttivazioni4").substr(0, 27), "Attivazione in modo NOTTE 1");
    ASSERT_FALSE(impostaCampi(*m,
                              {{"nomiAttivazioni6", "Notte fuori"},
                               {"gruppiAttivazioni6", "12"},
                               {"codiceProgrammazione", "9999"},
                               {"iconaAllarme", "16"},
                               {"iconaRapina", "2"},
                               {"lingua", "english"},
                               {"audio", "Spento"}},
                              false, nullptr));
    // The sixth name occupies 64 bytes from byte 392 and is padded with spaces: 11 characters plus
    // 53 spaces.
    EXPECT_EQ(r.testo(392, 64), "Notte fuori" + std::string(53, ' '));
    // Group sets of the activations are 32 bits each from byte 48, so the sixth is at 48 + 5 * 4;
    // "12" sets the bits of groups 1 and 2, 0x2 | 0x4.
    EXPECT_EQ(r.leggi32(48 + 20), 0x6u);
    EXPECT_EQ(r.leggi16(6), 9999);
    EXPECT_EQ(r.leggi8(456), 16);
    EXPECT_EQ(r.leggi8(461), 2);
    EXPECT_EQ(r.leggi8(468), 1);
    EXPECT_EQ(r.leggi8(2), 0);
    // A value of 81 for the temperature correction is refused, so impostaCampi returns an error.
    EXPECT_TRUE(impostaCampi(*m, {{"aggiungiTemperatura", "81"}}, false, nullptr));
}

TEST(Orizzonte, AudioOfAnyOtherValueIsAltoAndStoredAs2) {
    auto doc = nuovoDocumento(false);
    // Byte 2 holds the audio setting; 9 matches none of the buttons.
    doc->terminaliOrizzonte[0].scrivi8(2, 9);
    auto m = apriSezione(*doc, "orizzonte", {1});
    EXPECT_EQ(m->codiceMostrato("audio"), 2) << "the button shown";
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(doc->terminaliOrizzonte[0].leggi8(2), 2);
}

TEST(Orizzonte, OneTemperatureCorrectionClearsTheOther) {
    auto doc = nuovoDocumento(false);
    auto& r = doc->terminaliOrizzonte[0];
    r.scrivi8(5, 3);
    auto m = apriSezione(*doc, "orizzonte", {1});
    // The handler that clears the other correction runs on cambiato, not on impostaTesto alone, so
    // both calls are needed.
    m->impostaTesto("aggiungiTemperatura", "5");
    m->cambiato("aggiungiTemperatura");
    EXPECT_EQ(m->numero("sottraiTemperatura"), 0);
    ASSERT_FALSE(m->conferma());
    // Byte 4 holds the added correction and byte 5 the subtracted one; the 3 stored at byte 5 is
    // cleared on OK.
    EXPECT_EQ(r.leggi8(4), 5);
    EXPECT_EQ(r.leggi8(5), 0);
}

TEST(Orizzonte, KorvalTerminalsOnly) {
    const Sezione* s = trovaSezione("orizzonte");
    ASSERT_TRUE(s);
    // Pannello is {vestra, lite}: a full Korval panel offers terminals 1-32, a lite one 1-4, and a
    // Vestra panel has no such section.
    EXPECT_EQ(intervalloVoci(*s, {false, false}), "1-32");
    EXPECT_EQ(intervalloVoci(*s, {false, true}), "1-4");
    EXPECT_FALSE(s->delPannello({true, false}));
}

}  // namespace
}  // namespace talven::editors

// Manual, fast and direct activations: their fields on both panels, the pilot code tables as long
// as the panel's users, the list buttons on the editor's values until OK, and the read-only view
// of an input expansion.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "SezioniTestSupport.h"
#include "editors/pattern/CampiNominati.h"
#include "model/DocumentoTalven.h"

namespace talven::editors {
namespace {

using test::apriSezione;
using test::nuovoDocumento;
using test::premiRiga;
using test::righeDi;

// Both panels are checked through the same raw pointer, with only the base offset differing.
uint8_t* datiImmagine(DocumentoTalven& d, bool vestra) {
    return vestra ? d.progVestra.dati() : d.progKorval.dati();
}

// Manual activations take eight bytes from base: a byte, a little-endian 32-bit word, then three
// single bytes, matching the five fields set below.
TEST(AttivazioniManuali, TheEightBytesOnBothPanels) {
    for (bool vestra : {false, true}) {
        auto doc = nuovoDocumento(vestra);
        size_t base = vestra ? 112083 : 10391;
        uint8_t* img = datiImmagine(*doc, vestra);
        auto m = apriSezione(*doc, "manual-activations");
        EXPECT_EQ(m->numero("cortesia"), 1);
        // The timer field shows 32 characters, one per bit, so typing "1Z" selects the second and
        // the last character.
        EXPECT_EQ(m->testoCampo("timerSistema"), "0123456789ABCDEFGHILMNOPQRSTUVXZ");
        ASSERT_FALSE(impostaCampi(*m,
                                  {{"cortesia", "0"},
                                   {"timerSistema", "1Z"},
                                   {"timerUscite", "0"},
                                   {"noctavia", "1"},
                                   {"personalComputer", "0"}},
                                  false, nullptr));
        EXPECT_EQ(img[base], 0);
        // '1' sets bit 1 and 'Z' sets bit 31, giving 0x80000002 read little-endian from base + 1.
        EXPECT_EQ(leggiLE32(img + base + 1), 0x80000002u);
        EXPECT_EQ(img[base + 5], 0);
        EXPECT_EQ(img[base + 6], 1);
        EXPECT_EQ(img[base + 7], 0);
    }
}

// On Korval each of the 32 terminals has a 32-bit total sector set at 14972 + 4 * (terminal - 1).
// The partial sets start right after them at 15100, which is 14972 + 128.
TEST(AttivazioniVeloci, SectorSetsOfEachKorvalTerminal) {
    auto doc = nuovoDocumento(false);
    auto m = apriSezione(*doc, "fast-activations");
    ASSERT_EQ(righeDi(*m, "totale").size(), 32u);
    m->rispostaScelta("settoriTotale32", 0x3);
    m->rispostaScelta("settoriParziale1", 0x80000000);
    // The row shows one character per sector: with 0x3, the first two read "01" and the other 30
    // are dashes.
    EXPECT_EQ(righeDi(*m, "totale")[31], "Terminale nr.32\t01" + std::string(30, '-'));
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(doc->progKorval.leggi32(14972 + 31 * 4), 0x3u);
    EXPECT_EQ(doc->progKorval.leggi32(15100), 0x80000000u);

    // The second argument makes a lite document, whose list holds only 4 terminals.
    auto lite = nuovoDocumento(false, true);
    EXPECT_EQ(righeDi(*apriSezione(*lite, "fast-activations"), "parziale").size(), 4u);
}

TEST(AttivazioniDirette, EnabledPilotCodesOneBitPerUserOfThePanel) {
    for (bool vestra : {false, true}) {
        SCOPED_TRACE(vestra ? "Vestra" : "Korval");
        auto doc = nuovoDocumento(vestra);
        uint8_t* img = datiImmagine(*doc, vestra);
        // The enable table holds one bit per user, low bit first: 13 bytes for Korval's 100 users
        // and 250 bytes for Vestra's 2000.
        const size_t base = vestra ? 112844 : 10908;
        const size_t utenti = vestra ? 2000 : 100;
        // Korval's 13 bytes hold 104 bits: the four past user 100 belong to nobody here.
        if (!vestra) img[base + 12] = 0xA0;
        auto m = apriSezione(*doc, "direct-activations");
        auto righe = righeDi(*m, "codiciPilota");
        ASSERT_EQ(righe.size(), utenti);
        EXPECT_EQ(righe.back(), "Codice nr." + std::to_string(utenti) + "\tfunzionamento normale");
        // Row -1 applies the button to the whole list. Row 8 is code 9, which "Varia" turns back
        // off after all were enabled.
        ASSERT_TRUE(premiRiga(*m, "codiciPilota", "<<-- Abilita tutti", -1));
        ASSERT_TRUE(premiRiga(*m, "codiciPilota", "<<-- Varia", 8));
        EXPECT_EQ(righeDi(*m, "codiciPilota")[8], "Codice nr.9\tfunzionamento normale");
        EXPECT_EQ(righeDi(*m, "codiciPilota")[0], "Codice nr.1\tPILOTAGGIO DIRETTO ATTIVO");
        // No field exists past the panel's last user.
        EXPECT_FALSE(m->presente("codicePilota" + std::to_string(utenti + 1)));
        ASSERT_FALSE(m->conferma());
        EXPECT_EQ(img[base], 0xFF);
        // User 9 is bit 0 of the second byte, so clearing it leaves 0xFE.
        EXPECT_EQ(img[base + 1], 0xFE) << "user 9 turned over";
        if (vestra) {
            // 250 bytes cover 2000 bits exactly; base + 250 is past the table.
            EXPECT_EQ(img[base + 249], 0xFF);
            EXPECT_EQ(img[base + 250], 0) << "the next table is untouched";
        } else {
            // Enabling all sets only users 97 to 100, the low four bits, and keeps the 0xA0
            // written above.
            EXPECT_EQ(img[base + 12], 0xAF);
        }
        // Reopening reads back the stored table, and "Disabilita tutti" clears it.
        m = apriSezione(*doc, "direct-activations");
        ASSERT_TRUE(premiRiga(*m, "codiciPilota", "<<-- Disabilita tutti", -1));
        ASSERT_FALSE(m->conferma());
        EXPECT_EQ(img[base], 0);
    }
}

// On Vestra each pilot code has a 16-bit state output at 113158 + 2 * (code - 1). Code 2000 is at
// 113158 + 3998, and the table ends at 117158.
TEST(AttivazioniDirette, StateOutputOfEachPilotCode) {
    auto doc = nuovoDocumento(true);
    auto& v = doc->progVestra;
    auto m = apriSezione(*doc, "direct-activations");
    auto richiesta = m->richiestaScelta("uscitaCodice2000");
    ASSERT_TRUE(richiesta);
    // The chooser asks with the mask 0x8000, which the answer 0x8104 below also carries.
    EXPECT_EQ(richiesta->maschera, 0x8000u);
    m->rispostaScelta("uscitaCodice2000", 0x8104);
    EXPECT_EQ(righeDi(*m, "usciteCodici")[1999], "Out codice nr.2000\tUto/Utra 5 Out 2");
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(v.leggi16(113158 + 1999 * 2), 0x8104);
    EXPECT_EQ(v.leggi8(117158), 0) << "the byte after the table";

    m = apriSezione(*doc, "direct-activations");
    // The list button clears every code's output word.
    ASSERT_TRUE(premiRiga(*m, "usciteCodici", "Disattiva tutte -->>", -1));
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(v.leggi16(113158 + 1999 * 2), 0);
}

// Korval input pilot codes are one byte per input, limited to 0..100. A value out of range is
// refused with the range message and leaves the document equal to its copy.
TEST(AttivazioniDirette, KorvalPilotCodesAreUsersUpTo100InBytes) {
    auto doc = nuovoDocumento(false);
    auto& k = doc->progKorval;
    auto prima = std::make_unique<DocumentoTalven>(*doc);
    auto m = apriSezione(*doc, "direct-activations");
    auto errore = impostaCampi(*m, {{"codicePilotaIngresso1", "101"}}, false, nullptr);
    ASSERT_TRUE(errore);
    EXPECT_EQ(*errore, "codicePilotaIngresso1: Immettere un valore integer compreso tra 0 e 100.");
    EXPECT_TRUE(*doc == *prima);
    // The chooser offered for the same field has the same upper limit.
    EXPECT_EQ(m->richiestaScelta("codicePilotaIngresso1")->massimo, 100);

    m = apriSezione(*doc, "direct-activations");
    // One OK stores all three fields. Input pilot codes are bytes at 10921 + (input - 1), and
    // input pilot words are 16-bit at 10938 + 2 * (input - 1).
    ASSERT_FALSE(impostaCampi(*m,
                              {{"codicePilotaIngresso16", "100"},
                               {"inputPilotaIngresso3", "0x8203"},
                               {"codicePilotaIngresso2", "7"}},
                              false, nullptr));
    EXPECT_EQ(k.leggi8(10921 + 15), 100);
    // The byte table ends at 10936; 10937 sits between it and the word table at 10938.
    EXPECT_EQ(k.leggi8(10937), 0) << "the byte after the table";
    EXPECT_EQ(k.leggi16(10938 + 2 * 2), 0x8203);
    m = apriSezione(*doc, "direct-activations");
    auto codici = righeDi(*m, "codiciIngressi");
    ASSERT_EQ(codici.size(), 16u);
    // Code 0 reads as "non programmato", and a stored code reads as its number.
    EXPECT_EQ(codici[0], "Ingresso nr.1\tnon programmato");
    EXPECT_EQ(codici[1], "Ingresso nr.2\tcodice nr.7");
    EXPECT_EQ(righeDi(*m, "inputIngressi")[2], "Ingresso nr.3\tIbo 4 Input 3");
    // "Disabilita" on row 1 sets input 2's code back to 0.
    ASSERT_TRUE(premiRiga(*m, "codiciIngressi", "Disabilita", 1));
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(k.leggi8(10921 + 1), 0);

    // On Vestra the input pilot codes are 16-bit words at 113094 + 2 * (input - 1) and accept up
    // to 2000, so input 16 is at offset 30.
    auto v = nuovoDocumento(true);
    m = apriSezione(*v, "direct-activations");
    ASSERT_FALSE(impostaCampi(*m, {{"codicePilotaIngresso16", "2000"}}, false, nullptr));
    EXPECT_EQ(v->progVestra.leggi16(113094 + 30), 2000);
}

// An input expansion keeps pilot codes at 1434 + 2 * (input - 1) and pilot inputs at 1466 + 2 *
// (input - 1).
TEST(AttivazioniDirette, AnExpansionsPilotTablesAreShownNotChanged) {
    auto doc = nuovoDocumento(true);
    auto& e = doc->espansioniInputVestra[199];
    e.scrivi16(1434 + 2 * 4, 1500);
    e.scrivi16(1466 + 2 * 15, 0x0007);
    auto prima = std::make_unique<DocumentoTalven>(*doc);
    int segnato = 0;
    // Item 200 opens record index 199; the callback counts how often the document is marked
    // changed.
    auto m = apriSezione(*doc, "expansion-direct-activations", {200}, [&] { ++segnato; });
    EXPECT_EQ(righeDi(*m, "codiciIngressi")[4], "Ingresso nr.5\tcodice nr.1500");
    EXPECT_EQ(righeDi(*m, "inputIngressi")[15], "Ingresso nr.16\tKr input 7");
    // Setting a field on this view returns an error.
    EXPECT_TRUE(impostaCampi(*m, {{"codicePilotaIngresso5", "3"}}, false, nullptr));
    ASSERT_FALSE(m->conferma());
    // OK on the view neither marks the document nor changes it.
    EXPECT_EQ(segnato, 0);
    EXPECT_TRUE(*doc == *prima);
    // On a lite Korval the section lists expansions 1 to 2.
    EXPECT_EQ(intervalloVoci(*trovaSezione("expansion-direct-activations"), {false, true}), "1-2");
}

}  // namespace
}  // namespace talven::editors

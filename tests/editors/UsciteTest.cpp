// The output editors and summaries on real documents of both panels: where every field lives,
// the Korval-only fields and the inversion bits of outputs 3..6, the output-expansion function
// and its blink bit, the input list of an output-expansion output, Default and Copy, the summary
// rows and the limits of Korval lite.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "RecordingChannel.h"
#include "common/Bytes.h"
#include "editors/pattern/Righe.h"
#include "editors/security/ModelliUscite.h"

namespace talven::editors {
namespace {

using test::nuovoDocumento;

// Output 3 of the main board keeps a six-byte record at 10344 + 2*6: the function (16 bits), the
// activation time (16 bits), then the on and off blink bytes. Groups, AND flag, sirens and
// inversion live in separate tables indexed by output. The callback counts marks, and a single OK
// must give exactly one.
TEST(UscitaKV, StoresTheRecordAndTheKorvalFieldsBesideIt) {
    auto doc = nuovoDocumento(false);
    auto& k = doc->progKorval;
    // 0x81 is bits 0 and 7; after OK, output 3's bit 2 joins them, giving 0x85.
    k.scrivi8(15526, 0x81);  // bits of other editors
    int modificato = 0;
    auto m = apriUscitaKV(*doc, 3, [&] { ++modificato; });
    m->impostaCodice("funzionamento", 1);
    m->impostaTesto("tempoAttivazione", "65535");
    m->impostaTesto("tempoOnBlink", "7");
    m->impostaTesto("tempoOffBlink", "255");
    // Groups "1Z" come back as bits 1 and 31 of output 3's 32-bit word at 13456 + 4*2.
    m->impostaTesto("gruppiUscita", "1Z");
    m->impostaNumero("andGruppi", 1);
    m->impostaNumero("inversioneStato", 1);
    // Sirens 2 and 8 are bits 1 and 7 of output 3's byte at 15520 + 2: 0x02 | 0x80 = 0x82.
    m->impostaTesto("sireneUscita", "2,8");
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(modificato, 1);
    // The bytes are read straight from the document after conferma, so every field set above
    // reaches the image only through OK.
    const size_t r = 10344 + 2 * 6;
    EXPECT_EQ(k.leggi16(r), 1);
    EXPECT_EQ(k.leggi16(r + 2), 65535);
    EXPECT_EQ(k.leggi8(r + 4), 7);
    EXPECT_EQ(k.leggi8(r + 5), 255);
    EXPECT_EQ(k.leggi32(13456 + 8), (1u << 1) | (1u << 31));
    EXPECT_EQ(k.leggi8(13480 + 2), 1);
    EXPECT_EQ(k.leggi8(15520 + 2), 0x82);
    EXPECT_EQ(k.leggi8(15526), 0x85) << "bit 2 is output 3; the other bits kept";
    // Output 2's record sits six bytes lower: its function stays 0 and its activation time keeps
    // 120, the value a new document has there.
    EXPECT_EQ(k.leggi16(r - 6), 0) << "output 2 untouched";
    EXPECT_EQ(k.leggi16(r - 4), 120);
}

// 0x23 sets bits 0, 1 and 5. Output 2's inversion box is disabled and reads 0 even though bit 1 is
// set, and its OK leaves all three bits as they were.
TEST(UscitaKV, OutputsOneAndTwoHaveNoInversionAndLeaveTheOptionByteAlone) {
    auto doc = nuovoDocumento(false);
    doc->progKorval.scrivi8(15526, 0x23);  // output 6 inverted, bits 0 and 1 of other editors
    auto m = apriUscitaKV(*doc, 2, nullptr);
    EXPECT_FALSE(m->abilitato(m->campo("inversioneStato")));
    EXPECT_EQ(m->numero("inversioneStato"), 0) << "bit 1 is not this output's";
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(doc->progKorval.leggi8(15526), 0x23);
    // Output 6 reads bit 5 as set; clearing it gives 0x23 & ~0x20 = 0x03, with bits 0 and 1 kept.
    auto sei = apriUscitaKV(*doc, 6, nullptr);
    EXPECT_EQ(sei->numero("inversioneStato"), 1);
    sei->impostaNumero("inversioneStato", 0);
    ASSERT_FALSE(sei->conferma());
    EXPECT_EQ(doc->progKorval.leggi8(15526), 0x03);
}

// On Vestra the four Korval-only fields are disabled. Output 4's activation time lands at 111944 +
// 3*6 + 2, the same six-byte layout in another table.
TEST(UscitaKV, VestraHasNoGroupsInversionOrSirens) {
    auto doc = nuovoDocumento(true);
    auto m = apriUscitaKV(*doc, 4, nullptr);
    for (const char* k : {"gruppiUscita", "andGruppi", "inversioneStato", "sireneUscita"})
        EXPECT_FALSE(m->abilitato(m->campo(k))) << k;
    m->impostaTesto("tempoAttivazione", "9");
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(doc->progVestra.leggi16(111944 + 3 * 6 + 2), 9);
    // Every byte the editor declares in impronta lies inside the 36 bytes of the six Vestra
    // records, so it claims nothing from the group, siren or inversion tables.
    for (const auto& [dove, bits] : m->impronta())
        EXPECT_TRUE(dove.first == Area::ProgVestra && dove.second >= 111944 &&
                    dove.second < 111944 + 36)
            << dove.second;
}

// Output 4 of input expansion 2 (index 1). The expansion stores each field as a column over its
// six outputs, so output 4 is index 3 in every column: 1328 + 2*3 for the function, 1352 + 3 for
// the on-blink byte, and 1504 + 4*3 for the groups word.
TEST(UscitaIbra, ColumnsOfTheExpansionOnBothPanels) {
    for (bool vestra : {false, true}) {
        SCOPED_TRACE(vestra ? "Vestra" : "Korval");
        auto doc = nuovoDocumento(vestra);
        auto m = apriUscitaIbra(*doc, 2, 4, nullptr);
        m->impostaCodice("funzionamento", 2);
        m->impostaTesto("tempoAttivazione", "300");
        m->impostaTesto("tempoOnBlink", "3");
        m->impostaTesto("tempoOffBlink", "4");
        if (!vestra) {
            m->impostaTesto("gruppiUscita", "A");
            m->impostaNumero("andGruppi", 1);
        }
        ASSERT_FALSE(m->conferma());
        std::span<const uint8_t> b =
            vestra ? std::span<const uint8_t>(doc->espansioniInputVestra[1].byte)
                   : std::span<const uint8_t>(doc->espansioniInputKorval[1].byte);
        EXPECT_EQ(leggiLE16(&b[1328 + 6]), 2);
        EXPECT_EQ(leggiLE16(&b[1340 + 6]), 300);
        EXPECT_EQ(b[1352 + 3], 3);
        EXPECT_EQ(b[1358 + 3], 4);
        // Group "A" lands as bit 10 of the word. On Vestra the groups and AND columns stay 0,
        // since neither field is set there.
        EXPECT_EQ(leggiLE32(&b[1504 + 12]), vestra ? 0u : 1u << 10);
        EXPECT_EQ(b[1528 + 3], vestra ? 0 : 1);
    }
}

// Output 5 of the first output expansion keeps its function word at offset 8 = 2*4. "segnale
// sinottico" with blink gives 0x8000 | 19: bit 15 carries the blink and the low bits carry the
// list position plus one.
TEST(UscitaUtra, FunctionCodeIsTheListPositionPlusOneWithTheBlinkBit) {
    auto doc = nuovoDocumento(false);
    auto& e = doc->espansioniOutputKorval[0];
    auto m = apriUscitaUtra(*doc, 1, 5, nullptr);
    EXPECT_EQ(m->testoCampo("funzione"), "allarme linea");
    m->impostaTesto("funzione", "segnale sinottico");
    m->impostaNumero("intermittente", 1);
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(e.leggi16(8), 0x8000 | 19);

    // A stored code no entry has (0, or past the list) shows no selection and is kept.
    for (uint16_t ignoto : {uint16_t(0x8000), uint16_t(25)}) {
        e.scrivi16(8, ignoto);
        auto n = apriUscitaUtra(*doc, 1, 5, nullptr);
        EXPECT_FALSE(n->codice("funzione").has_value()) << ignoto;
        EXPECT_EQ(n->testoCampo("funzione"), "");
        // intermittente is set opposite to the stored bit 15. 0x8000 becomes 0, and 25 becomes 25
        // | 0x8000 = 0x8019, so the expected word is the stored one with only bit 15 flipped.
        n->impostaNumero("intermittente", (ignoto & 0x8000) ? 0 : 1);
        ASSERT_FALSE(n->conferma());
        EXPECT_EQ(e.leggi16(8), ignoto ^ 0x8000) << "only the blink bit moved";
    }
}

// Output 16 of expansion 3. Each column covers 16 outputs, so index 15 sits at 2*15 = 30 in the
// 16-bit columns (function at 0, time at 32, delays at 418 and 450). It sits at 15 in the byte
// columns (64, 80) and at 4*15 = 60 in the groups column at 352.
TEST(UscitaUtra, FieldsAtTheirOffsetsAndTheDelaysOnKorvalOnly) {
    for (bool vestra : {false, true}) {
        SCOPED_TRACE(vestra ? "Vestra" : "Korval");
        auto doc = nuovoDocumento(vestra);
        auto m = apriUscitaUtra(*doc, 3, 16, nullptr);
        m->impostaTesto("tempoAttivazione", "1000");
        m->impostaTesto("tempoOnBlink", "11");
        m->impostaTesto("tempoOffBlink", "12");
        // Group "0" is bit 0, read back below as 1.
        m->impostaTesto("gruppiUscita", "0");
        EXPECT_EQ(m->abilitato(m->campo("ritardoAttivazione")), !vestra);
        if (!vestra) {
            m->impostaTesto("ritardoAttivazione", "13");
            m->impostaTesto("ritardoDisattivazione", "14");
        }
        ASSERT_FALSE(m->conferma());
        const auto& b = vestra ? doc->espansioniOutputVestra[2] : doc->espansioniOutputKorval[2];
        EXPECT_EQ(b.leggi16(30), 18) << "output 16 of a new document: ripetizione di bus";
        EXPECT_EQ(b.leggi16(32 + 30), 1000);
        EXPECT_EQ(b.leggi8(64 + 15), 11);
        EXPECT_EQ(b.leggi8(80 + 15), 12);
        EXPECT_EQ(b.leggi32(352 + 60), 1u);
        // On Vestra the delay fields are disabled, and both delay columns stay 0.
        EXPECT_EQ(b.leggi16(418 + 30), vestra ? 0 : 13);
        EXPECT_EQ(b.leggi16(450 + 30), vestra ? 0 : 14);
    }
}

TEST(UscitaUtra, InputListRowsAreFieldsStoredWithOk) {
    auto doc = nuovoDocumento(false);
    auto& e = doc->espansioniOutputKorval[1];
    // Each output owns eight 16-bit input slots from offset 96, 16 bytes per output. Output 3's
    // slots therefore begin at 96 + 16*2, and list row 1 is the slot at +2.
    const size_t inputs = 96 + 16 * 2;  // output 3
    e.scrivi16(inputs + 2, 0x8203);
    e.scrivi16(inputs + 4, 5);
    int modificato = 0;
    auto m = apriUscitaUtra(*doc, 2, 3, [&] { ++modificato; });
    const DefRighe& r = *defRighe(m->campo("inputsAbbinati"));
    // Rows are shown one-based: row index 1 is "2", its stored 0x8203 showing as an
    // input-expansion input and 5 as a board input.
    EXPECT_EQ(r.riga(*m, 1), "2\tIbo 4 Input 3");
    EXPECT_EQ(r.riga(*m, 2), "3\tKr input 5");
    // "Programma" opens the input chooser of the row's field.
    EXPECT_TRUE(r.azioni[0].sceglie);
    auto richiesta = m->richiestaScelta(r.campi[1]);
    ASSERT_TRUE(richiesta);
    EXPECT_EQ(richiesta->tipo, "input");
    EXPECT_EQ(richiesta->valore, 0x8203u);
    EXPECT_EQ(richiesta->maschera, 0x801Fu);
    // Answering for field 7, the eighth row, writes 0x8001 into the last slot, inputs + 14, once
    // OK is given.
    m->rispostaScelta(r.campi[7], 0x8001);
    test::RecordingChannel canale;
    EXPECT_TRUE(r.azioni[1].esegui(*m, 1, canale));  // "Default": the row is cleared
    EXPECT_EQ(r.riga(*m, 1), "2\tassente");
    EXPECT_EQ(e.leggi16(inputs + 2), 0x8203) << "the image waits for OK";
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(modificato, 1);
    EXPECT_EQ(e.leggi16(inputs + 2), 0);
    EXPECT_EQ(e.leggi16(inputs + 4), 5);
    EXPECT_EQ(e.leggi16(inputs + 14), 0x8001);
    // inputs - 2 is output 2's eighth slot, so the writes stay within output 3's sixteen bytes.
    EXPECT_EQ(e.leggi16(inputs - 2), 0) << "output 2's last input untouched";

    // "Default tutto" asks first (the list's confirmation) and clears the eight rows, whichever
    // row is selected.
    auto n = apriUscitaUtra(*doc, 2, 3, nullptr);
    const AzioneRighe& tutto = defRighe(n->campo("inputsAbbinati"))->azioni[2];
    EXPECT_EQ(tutto.conferma, "Richiesto annullamento totale abbinamento inputs. Proseguo?");
    // With row 2 selected, "Default tutto" still clears all eight slots of output 3.
    EXPECT_TRUE(tutto.esegui(*n, 2, canale));
    ASSERT_FALSE(n->conferma());
    for (int i = 0; i < 8; ++i) EXPECT_EQ(e.leggi16(inputs + 2 * i), 0) << i;
}

// Output 2's function 1 with a nonzero groups word shows "abbinato a gruppi". Output 3's function
// 2 shows bus repetition with no groups, although its word is 1.
TEST(RiassuntoUscite, MainBoardRowsDefaultsAndTheFourthOutput) {
    auto doc = nuovoDocumento(false);
    auto& k = doc->progKorval;
    k.scrivi16(10344 + 6, 1);   // output 2 intermittent
    k.scrivi32(13456 + 4, 1);   // with groups
    k.scrivi16(10344 + 12, 2);  // output 3 bus repetition
    k.scrivi32(13456 + 8, 1);   // groups do not show for it
    doc->annotazioni.noteUsciteKorval[1] = "Sirena \xE8 esterna";
    test::RecordingChannel canale;
    int modificato = 0;
    auto r = apriRiassuntoUsciteKV(*doc, canale, [&] { ++modificato; });
    EXPECT_EQ(r->numeroVoci(), 6);
    EXPECT_FALSE(r->config().conCopia);
    // The note's byte 0xE8 reaches the row as the UTF-8 pair 0xC3 0xA8.
    EXPECT_EQ(r->riga(1), "2\toutput intermittente  abbinato a gruppi\tSirena \xC3\xA8 esterna");
    EXPECT_EQ(r->riga(2), "3\toutput ad uso ripetizione di bus\tNessuna annotazione");
    EXPECT_EQ(r->riga(0), "1\toutput normale\tNessuna annotazione");

    // -1 means no row is selected: programma returns false and sends its message on the channel.
    EXPECT_FALSE(r->programma(-1));
    EXPECT_EQ(canale.messaggi.back().testo, "Nessun output é stato selezionato");
    // Output 4 (index 3) is moved off its defaults so ripristina(3) can be seen. Its activation
    // time returns to 0, not the 120 other outputs get, and its AND byte to 0.
    k.scrivi16(10344 + 3 * 6 + 2, 77);
    k.scrivi8(13480 + 3, 0xFF);
    ASSERT_TRUE(r->ripristina(3));
    EXPECT_EQ(k.leggi16(10344 + 3 * 6 + 2), 0) << "output 4 defaults to 0 seconds";
    EXPECT_EQ(k.leggi8(13480 + 3), 0);
    // The queued answer true lets ripristinaTutto's question proceed. Output 2 then returns to
    // function 0 with no groups and a time of 120.
    canale.risposte = {true};
    ASSERT_TRUE(r->ripristinaTutto());
    EXPECT_EQ(canale.domande.back().testo,
              "Richiesta reinizializzazione totale outputs. Proseguo?");
    EXPECT_EQ(k.leggi16(10344 + 6), 0);
    EXPECT_EQ(k.leggi32(13456 + 4), 0u);
    EXPECT_EQ(k.leggi16(10344 + 6 + 2), 120);
    // Only the two restores succeed, and the counter ends at 2.
    EXPECT_EQ(modificato, 2);

    auto vestra = nuovoDocumento(true);
    auto rv = apriRiassuntoUsciteKV(*vestra, canale, nullptr);
    // A Vestra row has two columns only.
    EXPECT_EQ(rv->riga(3), "4\toutput normale") << "no groups and no annotation on Vestra";
}

TEST(RiassuntoUscite, InputExpansionDefaultsByPanel) {
    for (bool vestra : {false, true}) {
        auto doc = nuovoDocumento(vestra);
        test::RecordingChannel canale;
        auto r = apriRiassuntoUsciteIbra(*doc, 3, canale, nullptr);
        std::span<uint8_t> b = vestra ? std::span<uint8_t>(doc->espansioniInputVestra[2].byte)
                                      : std::span<uint8_t>(doc->espansioniInputKorval[2].byte);
        // Every function of input expansion 3 is set to 1 first. ripristinaTutto then lays 0 on
        // each Korval output, while Vestra's output 6 (offset 1328 + 10) returns to 2.
        for (int i = 0; i < 6; ++i) scriviLE16(&b[1328 + 2 * i], 1);
        canale.risposte = {true};
        ASSERT_TRUE(r->ripristinaTutto());
        EXPECT_EQ(leggiLE16(&b[1328 + 10]), vestra ? 2 : 0) << "Vestra output 6: bus repetition";
        EXPECT_EQ(leggiLE16(&b[1328 + 8]), 0);
        EXPECT_EQ(r->riga(5), vestra ? "6\toutput ad uso ripetizione di bus"
                                     : "6\toutput normale\tNessuna annotazione");
    }
}

TEST(RiassuntoUscite, OutputExpansionDefaultCopyAndRows) {
    auto doc = nuovoDocumento(false);
    auto& e = doc->espansioniOutputKorval[1];
    // Output-expansion notes run sixteen per expansion, so output 3 of expansion 2 is index 16 +
    // 2.
    doc->annotazioni.noteUsciteEspansioniOutput[16 + 2] = "Luci";
    test::RecordingChannel canale;
    auto r = apriRiassuntoUsciteUtra(*doc, 2, canale, nullptr);
    EXPECT_EQ(r->numeroVoci(), 16);
    EXPECT_EQ(r->riga(2), "3\tallarme linea\tLuci");
    EXPECT_EQ(r->riga(15), "16\tripetizione di bus\tNessuna annotazione");

    // Output 3 made unlike the defaults in every field, then copied onto output 9.
    e.scrivi16(4, 0x8000 | 10);
    e.scrivi16(32 + 4, 5);
    e.scrivi8(64 + 2, 6);
    e.scrivi8(80 + 2, 7);
    for (int k = 0; k < 8; ++k) e.scrivi16(96 + 32 + 2 * k, uint16_t(k + 1));
    e.scrivi32(352 + 8, 0xF0);
    e.scrivi16(418 + 4, 8);
    e.scrivi16(450 + 4, 9);
    // The copy moves every column to output 9's place: 2*8 = 16 in the 16-bit columns, 8 in the
    // byte columns, 96 + 16*8 for the inputs and 352 + 4*8 for groups. Code 10 with blink shows as
    // "qualsiasi allarme".
    ASSERT_TRUE(r->copia(3, 8));
    EXPECT_EQ(r->riga(8), "9\tqualsiasi allarme\tNessuna annotazione");
    EXPECT_EQ(e.leggi16(16), 0x8000 | 10);
    EXPECT_EQ(e.leggi16(32 + 16), 5);
    EXPECT_EQ(e.leggi8(64 + 8), 6);
    EXPECT_EQ(e.leggi8(80 + 8), 7);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(e.leggi16(96 + 128 + 2 * k), k + 1);
    EXPECT_EQ(e.leggi32(352 + 32), 0xF0u);
    EXPECT_EQ(e.leggi16(418 + 16), 8);
    EXPECT_EQ(e.leggi16(450 + 16), 9);

    // Default lays every field back; output 16 returns to bus repetition.
    ASSERT_TRUE(r->ripristina(8));
    // ripristina(8) puts output 9 back to function 1, time 120, empty input slots and zero delays.
    EXPECT_EQ(e.leggi16(16), 1);
    EXPECT_EQ(e.leggi16(32 + 16), 120);
    EXPECT_EQ(e.leggi16(96 + 128), 0);
    EXPECT_EQ(e.leggi16(418 + 16), 0);
    // Output 16's function is set to 3 so that ripristina(15) can be seen restoring 18, the
    // bus-repetition code, while output 3 at offset 4 keeps what was set.
    e.scrivi16(30, 3);
    ASSERT_TRUE(r->ripristina(15));
    EXPECT_EQ(e.leggi16(30), 18);
    EXPECT_EQ(e.leggi16(4), 0x8000 | 10) << "other outputs untouched";
}

// Korval lite opens output expansions 1 and 2 only. Expansion 3 throws std::out_of_range for the
// editors and the summary, and main-board output 7 throws past the six outputs. Full Korval opens
// expansion 16, and Vestra goes up to 256.
TEST(Uscite, KorvalLiteTakesTwoExpansionsOfEachKind) {
    auto lite = nuovoDocumento(false, true);
    EXPECT_NO_THROW(apriUscitaUtra(*lite, 2, 16, nullptr));
    EXPECT_THROW(apriUscitaUtra(*lite, 3, 1, nullptr), std::out_of_range);
    EXPECT_THROW(apriUscitaIbra(*lite, 3, 1, nullptr), std::out_of_range);
    test::RecordingChannel canale;
    EXPECT_THROW(apriRiassuntoUsciteUtra(*lite, 3, canale, nullptr), std::out_of_range);
    EXPECT_THROW(apriUscitaKV(*lite, 7, nullptr), std::out_of_range);
    auto korval = nuovoDocumento(false);
    EXPECT_NO_THROW(apriUscitaUtra(*korval, 16, 1, nullptr));
    auto vestra = nuovoDocumento(true);
    EXPECT_NO_THROW(apriUscitaUtra(*vestra, 256, 1, nullptr));
    EXPECT_THROW(apriUscitaUtra(*vestra, 257, 1, nullptr), std::out_of_range);
}

}  // namespace
}  // namespace talven::editors

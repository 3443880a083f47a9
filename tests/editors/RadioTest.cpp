// The radio functions of a Korval panel and of an Ibo expansion: the two blocks one editor
// writes, the three-state radio code positions, the option bytes rebuilt from their boxes.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "editors/Sezioni.h"
#include "editors/pattern/CampiNominati.h"
#include "editors/security/Radio.h"

namespace talven::editors {
namespace {

using test::nuovoDocumento;

// These are the options byte, a second output word and the word holding the radio code positions,
// as this test reads and writes them.
constexpr uint32_t kOpzioni = 12582, kOutTx = 12584, kCodice = 12586;

TEST(Radio, OneEditorWritesTheMainImageAndTheVolanBlock) {
    auto doc = nuovoDocumento(false);
    // 0xF2 loads as transmitter on (the test reads 1) and Volan off (the test reads 0).
    doc->progKorval.scrivi8(kOpzioni, 0xF2);
    // Bits 0 and 15 load as sirens "1,16". Writing "2,3" stores bits 1 and 2, which gives 0x0006.
    doc->radioVolan.scrivi16(12800, 0x8001);
    int segnato = 0;
    auto m = apriRadio(*doc, [&] { ++segnato; });
    EXPECT_EQ(m->numero("trasmettitoreAttivo"), 1);
    EXPECT_EQ(m->numero("volanAttivo"), 0);
    EXPECT_EQ(m->testoCampo("sireneSorvegliate"), "1,16");
    m->impostaNumero("volanAttivo", 1);
    m->impostaTesto("sireneSorvegliate", "2,3");
    m->rispostaScelta("outCodiciFalsi2", 0x2105);  // expansion 6, output 2 (panel form)
    m->rispostaScelta("outVariazioneStato4", 0x8203);
    // A false result means OK was accepted. The callback is expected to run once.
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(segnato, 1);
    // The low bits 0x02 of 0xF2 stay, and the Volan box now adds 0x08, giving 0x0A.
    EXPECT_EQ(doc->progKorval.leggi8(kOpzioni), 0x0A) << "bits 4..7 are written as 0";
    EXPECT_EQ(doc->radioVolan.leggi16(12800), 0x0006);
    EXPECT_EQ(doc->progKorval.leggi16(12590), 0x2105);
    EXPECT_EQ(doc->progKorval.leggi16(13410), 0x8203);
    // A fresh editor shows the stored reference in the "Ibo n Out m" form.
    EXPECT_EQ(apriRadio(*doc, {})->testoCampo("outCodiciFalsi2"), "Ibo 6 Out 2");
}

TEST(Radio, CodePositionsAreTwoBitsEachAndKeepBitsZeroToFive) {
    struct Caso {
        uint16_t stored;
        const char* mostrati;  // positions 1..5 as loaded
    } casi[] = {
        {0xFFFF, "+++++"},
        {0x0000, "-----"},
        {0x8000 | 0x0C00 | 0x0040, "0-+--"},
        {0x1000, "-----"},  // position 2 holds "01": shown as "-"
    };
    for (const Caso& c : casi) {
        auto doc = nuovoDocumento(false);
        doc->progKorval.scrivi16(kCodice, c.stored);
        auto m = apriRadio(*doc, {});
        std::string mostrati;
        for (int k = 1; k <= 5; ++k) mostrati += m->testoCampo("codiceRadio" + std::to_string(k));
        EXPECT_EQ(mostrati, c.mostrati) << std::hex << c.stored;
    }
    // Every position set to "-" on 0xFFFF leaves bits 0..5; "01" is written back as "00".
    auto doc = nuovoDocumento(false);
    doc->progKorval.scrivi16(kCodice, 0xFFFF);
    auto m = apriRadio(*doc, {});
    for (int k = 1; k <= 5; ++k) m->impostaTesto("codiceRadio" + std::to_string(k), "-");
    ASSERT_FALSE(m->conferma());
    // Every pair is written as "00", so only the low six bits of 0xFFFF remain.
    EXPECT_EQ(doc->progKorval.leggi16(kCodice), 0x003F);
    doc->progKorval.scrivi16(kCodice, 0x1000 | 0x0021);
    // OK without edits still rewrites position 2's "01" as "00": 0x1021 becomes 0x0021.
    ASSERT_FALSE(apriRadio(*doc, {})->conferma());
    EXPECT_EQ(doc->progKorval.leggi16(kCodice), 0x0021);
    auto n = apriRadio(*doc, {});
    n->impostaTesto("codiceRadio3", "0");
    ASSERT_FALSE(n->conferma());
    // A "0" at position 3 sets pair bits 11-10 to "10", adding 0x0800 to 0x0021.
    EXPECT_EQ(doc->progKorval.leggi16(kCodice), 0x0821);
}

TEST(Radio, ExpansionEditorWorksOnTheChosenExpansion) {
    auto doc = nuovoDocumento(false);
    // Expansion 3 is index 2 of the array that `apriRadioIbo` is opened on.
    auto& ibo = doc->espansioniInputKorval[2];
    ibo.scrivi8(1498, 0xFD);
    auto m = apriRadioIbo(*doc, 3, {});
    EXPECT_EQ(m->testoCampo("outTx"), "assente");
    // The chooser for this field is asked with mask 0x2000.
    EXPECT_EQ(m->richiestaScelta("outTx")->maschera, 0x2000u);
    m->rispostaScelta("outTx", 0x2005);
    m->impostaTesto("codiceRadio1", "+");
    m->impostaNumero("ricevitoreAttivo", 0);
    ASSERT_FALSE(m->conferma());
    // 0xFD keeps its low bits 0x05. Switching the receiver off clears bit 0, giving 0x04.
    EXPECT_EQ(ibo.leggi8(1498), 0x04) << "bits 3..7 are written as 0";
    EXPECT_EQ(ibo.leggi8(1499), 0x05);
    // "+" at position 1 sets bits 15 and 14, using the same position layout as the panel's code
    // word.
    EXPECT_EQ(ibo.leggi16(1500), 0xC000);
    EXPECT_EQ(apriRadioIbo(*doc, 3, {})->testoCampo("outTx"), "Ibo/Ibra 13");
    EXPECT_EQ(doc->espansioniInputKorval[1].leggi8(1499), 0) << "another expansion untouched";
}

TEST(Radio, SectionsExistOnKorvalOnlyAndFollowTheLiteLimits) {
    const Sezione* esp = trovaSezione("expansion-radio");
    ASSERT_TRUE(esp);
    // A Pannello is {vestra, lite}. On a lite Korval the expansion radio section offers items 1 to
    // 2, and Vestra has neither section.
    EXPECT_EQ(intervalloVoci(*esp, {false, true}), "1-2");
    EXPECT_FALSE(esp->delPannello({true, false}));
    EXPECT_FALSE(trovaSezione("radio")->delPannello({true, false}));
}

}  // namespace
}  // namespace talven::editors

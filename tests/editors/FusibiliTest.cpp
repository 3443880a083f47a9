// The fuse editors: the main board stores the SR/SRA fuse before the detectors' fuse although
// it shows the detectors first; an expansion has two fuses and may drive its own outputs; the
// display word is rewritten.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "editors/security/Fusibili.h"

namespace talven::editors {
namespace {

using test::nuovoDocumento;

// Runs the same checks for both panels, with only the base offset differing. The display word
// starts as 0xFFFE, so its bit 0, the flag, reads 0. After OK the word must be exactly 1, with the
// other bits cleared.
TEST(Fusibili, MainBoardOutputsInStoredOrderAndTheDisplayWordRewritten) {
    for (bool vestra : {false, true}) {
        SCOPED_TRACE(vestra ? "Vestra" : "Korval");
        auto doc = nuovoDocumento(vestra);
        const size_t base = vestra ? 112124 : 10432;
        auto scrivi16 = [&](size_t o, uint16_t v) {
            vestra ? doc->progVestra.scrivi16(o, v) : doc->progKorval.scrivi16(o, v);
        };
        auto leggi16 = [&](size_t o) {
            return vestra ? doc->progVestra.leggi16(o) : doc->progKorval.leggi16(o);
        };
        scrivi16(base + 16, 0xFFFE);
        auto m = apriFusibili(*doc, 0, nullptr);
        // The boxes as shown, detectors before SR/SRA.
        std::vector<std::string> riquadri;
        // Collects the box titles in field order, keeping one entry for each run of equal titles.
        for (const DefCampo& c : m->definizione().campi)
            if (!c.riquadro.empty() && (riquadri.empty() || riquadri.back() != c.riquadro))
                riquadri.push_back(c.riquadro);
        EXPECT_EQ(riquadri, (std::vector<std::string>{"Fusibile batterie", "Fusibile rilevatori",
                                                      "Fusibile SR/SRA", "Fusibile RS485"}));
        const char* chiavi[] = {"out1Batterie",   "out2Batterie",   "out1SrSra", "out2SrSra",
                                "out1Rilevatori", "out2Rilevatori", "out1Rs485", "out2Rs485"};
        // Values 1 to 8 go to the keys in stored order. Reading words base+0 to base+14 then
        // proves that SR/SRA is stored before the detectors, although the boxes show it after
        // them.
        for (int k = 0; k < 8; ++k) m->rispostaScelta(chiavi[k], uint16_t(k + 1));
        EXPECT_EQ(m->numero("displayStatoFusibili"), 0);
        m->impostaNumero("displayStatoFusibili", 1);
        ASSERT_FALSE(m->conferma());
        for (int k = 0; k < 8; ++k) EXPECT_EQ(leggi16(base + 2 * size_t(k)), k + 1) << chiavi[k];
        EXPECT_EQ(leggi16(base + 16), 1) << "the word holds the flag alone";
    }
}

// Expansion 5 is element 4 of espansioniInputKorval. It has no SR/SRA or RS485 fields, and its
// chooser uses the mask 0xA03F.
TEST(Fusibili, ExpansionHasTwoFusesAndItsOwnOutputs) {
    auto doc = nuovoDocumento(false);
    auto& e = doc->espansioniInputKorval[4];
    auto m = apriFusibili(*doc, 5, nullptr);
    EXPECT_FALSE(m->presente("out1SrSra"));
    EXPECT_FALSE(m->presente("out1Rs485"));
    EXPECT_EQ(m->richiestaScelta("out1Batterie")->maschera, 0xA03Fu);
    m->rispostaScelta("out1Batterie", 0x2005);
    m->rispostaScelta("out2Batterie", 0x0002);
    m->rispostaScelta("out1Rilevatori", 0x8001);
    m->rispostaScelta("out2Rilevatori", 0x0004);
    ASSERT_FALSE(m->conferma());
    // The stored word 0x2005 is shown as "Ibo/Ibra 13".
    EXPECT_EQ(m->testoCampo("out1Batterie"), "Ibo/Ibra 13");
    EXPECT_EQ(e.leggi16(1402), 0x2005);
    EXPECT_EQ(e.leggi16(1404), 0x0002);
    EXPECT_EQ(e.leggi16(1406), 0x8001);
    EXPECT_EQ(e.leggi16(1408), 0x0004);
    // The word after the four outputs is 1 on a new expansion.
    EXPECT_EQ(e.leggi16(1410), 1) << "a new expansion shows the fuse states";
}

}  // namespace
}  // namespace talven::editors

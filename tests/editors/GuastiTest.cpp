// The peripheral fault editor: panel outputs of each box and their flag words, rewritten from
// their three boxes.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "editors/security/Guasti.h"

namespace talven::editors {
namespace {

using test::nuovoDocumento;

// Opens the peripheral fault editor on each panel, answers its ten panel-output choices, sets the
// three flags of each of four boxes and confirms. The image must then hold the outputs in ten
// 16-bit slots from the panel's base and one flag word per box at base + 20, 22, 24 and 26. The
// preset word at base + 22 shows that conferma rebuilds each flag word from the three boxes alone.
TEST(Guasti, OutputsAndFlagWordsOfEachBox) {
    for (bool vestra : {false, true}) {
        SCOPED_TRACE(vestra ? "Vestra" : "Korval");
        auto doc = nuovoDocumento(vestra);
        const size_t base = vestra ? 112096 : 10404;
        auto leggi16 = [&](size_t o) {
            return vestra ? doc->progVestra.leggi16(o) : doc->progKorval.leggi16(o);
        };
        // 0xFF07 in the utra flag word: its three low bits read as ticked boxes, and its high byte
        // must be dropped.
        if (vestra)
            doc->progVestra.scrivi16(base + 22, 0xFF07);
        else
            doc->progKorval.scrivi16(base + 22, 0xFF07);
        auto m = apriGuasti(*doc, nullptr);
        EXPECT_EQ(m->richiestaScelta("ibraOut1")->tipo, "outputPanel");
        // The output mask differs by panel: 0xF03F on Korval and 0xA03F on Vestra.
        EXPECT_EQ(m->richiestaScelta("ibraOut1")->maschera, vestra ? 0xA03Fu : 0xF03Fu)
            << "a Vestra has no Arc modules and no sirens";
        struct Caso {
            const char* chiave;
            uint16_t valore;
            size_t offset;
        } uscite[] = {
            {"terminaliTamper1", 0x0001, 0},  {"terminaliTamper2", 0x0002, 2},
            {"ibraOut1", 0x2103, 4},          {"ibraOut2", 0x0004, 6},
            {"utraOut1", 0x8F0F, 8},          {"utraOut2", 0x0008, 10},
            {"terminaliOut1", 0x0010, 12},    {"terminaliOut2", 0x0020, 14},
            {"comunicatoreOut1", 0x0011, 16}, {"comunicatoreOut2", 0x0012, 18},
        };
        for (const Caso& c : uscite) m->rispostaScelta(c.chiave, c.valore);
        // utraContinuaUtilizzo is read from bit 2 of the preset 0xFF07.
        EXPECT_EQ(m->numero("utraContinuaUtilizzo"), 1);
        // Each box's three flags set to a pattern of its own.
        struct Flag {
            const char* box;
            int bits;
        } flags[] = {{"ibra", 1}, {"utra", 6}, {"terminali", 2}, {"comunicatore", 4}};
        // Bit 0 is AllarmeGuasto, bit 1 AllarmeGuastoContinuo and bit 2 ContinuaUtilizzo; for
        // example utra's 6 gives 0, 1, 1.
        for (const Flag& f : flags) {
            m->impostaNumero(std::string(f.box) + "AllarmeGuasto", f.bits & 1);
            m->impostaNumero(std::string(f.box) + "AllarmeGuastoContinuo", (f.bits >> 1) & 1);
            m->impostaNumero(std::string(f.box) + "ContinuaUtilizzo", (f.bits >> 2) & 1);
        }
        ASSERT_FALSE(m->conferma());
        for (const Caso& c : uscite) EXPECT_EQ(leggi16(base + c.offset), c.valore) << c.chiave;
        EXPECT_EQ(leggi16(base + 20), 0x0001);
        // 6 is utra's pattern; the 0xFF00 from the preset is gone.
        EXPECT_EQ(leggi16(base + 22), 0x0006) << "bits beyond the three boxes become 0";
        EXPECT_EQ(leggi16(base + 24), 0x0002);
        EXPECT_EQ(leggi16(base + 26), 0x0004);
    }
}

}  // namespace
}  // namespace talven::editors

// The two home-automation options: their bits, the other bits kept, and OK marking the document
// modified so that a change is saved.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "editors/automation/VarieDomotica.h"

namespace talven::editors {
namespace {

TEST(VarieDomotica, TwoBitsOfTheOptionByte) {
    struct Caso {
        uint8_t prima;
        bool usciteMostrate, iboMostrata;
        bool uscite, ibo;
        uint8_t dopo;
    } casi[] = {{0x21, true, true, false, false, 0x00}, {0x02, false, false, true, true, 0x23}};
    for (const Caso& c : casi) {
        auto doc = test::nuovoDocumento(false);
        doc->progKorval.scrivi8(10399, c.prima);
        int segnato = 0;
        auto m = apriVarieDomotica(*doc, [&] { ++segnato; });
        EXPECT_EQ(m->numero("disattivaUsciteComandate"), c.usciteMostrate);
        EXPECT_EQ(m->numero("frequenzaChiamateIbo"), c.iboMostrata);
        m->impostaNumero("disattivaUsciteComandate", c.uscite);
        m->impostaNumero("frequenzaChiamateIbo", c.ibo);
        ASSERT_FALSE(m->conferma());
        EXPECT_EQ(doc->progKorval.leggi8(10399), c.dopo);
        EXPECT_EQ(segnato, 1) << "OK marks the document modified";
    }
}

}  // namespace
}  // namespace talven::editors

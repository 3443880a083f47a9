// The panel-absence editors of the two kinds of expansion.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "editors/security/AssenzaCentrale.h"

namespace talven::editors {
namespace {

using test::nuovoDocumento;

// The expansion's alarm output goes through the output chooser. The request carries the mask
// 0x2000 and the value 0x20C1, which is the stored byte 0xC1 with that mask set. Answering 0x2006
// stores 0xC6: the top bits 0xC0 of the byte are kept and only the low bits take the chosen
// output.
TEST(AssenzaCentrale, InputExpansionOutputsGoToTheOutputChooserAndKeepOutputs7And8) {
    auto doc = nuovoDocumento(true);
    auto& e = doc->espansioniInputVestra[9];
    e.scrivi8(1415, 0xC1);
    // Expansion number 10 is the record at index 9 written above.
    auto m = apriAssenzaCentraleIbra(*doc, 10, nullptr);
    EXPECT_EQ(m->testoCampo("outputAllarme"), "Ibo/Ibra 178");
    auto r = m->richiestaScelta("outputAllarme");
    EXPECT_EQ(r->tipo, "output");
    EXPECT_EQ(r->maschera, 0x2000u);
    EXPECT_EQ(r->valore, 0x20C1u);
    m->rispostaScelta("outputAllarme", 0x2006);  // the chooser shows Out1..Out6 only
    m->impostaTesto("minutiAssenza", "5");
    // conferma returns an error only on refusal, so a false result means the values were stored.
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(e.leggi8(1415), 0xC6);
    // The absence minutes go to the byte right after the output byte.
    EXPECT_EQ(e.leggi8(1416), 5);
}

TEST(AssenzaCentrale, MinutesBelowFiveAndOutputsBeyondSixteenAreRefused) {
    auto doc = nuovoDocumento(false);
    struct Caso {
        bool utra;
        const char* chiave;
        const char* valore;
        bool accettato;
    } casi[] = {
        {false, "minutiAssenza", "4", false}, {true, "minutiAssenza", "4", false},
        {true, "minutiAssenza", "255", true}, {true, "outputAllarme", "17", false},
        {true, "outputAllarme", "16", true},  {true, "outputAllarme", "0", true},
    };
    for (const Caso& c : casi) {
        auto m = c.utra ? apriAssenzaCentraleUtra(*doc, 2, nullptr)
                        : apriAssenzaCentraleIbra(*doc, 2, nullptr);
        // A copy taken before each edit lets a refused case prove the document did not move.
        auto prima = std::make_unique<DocumentoTalven>(*doc);
        m->impostaTesto(c.chiave, c.valore);
        // No error means accepted, so the negated result must match the expected acceptance.
        EXPECT_EQ(!m->conferma(), c.accettato) << c.chiave << " " << c.valore;
        if (!c.accettato) {
            EXPECT_TRUE(*prima == *doc);
        }
    }
    // Expansion 2 is index 1 of the output expansions. The last accepted minutes (255) and output
    // (0) are what remain at bytes 416 and 417.
    EXPECT_EQ(doc->espansioniOutputKorval[1].leggi8(416), 0);
    EXPECT_EQ(doc->espansioniOutputKorval[1].leggi8(417), 255);
}

}  // namespace
}  // namespace talven::editors

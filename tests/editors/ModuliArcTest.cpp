// The Arc module editor: the module it opens on, the ranges, the motor options that only the
// motor function enables, the option byte rebuilt and the four inputs.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "editors/pattern/Righe.h"
#include "editors/security/ModuliArc.h"

namespace talven::editors {
namespace {

using test::nuovoDocumento;

// apriArc numbers modules from 1, so module 100 is moduliArc[99]. OK stores the typed fields,
// calls the change callback once, leaves byte 1 alone and touches no other module. The four input
// references are words from offset 18, with Arc n at 18 + 2 * (n - 1): Arc 2 is at 20 and Arc 4 is
// at 24.
TEST(ModuliArc, EditsTheModuleOfItsNumberOnly) {
    auto doc = nuovoDocumento(false);
    auto& modulo = doc->moduliArc[99];
    modulo.scrivi8(10, 0xE5);
    modulo.scrivi16(18 + 2, 0x8203);
    int segnato = 0;
    auto m = apriArc(*doc, 100, [&] { ++segnato; });
    EXPECT_EQ(m->testoCampo("ritardoInversione"), "10") << "a new module's reversal delay";
    EXPECT_EQ(m->testoCampo("ingressiArc2"), "Ibo 4 Input 3");
    const DefRighe* righe = defRighe(m->campo("ingressi"));
    ASSERT_TRUE(righe);
    EXPECT_EQ(righe->riga(*m, 1), "2\tIbo 4 Input 3");
    m->impostaTesto("tempoAttivazione", "65535");
    m->impostaTesto("tempoOnBlink", "7");
    // Groups "12" set bits 1 and 2 of the word at offset 12.
    m->impostaTesto("gruppi", "12");
    m->impostaNumero("ritornoMaster", 0);
    m->rispostaScelta("ingressiArc4", 0x8304);
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(segnato, 1);
    EXPECT_EQ(modulo.leggi16(2), 65535);
    EXPECT_EQ(modulo.leggi8(8), 7);
    EXPECT_EQ(modulo.leggi32(12), (1u << 1) | (1u << 2));
    EXPECT_EQ(modulo.leggi8(10), 0x05) << "bits 5..7 written as 0, bit 4 cleared";
    EXPECT_EQ(modulo.leggi16(24), 0x8304);
    EXPECT_EQ(modulo.leggi8(1), 4) << "the byte no editor owns";
    for (size_t k = 0; k < 128; ++k)
        if (k != 99) {
            ASSERT_EQ(doc->moduliArc[k].leggi16(2), 0) << k;
        }
}

// Each case opens module 1, which is moduliArc[0], on a fresh document and first sets a valid
// blink time, so only the case's own field can fail. The refusal must leave the module equal to
// its copy.
TEST(ModuliArc, RangesRefuseAndStoreNothing) {
    struct Caso {
        const char* campo;
        const char* testo;
        const char* messaggio;
    } casi[] = {
        {"tempoAttivazione", "65536", "Immettere un valore integer compreso tra 0 e 65535."},
        {"ritardoDisattivazione", "-1", "Immettere un valore integer compreso tra 0 e 65535."},
        {"tempoOffBlink", "256", "Immettere un valore integer compreso tra 0 e 255."}};
    for (const Caso& c : casi) {
        auto doc = nuovoDocumento(false);
        auto prima = doc->moduliArc[0];
        auto m = apriArc(*doc, 1, {});
        m->impostaTesto("tempoOnBlink", "9");
        m->impostaTesto(c.campo, c.testo);
        auto errore = m->conferma();
        ASSERT_TRUE(errore) << c.campo;
        EXPECT_EQ(errore->messaggio, c.messaggio);
        EXPECT_TRUE(doc->moduliArc[0] == prima);
    }
}

// The five motor fields stay disabled until funzioneArc takes kFunzioneComandoMotore, while
// tempoAttivazione is enabled under either function.
TEST(ModuliArc, MotorOptionsOnlyForTheMotorFunction) {
    auto doc = nuovoDocumento(false);
    auto m = apriArc(*doc, 1, {});
    for (const char* k : {"ritardiMaster", "bloccoSlave", "ritardoInversione", "master", "slave"})
        EXPECT_FALSE(m->abilitato(m->campo(k))) << k;
    EXPECT_TRUE(m->abilitato(m->campo("tempoAttivazione")));
    m->impostaCodice("funzioneArc", kFunzioneComandoMotore);
    for (const char* k : {"ritardiMaster", "bloccoSlave", "ritardoInversione", "master", "slave"})
        EXPECT_TRUE(m->abilitato(m->campo(k))) << k;
}

}  // namespace
}  // namespace talven::editors

// The power and battery-check editors of the main board and of an input expansion: every field at
// its offset in the three blocks, the ranges that differ between them, the Korval-only option.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "common/Bytes.h"
#include "editors/security/Alimentazioni.h"

namespace talven::editors {
namespace {

using test::nuovoDocumento;

// One block under test: whether it belongs to a Vestra document, the expansion number (0 means the
// main board), and the offsets of the power block and of the battery-check block in that block's
// bytes.
struct BloccoAlimentazioni {
    const char* nome;
    bool vestra;
    int espansione;
    size_t alimentazioni, checkBatterie;
};
constexpr BloccoAlimentazioni kBlocchi[] = {
    {"Korval", false, 0, 10316, 10296},
    {"Vestra", true, 0, 111916, 111896},
    {"Korval Ibo 2", false, 2, 1374, 1364},
    {"Vestra Ibra 200", true, 200, 1374, 1364},
};

// Expansion n is stored at index n − 1, so "Vestra Ibra 200" reads espansioniInputVestra[199].
std::span<uint8_t> bytes(DocumentoTalven& d, const BloccoAlimentazioni& b) {
    if (b.espansione == 0)
        return b.vestra ? std::span<uint8_t>(d.progVestra.byte)
                        : std::span<uint8_t>(d.progKorval.byte);
    size_t r = size_t(b.espansione - 1);
    return b.vestra ? std::span<uint8_t>(d.espansioniInputVestra[r].byte)
                    : std::span<uint8_t>(d.espansioniInputKorval[r].byte);
}

TEST(Alimentazioni, EveryFieldAtItsOffsetInEachBlock) {
    // Field, value typed, offset in the block, width.
    struct Campo {
        const char* chiave;
        uint32_t valore;
        size_t offset, larghezza;
    } campi[] = {
        {"vMinAlimentatore", 101, 0, 1},         {"vMaxAlimentatore", 102, 1, 1},
        {"vMinAccumulatori", 103, 2, 1},         {"vMaxAccumulatori", 200, 3, 1},
        {"ritardoVmaxAlimentatore", 1001, 4, 2}, {"ritardoVminAlimentatore", 1002, 6, 2},
        {"ritardoVmaxAccumulatori", 1003, 8, 2}, {"ritardoVminAccumulatori", 65535, 10, 2},
        {"out1VmaxAlimentatore", 0x0001, 12, 2}, {"out2VmaxAlimentatore", 0x8002, 14, 2},
        {"out1VminAlimentatore", 0x0003, 16, 2}, {"out2VminAlimentatore", 0x8004, 18, 2},
        {"out1VmaxAccumulatori", 0x0005, 20, 2}, {"out2VmaxAccumulatori", 0x8006, 22, 2},
        {"out1VminAccumulatori", 0x0007, 24, 2}, {"out2VminAccumulatori", 0x8F08, 26, 2},
    };
    // Every field is set before a single conferma: a falsy result means it was accepted, and the
    // change callback runs once per confirm, not once per field. The values include the largest
    // accepted, 200 and 65535, and set the top bit 0x8000 in output words, so width and byte order
    // are checked.
    for (const BloccoAlimentazioni& b : kBlocchi) {
        SCOPED_TRACE(b.nome);
        auto doc = nuovoDocumento(b.vestra);
        int modificato = 0;
        auto m = apriAlimentazioni(*doc, b.espansione, [&] { ++modificato; });
        for (const Campo& c : campi) m->impostaTesto(c.chiave, std::to_string(c.valore));
        ASSERT_FALSE(m->conferma());
        EXPECT_EQ(modificato, 1);
        std::span<uint8_t> img = bytes(*doc, b);
        for (const Campo& c : campi)
            EXPECT_EQ(leggiLE(&img[b.alimentazioni + c.offset], int(c.larghezza)), c.valore)
                << c.chiave;
    }
}

TEST(Alimentazioni, RangesAndTheMainBoardOption) {
    struct Caso {
        const char* chiave;
        const char* valore;
        int espansione;
        bool accettato;
    } casi[] = {
        {"vMinAlimentatore", "0", 0, false},       {"vMaxAccumulatori", "201", 1, false},
        {"vMinAccumulatori", "1", 1, true},        {"ritardoVmaxAlimentatore", "0", 0, false},
        {"ritardoVmaxAlimentatore", "0", 1, true}, {"ritardoVminAccumulatori", "65536", 1, false},
    };
    // The same value can be judged differently by block: a delay of 0 is refused on the main board
    // but accepted on an expansion, and 65536 does not fit the 16-bit delay.
    for (const Caso& c : casi) {
        auto doc = nuovoDocumento(false);
        auto m = apriAlimentazioni(*doc, c.espansione, nullptr);
        m->impostaTesto(c.chiave, c.valore);
        EXPECT_EQ(!m->conferma(), c.accettato) << c.chiave << " " << c.valore;
    }

    for (bool vestra : {false, true}) {
        auto doc = nuovoDocumento(vestra);
        // Setting soloCentrale adds bit 0x80 to this main-board byte and keeps the other bits
        // (0x05 becomes 0x85). On a Vestra document the field is disabled and the byte is left
        // alone, and an expansion's editor has no such field at all.
        doc->progKorval.scrivi8(15526, 0x05);
        auto m = apriAlimentazioni(*doc, 0, nullptr);
        EXPECT_EQ(m->abilitato(m->campo("soloCentrale")), !vestra);
        if (!vestra) m->impostaNumero("soloCentrale", 1);
        ASSERT_FALSE(m->conferma());
        EXPECT_EQ(doc->progKorval.leggi8(15526), vestra ? 0x05 : 0x85);
        EXPECT_FALSE(apriAlimentazioni(*doc, 1, nullptr)->presente("soloCentrale"));
    }
}

TEST(CheckBatterie, FieldsOfEachBlockAndTheOtherFlagBitsKept) {
    for (const BloccoAlimentazioni& b : kBlocchi) {
        SCOPED_TRACE(b.nome);
        auto doc = nuovoDocumento(b.vestra);
        std::span<uint8_t> img = bytes(*doc, b);
        // Byte 4 holds flags whose upper bits are preset here; continuaSeFalliti must set only bit
        // 0 (0xF0 becomes 0xF1). Byte 5 must stay untouched.
        img[b.checkBatterie + 4] = 0xF0;
        img[b.checkBatterie + 5] = 0xAB;  // not edited
        auto m = apriCheckBatterie(*doc, b.espansione, nullptr);
        // A new document starts with 672 hours between checks.
        EXPECT_EQ(m->testoCampo("oreTraChecks"), "672");
        m->impostaTesto("oreTraChecks", "65535");
        m->impostaTesto("durataCheck", "45");
        m->impostaNumero("continuaSeFalliti", 1);
        m->rispostaScelta("out1", 0x8203);
        m->rispostaScelta("out2", 0x0021);
        ASSERT_FALSE(m->conferma());
        EXPECT_EQ(leggiLE16(&img[b.checkBatterie]), 65535);
        EXPECT_EQ(leggiLE16(&img[b.checkBatterie + 2]), 45);
        EXPECT_EQ(img[b.checkBatterie + 4], 0xF1);
        EXPECT_EQ(img[b.checkBatterie + 5], 0xAB);
        EXPECT_EQ(leggiLE16(&img[b.checkBatterie + 6]), 0x8203);
        EXPECT_EQ(leggiLE16(&img[b.checkBatterie + 8]), 0x0021);
        // The output choice request for out1 carries the mask 0x803F.
        EXPECT_EQ(m->richiestaScelta("out1")->maschera, 0x803Fu);
    }
}

}  // namespace
}  // namespace talven::editors

// The undo history of a configuration document: steps over bytes, members and notes undone and
// redone exactly, the saved state, and the memory bound on a long session over a full Vestra.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "DocumentiMassimi.h"
#include "model/DocumentoTalven.h"
#include "model/StoriaModifiche.h"

using namespace talven;

namespace {

std::unique_ptr<DocumentoTalven> nuovo() {
    auto d = std::make_unique<DocumentoTalven>();
    d->ripristina();
    return d;
}

}  // namespace

TEST(StoriaModifiche, EveryStepIsUndoneAndRedoneExactly) {
    auto d = nuovo();
    StoriaModifiche s(*d);
    std::vector<DocumentoTalven> stati{*d};
    EXPECT_FALSE(s.registra("niente"));  // nothing changed: no step

    d->progKorval.scriviTesto(100, 16, "GARAGE");
    ASSERT_TRUE(s.registra("Programmazione input 3"));
    stati.push_back(*d);
    d->numTerminali = 7;
    d->codiceFile = 123456;
    d->terminali[200].scrivi8(5, 0x5A);
    ASSERT_TRUE(s.registra("Numero periferiche connesse"));
    stati.push_back(*d);
    d->annotazioni.noteSistema[0] = "quadro in cantina";
    d->annotazioni.noteTerminali[3] = "ingresso";
    ASSERT_TRUE(s.registra("Annotazioni"));
    stati.push_back(*d);
    // The last page of the Vestra block and the last record of the last table.
    d->progVestra.scrivi8(kDimProgVestra - 1, 0xEE);
    d->terminaliOrizzonte[31].scrivi8(1023, 0x11);
    ASSERT_TRUE(s.registra("Reset tutto"));
    stati.push_back(*d);

    EXPECT_EQ(s.passiAnnullabili(), 4u);
    EXPECT_EQ(s.daAnnullare(), "Reset tutto");
    for (size_t k = stati.size() - 1; k > 0; --k) {
        ASSERT_TRUE(s.annulla());
        EXPECT_TRUE(*d == stati[k - 1]) << "after undoing step " << k;
    }
    EXPECT_FALSE(s.annulla());
    EXPECT_EQ(s.daRipetere(), "Programmazione input 3");
    for (size_t k = 1; k < stati.size(); ++k) {
        ASSERT_TRUE(s.ripeti());
        EXPECT_TRUE(*d == stati[k]) << "after redoing step " << k;
    }
    EXPECT_FALSE(s.ripeti());

    // A new change after an undo takes the place of what was undone.
    s.annulla();
    s.annulla();
    d->numSirene = 3;
    ASSERT_TRUE(s.registra("Periferiche"));
    EXPECT_FALSE(s.ripetibile());
    s.annulla();
    EXPECT_TRUE(*d == stati[2]);
}

TEST(StoriaModifiche, AChangeNotYetRecordedIsRecordedBeforeAnUndo) {
    auto d = nuovo();
    StoriaModifiche s(*d);
    const DocumentoTalven prima = *d;
    d->progKorval.scrivi8(10, 0x42);
    EXPECT_TRUE(s.cambiato());
    ASSERT_TRUE(s.annulla());
    EXPECT_TRUE(*d == prima);
    EXPECT_EQ(s.daRipetere(), StoriaModifiche::kSenzaNome);
    // The panel type and the current record are the view's choices: no step of their own.
    d->tipoCentrale = kCentraleVestra;
    d->terminali.recordCorrente = 9;
    EXPECT_FALSE(s.cambiato());
}

TEST(StoriaModifiche, UndoingPastTheSaveMakesTheDocumentModifiedAgain) {
    auto d = nuovo();
    StoriaModifiche s(*d);
    EXPECT_TRUE(s.comeSalvato());  // a new document is as it was made
    d->numTerminali = 4;
    s.registra("Periferiche");
    EXPECT_FALSE(s.comeSalvato());
    s.segnaSalvato();
    EXPECT_TRUE(s.comeSalvato());
    EXPECT_EQ(s.passiAnnullabili(), 1u);  // saving keeps the history
    s.annulla();
    EXPECT_FALSE(s.comeSalvato());
    s.ripeti();
    EXPECT_TRUE(s.comeSalvato());
    d->numTerminali = 5;
    EXPECT_FALSE(s.comeSalvato());  // changed, not yet recorded
    s.registra("Periferiche");
    s.annulla();
    EXPECT_TRUE(s.comeSalvato());

    // Undone past the save, then changed: the saved state is gone from the history.
    s.annulla();
    d->numSirene = 1;
    s.registra("Periferiche");
    s.annulla();
    EXPECT_FALSE(s.comeSalvato());
}

TEST(StoriaModifiche, AChangeOfAFewBytesCostsAFewBytes) {
    auto d = nuovo();
    StoriaModifiche s(*d);
    const size_t vuota = s.memoria();
    d->progVestra.scrivi32(60000, 0xDEADBEEF);
    d->progVestra.scrivi8(60010, 1);  // close enough to join the same run
    s.registra("Programmazione codice utente 12");
    EXPECT_LT(s.memoria() - vuota, 256u);
}

// A long session on a Vestra with every peripheral: each step rewrites the whole main image
// and one input expansion with bytes that do not compress (a summary's "Copia su tutte" is no
// worse). The history stays within its 50 MB and keeps at least 100 steps, and the steps it
// keeps go back exactly.
TEST(StoriaModifiche, AThousandStepsOfAFullVestraStayWithinTheLimit) {
    auto d = test::documentoMassimo(true);
    test::riempiACaso(*d, 7);
    StoriaModifiche s(*d);
    EXPECT_EQ(s.limite(), size_t(50) << 20);

    // Step k: the main image and input expansion k % 256 from a generator seeded with k.
    auto contenuto = [](uint32_t k, std::span<uint8_t> b) {
        uint64_t x = 0x9E3779B97F4A7C15ull * (k + 1);
        for (size_t i = 0; i < b.size(); i += 8) {
            x ^= x << 13, x ^= x >> 7, x ^= x << 17;
            std::memcpy(&b[i], &x, std::min<size_t>(8, b.size() - i));
        }
    };
    auto stato = [&](uint32_t k) {
        std::vector<uint8_t> principale(kDimProgVestra), espansione(kDimEspansioneInputVestra);
        contenuto(k, principale);
        contenuto(k + 100000, espansione);
        return std::pair{principale, espansione};
    };
    auto come = [&](uint32_t k) {
        auto [principale, espansione] = stato(k);
        return std::memcmp(d->progVestra.dati(), principale.data(), principale.size()) == 0 &&
               std::memcmp(d->espansioniInputVestra[k % 256].dati(), espansione.data(),
                           espansione.size()) == 0;
    };

    constexpr uint32_t kPassi = 1000;
    for (uint32_t k = 1; k <= kPassi; ++k) {
        auto [principale, espansione] = stato(k);
        std::memcpy(d->progVestra.dati(), principale.data(), principale.size());
        std::memcpy(d->espansioniInputVestra[k % 256].dati(), espansione.data(), espansione.size());
        ASSERT_TRUE(s.registra("Riassunto inputs - Copia su tutte"));
        ASSERT_LE(s.memoria(), s.limite()) << "step " << k;
    }
    const size_t tenuti = s.passiAnnullabili();
    EXPECT_GE(tenuti, 100u);
    EXPECT_LT(tenuti, size_t(kPassi));  // the oldest went

    for (uint32_t k = kPassi; k > kPassi - tenuti; --k) {
        ASSERT_TRUE(come(k)) << "state " << k;
        ASSERT_TRUE(s.annulla());
    }
    EXPECT_TRUE(come(kPassi - uint32_t(tenuti)));
    EXPECT_FALSE(s.annulla());
    while (s.ripeti()) {
    }
    EXPECT_TRUE(come(kPassi));
    EXPECT_LE(s.memoria(), s.limite());
}

// Round trips through talven-panel: a document written to the panel and read back into a new
// document gives every transferred byte back, on every carrier the model runs on.

#include <gtest/gtest.h>

#include <algorithm>

#include "Documenti.h"
#include "PanelProcesso.h"
#include "PannelloSimulato.h"
#include "RecordingChannel.h"
#include "transfer/Orchestrazione.h"

namespace talven::test {
namespace {

class GiroKorval : public ::testing::TestWithParam<Vettore> {
  protected:
    // Every GPRS run leaves the process-wide server and settings in place, so this stops the
    // server and resets the settings before the next carrier's run.
    void TearDown() override {
        if (GetParam() == Vettore::Gprs) fermaGprs();
    }
};

// The original is a random Korval document (the false argument picks the model here and in
// documentoNuovo). It is written, and then read into an empty document, so matching bytes can only
// have come from the panel.
TEST_P(GiroKorval, WrittenThenReadGivesTheSameBytes) {
    Collegamento c = collega(GetParam(), "korval", perifericheKorval());
    ASSERT_TRUE(c.pronto);
    auto originale = documentoCasuale(false, 7);
    RecordingChannel canale;
    EsitoProcedura w =
        inviaAllaCentrale(*originale, {}, kCodiceDiFabbrica, canale, c.imp(), c.opzioni);
    ASSERT_TRUE(w.completata);
    // Exactly one message is allowed: the final report. Any warning or error message raised on the
    // way makes the count fail.
    ASSERT_EQ(canale.messaggi.size(), 1u);
    EXPECT_EQ(canale.messaggi[0].testo, "Scrittura programmazioni KORVAL correttamente eseguita.");
    EXPECT_EQ(canale.messaggi[0].titolo, "Fine procedura");

    // Waits out the panel's half second of silence so that the read starts a fresh conversation
    // rather than arriving while the panel is still busy.
    attendiInattivo();
    auto letto = documentoNuovo(false);
    RecordingChannel canale2;
    EsitoProcedura r =
        leggiDallaCentrale(*letto, {}, kCodiceDiFabbrica, canale2, c.imp(), c.opzioni);
    ASSERT_TRUE(r.completata);
    EXPECT_TRUE(r.letturaCompleta);
    // The read must report that it changed the empty target document, as well as completing the
    // whole plan.
    EXPECT_TRUE(r.documentoModificato);
    ASSERT_EQ(canale2.messaggi.size(), 1u);
    EXPECT_EQ(canale2.messaggi[0].testo, "Lettura programmazioni KORVAL correttamente eseguita.");
    confrontaKorval(*originale, *letto);
    // These counts are what the panel declared for the peripherals it was started with. They are
    // checked apart from confrontaKorval's byte comparison.
    EXPECT_EQ(letto->numEspansioniInput, 2);
    EXPECT_EQ(letto->numTerminali, 4);
    EXPECT_EQ(letto->numModuliArc, 3);
    EXPECT_EQ(letto->presenzaVolan, 1u);
    EXPECT_EQ(letto->versioneLite, 0u);
}

// Runs the Korval round trip on all four carriers, with each instance named by nomeVettore, so a
// failure shows which carrier broke.
INSTANTIATE_TEST_SUITE_P(Vettori, GiroKorval,
                         ::testing::Values(Vettore::Seriale, Vettore::ModemGsm, Vettore::Rete,
                                           Vettore::Gprs),
                         [](const auto& i) { return std::string(nomeVettore(i.param)); });

// Needs no TearDown because its instantiation below never includes GPRS.
class GiroVestra : public ::testing::TestWithParam<Vettore> {};

TEST_P(GiroVestra, WrittenThenReadGivesTheSameBytes) {
    Collegamento c = collega(GetParam(), "vestra", perifericheVestra());
    ASSERT_TRUE(c.pronto);
    auto originale = documentoCasuale(true, 11);
    RecordingChannel canale;
    EsitoProcedura w =
        inviaAllaCentrale(*originale, {}, kCodiceDiFabbrica, canale, c.imp(), c.opzioni);
    // On failure the last message the transfer posted is printed, which is usually the reason it
    // stopped.
    ASSERT_TRUE(w.completata) << (canale.messaggi.empty() ? "" : canale.messaggi.back().testo);
    ASSERT_EQ(canale.messaggi.size(), 1u);
    EXPECT_EQ(canale.messaggi[0].testo, "Scrittura programmazioni VESTRA correttamente eseguita.");

    attendiInattivo();
    auto letto = documentoNuovo(true);
    RecordingChannel canale2;
    EsitoProcedura r =
        leggiDallaCentrale(*letto, {}, kCodiceDiFabbrica, canale2, c.imp(), c.opzioni);
    ASSERT_TRUE(r.completata) << (canale2.messaggi.empty() ? "" : canale2.messaggi.back().testo);
    EXPECT_EQ(canale2.messaggi.back().testo,
              "Lettura programmazioni VESTRA correttamente eseguita.");
    confrontaVestra(*originale, *letto);
    // The write sent all 2048 bytes of each input expansion; the read keeps bytes 1498-2047.
    auto nuovo = documentoNuovo(true);
    // For input expansions 0 and 1, the last 550 bytes (2048 - 1498) of the read document must
    // equal a fresh document's. This shows that the read leaves that tail as documentoNuovo made
    // it.
    for (size_t i : {0, 1})
        EXPECT_TRUE(std::equal(letto->espansioniInputVestra[i].byte.begin() + 1498,
                               letto->espansioniInputVestra[i].byte.end(),
                               nuovo->espansioniInputVestra[i].byte.begin() + 1498));
    EXPECT_EQ(letto->numEspansioniInput, 2);
    EXPECT_EQ(letto->numTerminali, 3);
}

// Vestra runs only on the serial and GSM modem carriers.
INSTANTIATE_TEST_SUITE_P(Vettori, GiroVestra,
                         ::testing::Values(Vettore::Seriale, Vettore::ModemGsm),
                         [](const auto& i) { return std::string(nomeVettore(i.param)); });

}  // namespace
}  // namespace talven::test

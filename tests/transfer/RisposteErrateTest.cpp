// Answers talven-panel never gives, from a scripted panel: the transfer ends with its message
// and the document keeps what it held; and the exact requests of a Vestra range write.

#include <gtest/gtest.h>

#include "Documenti.h"
#include "PanelProcesso.h"
#include "PannelloFinto.h"
#include "RecordingChannel.h"
#include "transfer/MessaggiTrasferimento.h"
#include "transfer/Orchestrazione.h"

namespace talven::test {
namespace {

// Bundles the settings and session options for one scripted panel: a serial link aimed at the fake
// panel's device, with the session's time scale set to a hundredth so the waits before giving up
// stay short.
struct Prova {
    Impostazioni imp;
    OpzioniSessione opzioni;
    explicit Prova(const PannelloFinto& p) {
        imp.modoCollegamento = Seriale;
        opzioni.dispositivo = p.dispositivo();
        opzioni.tempi.scala = 0.01;
    }
};

TEST(RisposteErrate, AKorvalBlockOfTheWrongLengthEndsTheReadAndKeepsTheDocument) {
    // One length one byte short of 2048 and one one byte long; both must be rejected the same way.
    for (size_t lunghezza : {2047u, 2049u}) {
        // The panel answers 1 to the request whose first byte is 100 and the wrong-length block to
        // every other request.
        PannelloFinto p(true, [&](const std::vector<uint8_t>& r, uint8_t) {
            if (r[0] == 100) return std::vector<uint8_t>{1};
            return std::vector<uint8_t>(lunghezza, 0x33);
        });
        Prova prova(p);
        auto doc = documentoCasuale(false, 90);
        // A copy taken before the read, so the final comparison shows that the failed read changed
        // nothing in the document.
        auto prima = std::make_unique<DocumentoTalven>(*doc);
        // Only the centrale programming is selected, so the read consists of 2048-byte blocks
        // only.
        SceltaProgrammazioni s = SceltaProgrammazioni::nessuna();
        s.centrale = true;
        RecordingChannel canale;
        EsitoProcedura e =
            leggiDallaCentrale(*doc, s, kCodiceDiFabbrica, canale, prova.imp, prova.opzioni);
        // Streaming the length names which of the two cases failed.
        EXPECT_FALSE(e.completata) << lunghezza;
        ASSERT_FALSE(canale.messaggi.empty());
        EXPECT_EQ(canale.messaggi.back().testo, "Nessuna risposta dalla KORVAL.");
        EXPECT_TRUE(*doc == *prima) << lunghezza;
    }
}

TEST(RisposteErrate, AWriteBlockNotConfirmedWithSevenStopsAfterThatBlock) {
    // Every request is answered with 6 except the one starting with 150, which gets 1, so the
    // first block written is never confirmed.
    PannelloFinto p(true, [](const std::vector<uint8_t>& r, uint8_t) {
        if (r[0] == 150) return std::vector<uint8_t>{1};
        return std::vector<uint8_t>{6};
    });
    Prova prova(p);
    SceltaProgrammazioni s = SceltaProgrammazioni::nessuna();
    s.centrale = true;
    RecordingChannel canale;
    EsitoProcedura e = inviaAllaCentrale(*documentoCasuale(false, 91), s, kCodiceDiFabbrica, canale,
                                         prova.imp, prova.opzioni);
    EXPECT_FALSE(e.completata);
    ASSERT_FALSE(canale.messaggi.empty());
    EXPECT_EQ(canale.messaggi.back().testo, "Nessuna risposta dalla KORVAL.");
    auto richieste = p.richieste();
    // Three requests show that the write stopped at the first unconfirmed block and did not send
    // the rest.
    ASSERT_EQ(richieste.size(), 3u);  // login, opening, one block
    EXPECT_EQ(richieste[2].size(), 2048u);
}

TEST(RisposteErrate, AVestraChunkWithoutRecordsEndsTheReadInsteadOfLooping) {
    // A Vestra panel: the request starting with 11 gets 1, and every later request gets a chunk
    // whose record count is 0.
    PannelloFinto p(false, [](const std::vector<uint8_t>& r, uint8_t) {
        if (r[0] == 11) return std::vector<uint8_t>{1};
        return std::vector<uint8_t>{0};  // a chunk announcing 0 records
    });
    Prova prova(p);
    SceltaProgrammazioni s = SceltaProgrammazioni::nessuna();
    s.codici = {true, 1, 2000};
    auto doc = documentoNuovo(true);
    RecordingChannel canale;
    EsitoProcedura e =
        leggiDallaCentrale(*doc, s, kCodiceDiFabbrica, canale, prova.imp, prova.opzioni);
    EXPECT_FALSE(e.completata);
    ASSERT_FALSE(canale.messaggi.empty());
    EXPECT_EQ(canale.messaggi.back().testo, msg::kBloccoVuoto);
    // A single request 7 shows the empty chunk ends the read at once instead of being requested
    // again forever.
    EXPECT_EQ(p.richieste().size(), 3u);  // login, opening, one request 7
}

TEST(RisposteErrate, UserCodesOneToTwoThousandGoOutAsOneHundredChunks) {
    PannelloFinto p(false, [](const std::vector<uint8_t>& r, uint8_t) {
        // The request starting with 25 gets 1 and every chunk gets 7, so every chunk is confirmed
        // and the write completes.
        return std::vector<uint8_t>{uint8_t(r[0] == 25 ? 1 : 7)};
    });
    Prova prova(p);
    SceltaProgrammazioni s = SceltaProgrammazioni::nessuna();
    s.codici = {true, 1, 2000};
    RecordingChannel canale;
    EsitoProcedura e = inviaAllaCentrale(*documentoCasuale(true, 92), s, kCodiceDiFabbrica, canale,
                                         prova.imp, prova.opzioni);
    ASSERT_TRUE(e.completata);
    auto r = p.richieste();
    // Login and opening, then 100 chunks: 2000 codes over 100 chunks is 20 codes per chunk.
    ASSERT_EQ(r.size(), 2u + 100u);
    // The opening request carries the range bounds as big-endian 16-bit values: 0x0001 is 1 and
    // 0x07D0 is 2000.
    EXPECT_EQ(r[1], (std::vector<uint8_t>{25, 0x00, 0x01, 0x07, 0xD0}));
    for (size_t i = 2; i < r.size(); ++i) {
        // Every chunk is 801 bytes and begins with the byte 20.
        EXPECT_EQ(r[i].size(), 801u);
        EXPECT_EQ(r[i][0], 20);
    }
}

}  // namespace
}  // namespace talven::test

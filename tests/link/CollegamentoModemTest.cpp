// The modem carrier through the session, against a scripted Telmod board on a pseudo-terminal.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "PeerPty.h"
#include "RecordingChannel.h"
#include "link/MessaggiCollegamento.h"
#include "link/Sessione.h"

namespace talven {
namespace {

using test::PeerPty;
using test::RecordingChannel;
using test::sommaByte;
using B = std::vector<uint8_t>;

// Fixture for the modem tests: the test body drives a Sessione over the pseudo-terminal while a
// thread on the PeerPty side plays the panel. Each test sets imp.modoCollegamento before building
// the Sessione, and the RecordingChannel collects the messages shown.
struct BancoModem : ::testing::Test {
    PeerPty peer;
    RecordingChannel canale;
    Impostazioni imp;
    OpzioniSessione opzioni() {
        OpzioniSessione o;
        o.dispositivo = peer.percorso();
        // Shrinks the link's waits so a run takes milliseconds; the synchronisation bound checked
        // in the last test comes out at about 500 ms.
        o.tempi.scala = 0.005;
        o.tempi.limiteAttesaMs = 100000;
        return o;
    }

    // Reads one long request frame and returns its payload (checked).
    B leggiLungo() {
        // A request frame is 0xAA, 0x01, a big-endian length, the payload, then a sum byte. For
        // payload {7} the header is AA 01 00 01, so the sum is 01+00+01+07 = 0x09. A wrong header
        // gives an empty payload.
        B t = peer.leggi(4);
        if (t.size() < 4 || t[0] != 0xAA || t[1] != 0x01) return {};
        size_t n = size_t(t[2]) << 8 | t[3];
        B resto = peer.leggi(n + 1);
        EXPECT_EQ(resto.back(), uint8_t(sommaByte(t, 1) + sommaByte(resto, 0, n)));
        return B(resto.begin(), resto.begin() + long(n));
    }
    // Sends a long answer frame and returns the workstation's three-byte verdict.
    B rispondiLungo(const B& payload, int guasta = -1) {
        // An answer frame has no 0x01 after 0xAA. For {1,2,3} it is AA 00 03 01 02 03 09. Setting
        // guasta to 4 flips the low bit of the payload's second byte, so the sum no longer
        // matches. The verdict is 55 55 55 when the frame is taken and CC CC CC when it is
        // refused.
        B f{0xAA, uint8_t(payload.size() >> 8), uint8_t(payload.size())};
        f.insert(f.end(), payload.begin(), payload.end());
        f.push_back(uint8_t(sommaByte(f, 1)));
        if (guasta >= 0) f[size_t(guasta)] ^= 0x01;
        peer.scrivi(f);
        return peer.leggi(3);
    }
};

// Sending 2048 bytes one call at a time gives frames of 540, 540, 540 and 540 + 540 + 540 + 428 =
// 2048. Passing true on the last byte sends the partial frame.
TEST_F(BancoModem, KorvalBlockGoesOutInFramesOf540EachConfirmed) {
    imp.modoCollegamento = ModemPstn;
    Sessione s(kTipoKorval, canale, imp, opzioni());
    ASSERT_TRUE(s.apri());
    std::vector<size_t> lunghezze;
    std::thread centrale([&] {
        for (int i = 0; i < 4; ++i) {
            B p = leggiLungo();
            lunghezze.push_back(p.size());
            // The request is acknowledged with three 0x55, then confirmed by the answer frame {7}.
            peer.scrivi({0x55, 0x55, 0x55});
            EXPECT_EQ(rispondiLungo({7}), (B{0x55, 0x55, 0x55}));
        }
    });
    B buffer;
    for (int i = 0; i < 2048; ++i) ASSERT_TRUE(s.sendBlock(uint8_t(i), buffer, i == 2047)) << i;
    centrale.join();
    EXPECT_EQ(lunghezze, (std::vector<size_t>{540, 540, 540, 428}));
    // A Korval speaks long frames: the PSTN mode became GSM and stays so.
    EXPECT_EQ(imp.modoCollegamento, ModemGsm);
    // The last confirmation is the answer to the request.
    B risposta;
    size_t n = 0;
    EXPECT_TRUE(s.receiveBlock(risposta, n));
    EXPECT_EQ(risposta, B{7});
}

// Short frames start with a 0xAA synchronisation that the panel answers with 0x00. Then come 0x01,
// the length, the payload and a sum of 0x01 plus the payload, without the length byte. Each short
// frame holds at most 50 bytes.
TEST_F(BancoModem, VestraOnPstnSendsShortFramesAfterSynchronising) {
    imp.modoCollegamento = ModemPstn;
    Sessione s(kTipoVestra, canale, imp, opzioni());
    ASSERT_TRUE(s.apri());
    std::vector<size_t> lunghezze;
    std::thread centrale([&] {
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(peer.leggi(1), B{0xAA});  // synchronisation
            peer.scrivi({0x00});
            B t = peer.leggi(2);
            ASSERT_EQ(t[0], 0x01);
            B resto = peer.leggi(t[1] + 1u);
            EXPECT_EQ(resto.back(), uint8_t(0x01 + sommaByte(resto, 0, t[1])));
            lunghezze.push_back(t[1]);
            peer.scrivi({0xAA, 0xAA, 0xAA});
            // Short answer: announced with 0xAA (again, as the workstation first discards its
            // input), sent after the workstation's 0x00.
            B risposta;
            for (int volta = 0; volta < 10 && risposta.empty(); ++volta) {
                peer.scrivi({0xAA});
                risposta = peer.leggi(1, 300);
            }
            EXPECT_EQ(risposta, B{0x00});
            peer.scrivi({0x01, 0x07, 0x07});
            EXPECT_EQ(peer.leggi(3), (B{0xAA, 0xAA, 0xAA}));
        }
    });
    // 60 bytes go out as 50 + 10, one synchronisation each.
    B richiesta(60, 0x11), buffer;
    for (size_t i = 0; i < richiesta.size(); ++i)
        ASSERT_TRUE(s.sendBlock(richiesta[i], buffer, i + 1 == richiesta.size()));
    centrale.join();
    EXPECT_EQ(lunghezze, (std::vector<size_t>{50, 10}));
    EXPECT_EQ(imp.modoCollegamento, ModemPstn);
}

// Announcing 0x021D = 541 bytes, one more than a long frame's 540, is refused at once. A bad sum
// is also refused, and the receive keeps waiting until a good frame arrives.
TEST_F(BancoModem, BadLongAnswersAreRefusedAndTheNextOneTaken) {
    imp.modoCollegamento = ModemGsm;
    Sessione s(kTipoVestra, canale, imp, opzioni());
    ASSERT_TRUE(s.apri());
    std::thread centrale([&] {
        // 541 bytes announced: refused without reading them.
        peer.scrivi({0xAA, 0x02, 0x1D});
        EXPECT_EQ(peer.leggi(3), (B{0xCC, 0xCC, 0xCC}));
        EXPECT_EQ(rispondiLungo({1, 2, 3}, 4), (B{0xCC, 0xCC, 0xCC}));  // bad sum
        EXPECT_EQ(rispondiLungo({1, 2, 3}), (B{0x55, 0x55, 0x55}));
    });
    B risposta;
    size_t n = 0;
    EXPECT_TRUE(s.riceviFrameModem(risposta, n));
    EXPECT_EQ(risposta, (B{1, 2, 3}));
    centrale.join();
}

// leggiMultiplo asks with request 7 until 700 bytes are gathered (540 + 160). leggiContato reads
// the record count from the first byte: 3 × 40 + 1 = 121 bytes.
TEST_F(BancoModem, GatheringBlocksAndCountedAnswers) {
    imp.modoCollegamento = ModemGsm;
    Sessione s(kTipoVestra, canale, imp, opzioni());
    ASSERT_TRUE(s.apri());
    std::thread centrale([&] {
        // leggiMultiplo(700): two requests 7.
        for (const B& pezzo : {B(540, 1), B(160, 2)}) {
            EXPECT_EQ(leggiLungo(), B{7});
            peer.scrivi({0x55, 0x55, 0x55});
            rispondiLungo(pezzo);
        }
        // leggiContato(40): 3 records announced = 121 bytes, in two answers.
        B primo(61, 0);
        primo[0] = 3;
        for (const B& pezzo : {primo, B(60, 9)}) {
            EXPECT_EQ(leggiLungo(), B{7});
            peer.scrivi({0x55, 0x55, 0x55});
            rispondiLungo(pezzo);
        }
        // leggiContato(40) with too much: 1 record announced, 41 + 10 bytes.
        B uno(20, 0);
        uno[0] = 1;
        for (const B& pezzo : {uno, B(31, 9)}) {
            EXPECT_EQ(leggiLungo(), B{7});
            peer.scrivi({0x55, 0x55, 0x55});
            rispondiLungo(pezzo);
        }
    });
    B dati;
    EXPECT_TRUE(s.leggiMultiplo(dati, 700));
    EXPECT_EQ(dati.size(), 700u);
    EXPECT_TRUE(s.leggiContato(dati, 40));
    EXPECT_EQ(dati.size(), 121u);
    // One record expects 41 bytes but 51 arrive. The call fails, and this is the only message of
    // the test.
    EXPECT_FALSE(s.leggiContato(dati, 40));
    centrale.join();
    ASSERT_EQ(canale.messaggi.size(), 1u);
    EXPECT_EQ(canale.messaggi[0].titolo, "Errore");
    EXPECT_EQ(canale.messaggi[0].testo, "Controllo numeri");
}

// The block is acknowledged but never confirmed. Only the session ends: the error is shown and the
// session is no longer open.
TEST_F(BancoModem, ABlockTransferFailureEndsTheProcedureNotTheProgram) {
    imp.modoCollegamento = ModemGsm;
    Sessione s(kTipoKorval, canale, imp, opzioni());
    ASSERT_TRUE(s.apri());
    std::thread centrale([&] {
        leggiLungo();
        peer.scrivi({0x55, 0x55, 0x55});  // acknowledged, but no confirmation frame follows
    });
    B buffer;
    EXPECT_FALSE(s.sendBlock(61, buffer, true));
    centrale.join();
    ASSERT_EQ(canale.messaggi.size(), 1u);
    EXPECT_EQ(canale.messaggi[0].testo, msg::kErroreTrasferimentoModem);
    EXPECT_EQ(canale.messaggi[0].icona, Icona::Errore);
    EXPECT_FALSE(s.aperta());
}

TEST_F(BancoModem, SynchronisationWaitIsBoundedAndCancellable) {
    imp.modoCollegamento = ModemPstn;
    Sessione s(kTipoVestra, canale, imp, opzioni());
    ASSERT_TRUE(s.apri());
    B buffer;
    auto inizio = std::chrono::steady_clock::now();
    // No 0x00 ever answers the synchronisation, so the send fails after the bound, and the buffer
    // is emptied all the same.
    EXPECT_EQ(s.inviaFrameModem(1, buffer, true), EsitoInvioModem::Fallito);  // nobody answers 0xAA
    auto durata = std::chrono::steady_clock::now() - inizio;
    EXPECT_GE(durata, std::chrono::milliseconds(450));  // the bound, scaled to 500 ms here
    EXPECT_LT(durata, std::chrono::seconds(3));
    EXPECT_TRUE(buffer.empty());
    // With the channel reporting cancel straight away, the wait stops well before the bound.
    canale.annullaDopoPassi = 0;  // the person pressed cancel
    inizio = std::chrono::steady_clock::now();
    EXPECT_EQ(s.inviaFrameModem(1, buffer, true), EsitoInvioModem::Fallito);
    EXPECT_LT(std::chrono::steady_clock::now() - inizio, std::chrono::milliseconds(300));
}

}  // namespace
}  // namespace talven

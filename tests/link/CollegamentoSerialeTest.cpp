// The direct serial carrier against a scripted panel on a pseudo-terminal.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "DispositivoNegato.h"
#include "PeerPty.h"
#include "RecordingChannel.h"
#include "app/PorteSeriali.h"
#include "link/CollegamentoSeriale.h"
#include "link/MessaggiCollegamento.h"

namespace talven {
namespace {

using test::PeerPty;
using test::RecordingChannel;
using test::sommaByte;

// A scale of 0.005 shrinks every time to 0.5 %, so 100000 ms becomes the 500 ms bound the
// identification tests rely on.
TempiCollegamento tempiBreviSeriale() {
    TempiCollegamento t;
    t.scala = 0.005;
    t.limiteAttesaMs = 100000;  // 500 ms once scaled
    return t;
}

struct Banco : ::testing::Test {
    PeerPty peer;
    RecordingChannel canale;
    // The port is built with the short times and reports to canale; apri must run before any send
    // or receive.
    PortaSeriale porta{tempiBreviSeriale(), &canale};
    void apri(int baud = 38400) {
        ASSERT_TRUE(openSerialPort(porta, peer.percorso(), baud, canale));
    }
};

// A well-formed Korval request frame as the panel checks it.
void verificaFrameKorval(const std::vector<uint8_t>& f, uint8_t qualificatore, size_t n) {
    // A Korval request frame is n + 9 bytes: 0xA5, 0x0A, the qualifier, a big-endian length, the n
    // payload bytes and a four-byte big-endian sum of the first n + 5 bytes. For n = 1 that is 10
    // bytes, with the sum at positions 6 to 9. Only the sum's top and bottom bytes are checked
    // here.
    ASSERT_EQ(f.size(), n + 9);
    EXPECT_EQ(f[0], 0xA5);
    EXPECT_EQ(f[1], 0x0A);
    EXPECT_EQ(f[2], qualificatore);
    EXPECT_EQ(size_t(f[3] << 8 | f[4]), n);
    uint32_t s = sommaByte(f, 0, n + 5);
    EXPECT_EQ(f[n + 5], uint8_t(s >> 24));
    EXPECT_EQ(f[n + 8], uint8_t(s));
}

TEST_F(Banco, BlockGoesOutWhenFullAndTheRestOnLast) {
    apri();
    std::thread centrale([&] {
        // Byte-by-byte sends collect in buffer, and the 2048th byte fills a frame that goes out
        // with qualifier 3. The peer accepts each frame with 0x55 0x55, and the last byte, flagged
        // as last, arrives as a one-byte frame.
        verificaFrameKorval(peer.leggi(2048 + 9), 3, 2048);
        peer.scrivi({0x55, 0x55});
        auto f = peer.leggi(10);
        verificaFrameKorval(f, 3, 1);
        EXPECT_EQ(f[5], 0x42);
        peer.scrivi({0x55, 0x55});
    });
    std::vector<uint8_t> buffer;
    for (int i = 0; i < 2048; ++i)
        ASSERT_TRUE(sendBlockSeriale(porta, uint8_t(i), buffer, false, 2, 3));
    // After the full frame went out, nothing is left pending in buffer.
    EXPECT_TRUE(buffer.empty());
    EXPECT_TRUE(sendBlockSeriale(porta, 0x42, buffer, true, 2, 3));
    centrale.join();
}

TEST_F(Banco, RefusedFrameIsSentAgainAndTheModelByteIsSkipped) {
    apri();
    std::thread centrale([&] {
        auto prima = peer.leggi(10);
        // The 0x0A before the refusal 0xCC 0xCC is a model byte that the sender skips. The refused
        // frame must then come again byte for byte.
        peer.scrivi({0x0A, 0xCC, 0xCC});
        EXPECT_EQ(peer.leggi(10), prima);
        // Two model bytes and then the acceptance 0x55 0x55 end the send successfully.
        peer.scrivi({0x0A, 0x0A, 0x55, 0x55});
    });
    std::vector<uint8_t> buffer;
    EXPECT_TRUE(sendBlockSeriale(porta, 7, buffer, true, 2, 1));
    centrale.join();
}

TEST_F(Banco, SilentPanelEndsTheSendWithinTheTimeOut) {
    apri();
    auto inizio = std::chrono::steady_clock::now();
    std::vector<uint8_t> buffer;
    // Nobody answers, so the send fails; the five-second bound only catches a wait that never
    // ends.
    EXPECT_FALSE(sendBlockSeriale(porta, 7, buffer, true, 2, 1));
    EXPECT_LT(std::chrono::steady_clock::now() - inizio, std::chrono::seconds(5));
}

std::vector<uint8_t> frameRispostaVestra(const std::vector<uint8_t>& payload) {
    // A response frame is 0xA5, a big-endian two-byte length, the payload and a four-byte
    // big-endian sum of all the bytes before it. Payload {1, 2, 3} gives 3 + 3 + 4 = 10 bytes;
    // unlike a request frame it has no 0x0A byte.
    std::vector<uint8_t> f;
    f.reserve(payload.size() + 7);
    f.push_back(0xA5);
    f.push_back(uint8_t(payload.size() >> 8));
    f.push_back(uint8_t(payload.size()));
    f.insert(f.end(), payload.begin(), payload.end());
    uint32_t s = sommaByte(f);
    for (int sh = 24; sh >= 0; sh -= 8) f.push_back(uint8_t(s >> sh));
    return f;
}

TEST_F(Banco, BadAnswerFramesAreRefusedAndTheResentOneTaken) {
    apri(9600);
    std::vector<uint8_t> buono = frameRispostaVestra({1, 2, 3});
    std::thread centrale([&] {
        auto guasto = buono;
        guasto[4] ^= 0x10;  // checksum no longer matches
        peer.scrivi(guasto);
        // A bad frame is refused with 0xCC 0xCC, and the receiver goes on waiting for it to be
        // sent again.
        EXPECT_EQ(peer.leggi(2), (std::vector<uint8_t>{0xCC, 0xCC}));
        peer.scrivi({0x33, 0x44, 0x55});  // not a frame: drained, then refused
        EXPECT_EQ(peer.leggi(2), (std::vector<uint8_t>{0xCC, 0xCC}));
        peer.scrivi(buono);
        EXPECT_EQ(peer.leggi(2), (std::vector<uint8_t>{0x55, 0x55}));
    });
    std::vector<uint8_t> payload;
    size_t n = 0;
    // Only the third, intact frame is taken, and n receives its payload length.
    EXPECT_TRUE(receiveBlockSeriale(porta, payload, n, 1));
    EXPECT_EQ(payload, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(n, 3u);
    centrale.join();
}

// With the product's own time-outs: a frame whose length was garbled on the line announces more
// bytes than follow. The read must give up after a short silence and refuse the frame, so that the
// panel (which waits only a few seconds for our refusal) sends it again.
TEST(RicezioneSeriale, GarbledLengthIsRefusedAfterAShortSilenceNotMinutes) {
    PeerPty peer;
    RecordingChannel canale;
    // Default times, unscaled, as the product runs.
    PortaSeriale porta{TempiCollegamento{}, &canale};
    ASSERT_TRUE(openSerialPort(porta, peer.percorso(), 9600, canale));
    std::vector<uint8_t> buono = frameRispostaVestra({7, 8});
    std::thread centrale([&] {
        auto guasto = buono;
        guasto[1] = 0x40;  // announces 16386 bytes; only 6 follow
        peer.scrivi(guasto);
        // The peer allows ten seconds for the refusal, more than the bound the test puts on the
        // whole receive.
        EXPECT_EQ(peer.leggi(2, 10000), (std::vector<uint8_t>{0xCC, 0xCC}));
        peer.scrivi(buono);
        EXPECT_EQ(peer.leggi(2, 10000), (std::vector<uint8_t>{0x55, 0x55}));
    });
    auto inizio = std::chrono::steady_clock::now();
    std::vector<uint8_t> payload;
    size_t n = 0;
    EXPECT_TRUE(receiveBlockSeriale(porta, payload, n, 1));
    EXPECT_EQ(payload, (std::vector<uint8_t>{7, 8}));
    // The eight seconds cover the short silence, the refusal and the resent frame together.
    EXPECT_LT(std::chrono::steady_clock::now() - inizio, std::chrono::seconds(8));
    centrale.join();
}

// Sends `byte` on the line until stopped: an idle panel repeats its model byte.
struct Emettitore {
    // Members are built in declaration order, so thread t, declared last, starts only after peer,
    // sequenza and fine are set.
    PeerPty& peer;
    std::vector<uint8_t> sequenza;
    std::atomic<bool> fine{false};
    std::thread t{[this] {
        for (size_t i = 0; !fine; ++i) {
            // The index walks sequenza once and then stays on its last byte, which repeats every 5
            // ms; sequenza must not be empty.
            peer.scrivi({sequenza[std::min(i, sequenza.size() - 1)]});
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }};
    // Stops and joins the thread, so the line goes quiet as soon as the emitter leaves scope.
    ~Emettitore() {
        fine = true;
        t.join();
    }
};

TEST_F(Banco, IdentificationByModelByte) {
    apri();
    struct Caso {
        std::vector<uint8_t> linea;
        uint8_t tipoCentrale;
        bool esito;
        const char* messaggio;
    };
    // In the cases that succeed, the line ends on 0x0A for type 2 and on 0x01 for type 1. A line
    // of 0x0A fails for type 1 and a line of 0x01 fails for type 2, each with its own error
    // message.
    const Caso casi[] = {
        {{0x33, 0x77, 0x0A}, 2, true, nullptr},
        {{0x00, 0x01}, 1, true, nullptr},
        {{0x0A}, 1, false, msg::kNonVestra},
        {{0x01}, 2, false, msg::kNonKorval},
    };
    for (const auto& c : casi) {
        canale.messaggi.clear();
        {
            // The inner scope stops the emitter before the next case, so its bytes never reach the
            // next identification.
            Emettitore e{peer, c.linea};
            EXPECT_EQ(identifyPanel(porta, c.tipoCentrale, canale), c.esito);
        }
        if (c.messaggio) {
            ASSERT_EQ(canale.messaggi.size(), 1u);
            EXPECT_EQ(canale.messaggi[0].titolo, msg::kTitoloSeriale);
            EXPECT_EQ(canale.messaggi[0].testo, c.messaggio);
            EXPECT_EQ(canale.messaggi[0].icona, Icona::Errore);
        } else {
            EXPECT_TRUE(canale.messaggi.empty());
        }
        // After every case, whether it succeeded or not, the port's read profile is back to the
        // working profile.
        EXPECT_EQ(porta.profilo().costLettura, kProfiloLavoro.costLettura);
    }
}

TEST_F(Banco, IdentificationEndsOnSilenceAndOnCancel) {
    apri();
    auto inizio = std::chrono::steady_clock::now();
    EXPECT_FALSE(identifyPanel(porta, 2, canale));  // bounded: 500 ms here, a minute in the product
    EXPECT_LT(std::chrono::steady_clock::now() - inizio, std::chrono::seconds(3));
    // With annullaDopoPassi at 0 the channel cancels at once. A busy line then still ends
    // identification well under 300 ms, and a cancel posts no message.
    canale.annullaDopoPassi = 0;
    Emettitore e{peer, {0x55}};
    inizio = std::chrono::steady_clock::now();
    EXPECT_FALSE(identifyPanel(porta, 2, canale));
    EXPECT_LT(std::chrono::steady_clock::now() - inizio, std::chrono::milliseconds(300));
    EXPECT_TRUE(canale.messaggi.empty());
}

TEST(AperturaPorta, FailuresShowTheirMessage) {
    struct Caso {
        const char* percorso;
        const char* messaggio;
    };
    const Caso casi[] = {
        {"/nonexistent/ttyS99", msg::kSerialeErrore1},
        {"/dev/null", msg::kSerialeErrore3},  // not a terminal: its state cannot be read
    };
    for (const auto& c : casi) {
        RecordingChannel canale;
        PortaSeriale porta(TempiCollegamento{}, &canale);
        // Each failure leaves the port closed and posts one message under the same title.
        EXPECT_FALSE(openSerialPort(porta, c.percorso, 38400, canale));
        EXPECT_FALSE(porta.aperta());
        ASSERT_EQ(canale.messaggi.size(), 1u) << c.percorso;
        EXPECT_EQ(canale.messaggi[0].titolo, "Comunicazione seriale impossibile");
        EXPECT_EQ(canale.messaggi[0].testo, c.messaggio);
    }
}

TEST(AperturaPorta, ADeviceWithoutPermissionSaysWhy) {
    PeerPty peer;
    RecordingChannel canale;
    PortaSeriale porta(TempiCollegamento{}, &canale);
    {
        // The device is denied only inside this scope; afterwards the same port object opens it.
        test::DispositivoNegato negato(peer.percorso());
        EXPECT_FALSE(openSerialPort(porta, peer.percorso(), 38400, canale));
        ASSERT_EQ(canale.messaggi.size(), 1u);
        EXPECT_EQ(canale.messaggi[0].testo, testoPermessoNegato(peer.percorso()));
    }
    // The message names the device path.
    EXPECT_NE(canale.messaggi[0].testo.find(peer.percorso()), std::string::npos);
    EXPECT_TRUE(openSerialPort(porta, peer.percorso(), 38400, canale));
}

TEST(AperturaPorta, APortInUseIsNotAvailable) {
    PeerPty peer;
    RecordingChannel canale;
    PortaSeriale prima(TempiCollegamento{}, &canale), seconda(TempiCollegamento{}, &canale);
    ASSERT_TRUE(openSerialPort(prima, peer.percorso(), 38400, canale));
    // A device that is already open fails with the same message as one that does not exist.
    EXPECT_FALSE(openSerialPort(seconda, peer.percorso(), 38400, canale));
    ASSERT_EQ(canale.messaggi.size(), 1u);
    EXPECT_EQ(canale.messaggi[0].testo, msg::kSerialeErrore1);
}

}  // namespace
}  // namespace talven

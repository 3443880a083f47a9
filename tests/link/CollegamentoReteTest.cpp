// The network carrier against a scripted panel on a loopback socket: greeting and key, stream
// reassembly, long sends in pieces and gathered answers.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "RecordingChannel.h"
#include "link/CollegamentoRete.h"

namespace talven {
namespace {

using B = std::vector<uint8_t>;

B frameCentrale(const B& payload) {
    B f{0xA5, 0x0A, uint8_t(payload.size() >> 8), uint8_t(payload.size())};
    f.insert(f.end(), payload.begin(), payload.end());
    unsigned s = 0;
    for (size_t i = 1; i < f.size(); ++i) s += f[i];
    f.push_back(uint8_t(s));
    f.push_back(0x5A);
    return f;
}

// A panel's network interface played by the test.
struct PeerTcp {
    int ascolto = -1, fd = -1;
    uint16_t porta = 0;
    PeerTcp() {
        ascolto = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(ascolto, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(ascolto, 1);
        socklen_t l = sizeof a;
        ::getsockname(ascolto, reinterpret_cast<sockaddr*>(&a), &l);
        porta = ntohs(a.sin_port);
    }
    ~PeerTcp() {
        if (fd >= 0) ::close(fd);
        ::close(ascolto);
    }
    void accetta() {
        fd = ::accept(ascolto, nullptr, nullptr);
        int uno = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &uno, sizeof uno);
    }
    // One workstation frame: returns its payload.
    B leggiFrame() {
        B t = leggi(10);
        if (t.size() < 10) return {};
        B resto = leggi(size_t(t[8] << 8 | t[9]) + 2);
        return B(resto.begin(), resto.end() - 2);
    }
    B leggi(size_t n) {
        B b(n);
        size_t k = 0;
        while (k < n) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 3000) <= 0) break;
            ssize_t r = ::recv(fd, b.data() + k, n - k, 0);
            if (r <= 0) break;
            k += size_t(r);
        }
        b.resize(k);
        return b;
    }
    void scrivi(const B& b) { ::send(fd, b.data(), b.size(), MSG_NOSIGNAL); }
    // Sends in separate pieces, with a pause so each arrives in its own receive.
    void aPezzi(const B& b, std::initializer_list<size_t> tagli) {
        size_t da = 0;
        for (size_t t : tagli) {
            scrivi(B(b.begin() + long(da), b.begin() + long(t)));
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            da = t;
        }
        scrivi(B(b.begin() + long(da), b.end()));
    }
};

struct BancoRete : ::testing::Test {
    PeerTcp peer;
    test::RecordingChannel canale;
    Impostazioni imp;
    TempiCollegamento tempi;
    std::unique_ptr<CollegamentoRete> rete;
    void SetUp() override {
        imp.indirizzoIP = 0x7F000001;
        imp.portaIP = peer.porta;
        tempi.scala = 0.01;
        rete = std::make_unique<CollegamentoRete>(imp, tempi, &canale);
        statoRete() = StatoRete{};
    }
    void TearDown() override { statoRete() = StatoRete{}; }
    // Connects and greets; the panel answers with `risposta`.
    bool connetti(const B& risposta, std::initializer_list<size_t> tagli = {}) {
        std::thread centrale([&] {
            peer.accetta();
            EXPECT_EQ(peer.leggiFrame(), B{3});
            B f{0x00, 0x11, 0xA5};  // junk, with a stray start byte, before the frame
            B g = frameCentrale(risposta);
            f.insert(f.end(), g.begin(), g.end());
            peer.aPezzi(f, tagli);
        });
        bool ok = rete->connetti(true);
        centrale.join();
        return ok;
    }
};

TEST_F(BancoRete, GreetingOfEightOrNineBytesSetsTheVersionAndTheKey) {
    B nonce{0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};
    ASSERT_TRUE(connetti(nonce, {2, 6, 9}));  // split over four receives
    EXPECT_EQ(statoRete().versioneRete, 1);
    EXPECT_EQ(statoRete().chiaveSessione, (Chiave{0xDD, 0x66, 0x33, 0x77}));
    // The next frame carries the password changed with that key.
    std::thread centrale([&] {
        B t = peer.leggi(13);
        EXPECT_EQ(B(t.begin() + 1, t.begin() + 7), (B{0x31, 0xDB, 0x7F, 0xDF, 0x22, 0xE8}));
    });
    EXPECT_TRUE(rete->inviaStream({41}));
    centrale.join();
}

TEST_F(BancoRete, GreetingAnswerOfAnotherLengthFails) {
    EXPECT_FALSE(connetti(B(7, 1)));
    ASSERT_EQ(canale.messaggi.size(), 1u);
    EXPECT_EQ(canale.messaggi[0].testo, "Fallita ricezione stream da KORVAL");
}

TEST_F(BancoRete, TwoFramesInOneReceiveAreBothDelivered) {
    B nonce(9, 0);
    ASSERT_TRUE(connetti(nonce));
    EXPECT_EQ(statoRete().versioneRete, 2);
    B due = frameCentrale({1, 2});
    B tre = frameCentrale({3});
    B troppo{0xA5, 0x0A, 0x08, 0x01};  // announces 2049 bytes: not a frame
    B flusso = troppo;
    flusso.insert(flusso.end(), due.begin(), due.end());
    flusso.insert(flusso.end(), tre.begin(), tre.end());
    peer.scrivi(flusso);
    B p;
    ASSERT_TRUE(rete->riceviStream(p));
    EXPECT_EQ(p, (B{1, 2}));
    ASSERT_TRUE(rete->riceviStream(p));
    EXPECT_EQ(p, B{3});
}

TEST_F(BancoRete, LongSendsGoInPiecesOf540OnGprsAndWholeOnTheLocalNetwork) {
    for (uint8_t versione : {1, 2}) {
        ASSERT_TRUE(connetti(B(versione == 2 ? 9 : 8, 0)));
        std::vector<size_t> pezzi;
        std::thread centrale([&] {
            for (size_t totale = 0; totale < 2048;) {
                B p = peer.leggiFrame();
                if (p.empty()) break;
                pezzi.push_back(p.size());
                totale += p.size();
                peer.scrivi(frameCentrale({7}));
            }
        });
        EXPECT_TRUE(rete->inviaLungo(B(2048, 0x42)));
        centrale.join();
        EXPECT_EQ(pezzi, versione == 2 ? (std::vector<size_t>{540, 540, 540, 428})
                                       : std::vector<size_t>{2048});
        rete->chiudiSocket();
        ::close(peer.fd);
        peer.fd = -1;
    }
}

TEST_F(BancoRete, GatheredAnswersAskWithRequest18) {
    ASSERT_TRUE(connetti(B(9, 0)));
    std::thread centrale([&] {
        // riceviBlocco(100): 60 + 60 bytes; riceviBloccoContato: 2 records = 25 bytes in 10 + 15.
        B primo(10, 0);
        primo[0] = 2;
        for (const B& risposta : {B(60, 1), B(60, 2), primo, B(15, 3)}) {
            EXPECT_EQ(peer.leggiFrame(), B{18});
            peer.scrivi(frameCentrale(risposta));
        }
    });
    B dati;
    EXPECT_TRUE(rete->riceviBlocco(dati, 100));
    EXPECT_EQ(dati.size(), 120u);
    EXPECT_TRUE(rete->riceviBloccoContato(dati));
    EXPECT_EQ(dati.size(), 25u);
    centrale.join();
}

TEST_F(BancoRete, SilenceEndsAReceiveAfterTheInactivityLimit) {
    ASSERT_TRUE(connetti(B(9, 0)));
    auto inizio = std::chrono::steady_clock::now();
    B p;
    EXPECT_FALSE(rete->riceviStream(p));
    auto durata = std::chrono::steady_clock::now() - inizio;
    EXPECT_GE(durata, std::chrono::milliseconds(550));  // 60 s scaled to 0.6 s
    EXPECT_LT(durata, std::chrono::seconds(3));
}

}  // namespace
}  // namespace talven

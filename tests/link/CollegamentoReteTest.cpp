// The network carrier against a scripted panel on a loopback socket: greeting and key, stream
// reassembly, long sends in pieces and gathered answers.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "FrameCentrale.h"
#include "RecordingChannel.h"
#include "link/CollegamentoRete.h"
#include "link/ServerGprs.h"

namespace talven {
namespace {

using B = std::vector<uint8_t>;

// A panel's network interface played by the test.
struct PeerTcp {
    // ascolto is the listening socket and fd the one accepted connection; fd stays -1 until
    // accetta runs and is set back to -1 when a test closes it by hand, so the destructor closes
    // it only while it is open.
    int ascolto = -1, fd = -1;
    uint16_t porta = 0;
    PeerTcp() {
        // The listener binds to loopback with the port left at 0, so the system picks a free port;
        // getsockname reads it back into porta, which the fixture gives the carrier as its
        // destination.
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
    // Blocks until the carrier connects. TCP_NODELAY keeps the small writes of aPezzi from being
    // merged on the way out.
    void accetta() {
        fd = ::accept(ascolto, nullptr, nullptr);
        int uno = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &uno, sizeof uno);
    }
    // One workstation frame: returns its payload.
    B leggiFrame() {
        // Reads the 10-byte header and takes the payload length from bytes 8 and 9, big-endian. It
        // then reads the payload plus two trailing bytes and drops those two, so a one-byte
        // payload is 10 + 1 + 2 = 13 bytes. A short header from a closed or silent line gives an
        // empty payload, which the sending loop below treats as its stop.
        B t = leggi(10);
        if (t.size() < 10) return {};
        B resto = leggi(size_t(t[8] << 8 | t[9]) + 2);
        return B(resto.begin(), resto.end() - 2);
    }
    // Gathers exactly n bytes over as many receives as needed, waiting at most three seconds for
    // each one. On a timeout, a closed peer or an error it returns what it has so far, so callers
    // compare sizes rather than look for a failure.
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
        // tagli are cumulative offsets into b, not piece sizes: {2, 6, 9} writes [0,2), [2,6) and
        // [6,9), then the rest from 9 to the end, four writes in all. The offsets must rise and
        // stay within b.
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
        // A scale of 0.01 makes the carrier's time limits a hundred times shorter, which the
        // timing tests below rely on.
        tempi.scala = 0.01;
        rete = std::make_unique<CollegamentoRete>(imp, tempi, &canale);
        // statoRete() is process-wide and holds the network version and session key that a
        // greeting sets. It is reset at both ends of each test so that no key or version carries
        // over into the next test.
        statoRete() = StatoRete{};
    }
    void TearDown() override { statoRete() = StatoRete{}; }
    // Connects and greets; the panel answers with `risposta`.
    bool connetti(const B& risposta, std::initializer_list<size_t> tagli = {}) {
        // The panel side needs its own thread because rete->connetti blocks until the greeting is
        // answered. The thread checks that the greeting's payload is the single byte 3 before it
        // answers.
        std::thread centrale([&] {
            peer.accetta();
            EXPECT_EQ(peer.leggiFrame(), B{3});
            B f{0x00, 0x11, 0xA5};  // junk, with a stray start byte, before the frame
            B g = test::frameReteCentrale(risposta);
            f.insert(f.end(), g.begin(), g.end());
            peer.aPezzi(f, tagli);
        });
        bool ok = rete->connetti(true);
        // The join waits for the thread's expectations to finish and makes sure peer.fd holds the
        // accepted socket for the rest of the test.
        centrale.join();
        return ok;
    }
};

TEST_F(BancoRete, GreetingOfEightOrNineBytesSetsTheVersionAndTheKey) {
    B nonce{0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};
    ASSERT_TRUE(connetti(nonce, {2, 6, 9}));  // split over four receives
    // An eight-byte answer sets version 1; the nine-byte answers used further down set version 2.
    EXPECT_EQ(statoRete().versioneRete, 1);
    // This is the same key that FrameTest derives from the same nonce.
    EXPECT_EQ(statoRete().chiaveSessione, (Chiave{0xDD, 0x66, 0x33, 0x77}));
    // The next frame carries the password changed with that key.
    std::thread centrale([&] {
        // 13 bytes are one frame with a one-byte payload. Bytes 1 to 6 are the password changed
        // with the session key, the same six bytes FrameTest expects from frameRete("TALVEN", key,
        // {41}).
        B t = peer.leggi(13);
        EXPECT_EQ(B(t.begin() + 1, t.begin() + 7), (B{0x31, 0xDB, 0x7F, 0xDF, 0x22, 0xE8}));
    });
    EXPECT_TRUE(rete->inviaStream({41}));
    centrale.join();
}

TEST_F(BancoRete, GreetingAnswerOfAnotherLengthFails) {
    // Seven bytes is neither accepted length, so the connect fails and posts exactly one message.
    EXPECT_FALSE(connetti(B(7, 1)));
    ASSERT_EQ(canale.messaggi.size(), 1u);
    EXPECT_EQ(canale.messaggi[0].testo, "Fallita ricezione stream da KORVAL");
}

TEST_F(BancoRete, TwoFramesInOneReceiveAreBothDelivered) {
    B nonce(9, 0);
    ASSERT_TRUE(connetti(nonce));
    EXPECT_EQ(statoRete().versioneRete, 2);
    B due = test::frameReteCentrale({1, 2});
    B tre = test::frameReteCentrale({3});
    B troppo{0xA5, 0x0A, 0x08, 0x01};  // announces 2049 bytes: not a frame
    B flusso = troppo;
    flusso.insert(flusso.end(), due.begin(), due.end());
    flusso.insert(flusso.end(), tre.begin(), tre.end());
    // A single write puts the bogus header and both frames on the line together. The carrier must
    // skip the four bogus bytes, return the first frame and keep the second for the next
    // riceviStream call.
    peer.scrivi(flusso);
    B p;
    ASSERT_TRUE(rete->riceviStream(p));
    EXPECT_EQ(p, (B{1, 2}));
    ASSERT_TRUE(rete->riceviStream(p));
    EXPECT_EQ(p, B{3});
}

TEST_F(BancoRete, LongSendsGoInPiecesOf540OnGprsAndWholeOnTheLocalNetwork) {
    // An eight-byte greeting answer selects version 1 and a nine-byte one selects version 2; the
    // expected split differs by version.
    for (uint8_t versione : {1, 2}) {
        ASSERT_TRUE(connetti(B(versione == 2 ? 9 : 8, 0)));
        std::vector<size_t> pezzi;
        std::thread centrale([&] {
            // The peer answers each piece with a one-byte frame. It stops once 2048 payload bytes
            // are counted or a read comes back empty.
            for (size_t totale = 0; totale < 2048;) {
                B p = peer.leggiFrame();
                if (p.empty()) break;
                pezzi.push_back(p.size());
                totale += p.size();
                peer.scrivi(test::frameReteCentrale({7}));
            }
        });
        EXPECT_TRUE(rete->inviaLungo(B(2048, 0x42)));
        centrale.join();
        // On version 2, 2048 bytes split as 540 + 540 + 540 + 428 = 2048; on version 1 they go out
        // as one frame.
        EXPECT_EQ(pezzi, versione == 2 ? (std::vector<size_t>{540, 540, 540, 428})
                                       : std::vector<size_t>{2048});
        // Both ends are closed so the next pass reconnects from scratch. fd is then set to -1 so
        // the destructor does not close it again.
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
        // Byte 0 of the first counted answer gives the record count, 2 here.
        primo[0] = 2;
        // Each of the four answers is written only after its request frame, payload 18, has been
        // read.
        for (const B& risposta : {B(60, 1), B(60, 2), primo, B(15, 3)}) {
            EXPECT_EQ(peer.leggiFrame(), B{18});
            peer.scrivi(test::frameReteCentrale(risposta));
        }
    });
    B dati;
    EXPECT_TRUE(rete->riceviBlocco(dati, 100));
    // The result is 120 rather than 100 because answers are kept whole, so the second 60 bytes run
    // past the 100 asked for.
    EXPECT_EQ(dati.size(), 120u);
    EXPECT_TRUE(rete->riceviBloccoContato(dati));
    // The result is 25, not 145, because the counted receive replaces dati instead of appending to
    // it.
    EXPECT_EQ(dati.size(), 25u);
    centrale.join();
}

TEST_F(BancoRete, SilenceEndsAReceiveAfterTheInactivityLimit) {
    ASSERT_TRUE(connetti(B(9, 0)));
    auto inizio = std::chrono::steady_clock::now();
    B p;
    // The peer writes nothing, so only the inactivity limit can end this receive.
    EXPECT_FALSE(rete->riceviStream(p));
    auto durata = std::chrono::steady_clock::now() - inizio;
    EXPECT_GE(durata, std::chrono::milliseconds(550));  // 60 s scaled to 0.6 s
    EXPECT_LT(durata, std::chrono::seconds(3));
}

// A peer that keeps the line alive one byte at a time never lets the inactivity limit end the
// receive; the frame bound does, a second (scaled, and at its floor) after the first byte.
TEST_F(BancoRete, ATrickleEndsAtTheFrameBound) {
    ASSERT_TRUE(connetti(B(9, 0)));
    std::atomic<bool> fine{false};
    std::thread centrale([&] {
        B frame = test::frameReteCentrale(B(100, 1));
        // fine lets the trickle stop as soon as the receive has ended, so the join does not wait
        // out the whole ten-second frame.
        for (size_t i = 0; i < frame.size() && !fine; ++i) {
            peer.scrivi({frame[i]});
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    auto inizio = std::chrono::steady_clock::now();
    B p;
    EXPECT_FALSE(rete->riceviStream(p));
    auto durata = std::chrono::steady_clock::now() - inizio;
    // fine is set only after the duration is taken, so stopping the trickle cannot shorten the
    // measured receive.
    fine = true;
    centrale.join();
    // A byte arrives every 100 ms, well inside the 0.6 s inactivity limit. A duration of at least
    // 900 ms therefore shows that the one-second frame bound ended the receive, not inactivity.
    EXPECT_GE(durata, std::chrono::milliseconds(900));
    EXPECT_LT(durata, std::chrono::milliseconds(2500));  // the trickle itself lasts 10 s
}

// Callers of a GPRS server played by the test on raw sockets.
struct Chiamanti : ::testing::Test {
    Impostazioni imp;
    test::RecordingChannel canale;
    ServerGprs server;
    void SetUp() override {
        imp.modoCollegamento = Rete;
        imp.modoServer = 1;
        TempiCollegamento t;
        t.scala = 0.01;  // inactivity 0.6 s
        server.tempi(t);
        ASSERT_TRUE(server.avvia(imp, 0, canale, "127.0.0.1"));
    }
    void TearDown() override {
        server.ferma();
        statoRete() = StatoRete{};
    }
    // Connects a blocking client to the server's port and sends the given bytes at once if there
    // are any. The caller must close the descriptor it gets back.
    int chiama(const B& invia = {}) {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(server.portaInAscolto());
        EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        if (!invia.empty()) ::send(fd, invia.data(), invia.size(), MSG_NOSIGNAL);
        return fd;
    }
    ServerGprs::Chiamata attendi() {
        // Waits in 50 ms steps, up to 100 of them (about five seconds), and returns the first
        // verdict other than Nessuna.
        for (int i = 0; i < 100; ++i) {
            if (!server.attendiChiamata(50)) continue;
            auto c = server.controllaAccettazione(imp, canale);
            if (c != ServerGprs::Chiamata::Nessuna) return c;
        }
        return ServerGprs::Chiamata::Nessuna;
    }
};

// The call-in frame: type 2, one byte, 48 of name.
bool chiusoDalServer(int fd) {
    // True only if the socket becomes readable within two seconds and the read gives end of stream
    // or an error. Silence or an arriving data byte both give false.
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 2000) <= 0) return false;
    uint8_t b;
    return ::recv(fd, &b, 1, 0) <= 0;
}

TEST_F(Chiamanti, BadCallersAreClosedAndTheServerGoesOnToTheRealPanel) {
    const struct {
        const char* caso;
        B invia;
        const char* titolo;
        const char* testo;
    } cattivi[] = {
        {"random bytes",
         {0x13, 0x37, 0x00, 0xFF, 0x42},
         "Timeout",
         "Errore di comunicazione. Korval non in connessione."},
        {"silent", {}, "Timeout", "Errore di comunicazione. Korval non in connessione."},
        {"a one-byte call", test::frameReteCentrale({2}), "Errore",
         "La centrale non è una Korval. Sconnessione."},
        {"another panel", test::frameChiamata("VESTRA", 1), "Errore",
         "La centrale non è una Korval. Sconnessione."},
    };
    // Each bad caller must be refused with exactly one message and closed by the server. The
    // server must stay listening and unconnected, ready for the next caller.
    for (const auto& c : cattivi) {
        canale.messaggi.clear();
        int fd = chiama(c.invia);
        EXPECT_EQ(attendi(), ServerGprs::Chiamata::Rifiutata) << c.caso;
        ASSERT_EQ(canale.messaggi.size(), 1u) << c.caso;
        EXPECT_EQ(canale.messaggi[0].titolo, c.titolo) << c.caso;
        EXPECT_EQ(canale.messaggi[0].testo, c.testo) << c.caso;
        EXPECT_TRUE(chiusoDalServer(fd)) << c.caso;
        EXPECT_TRUE(server.inAscolto());
        EXPECT_FALSE(server.connesso());
        ::close(fd);
    }
    // The name a caller sends reaches the message without its escape sequences.
    canale.messaggi.clear();
    // The name is 17 characters: "\x1b[31m" is 5, "KORVAL" 6, "\x1b[0m" 4 and "\r\n" 2. In the
    // message each control character shows as '?', and 31 spaces pad the name to 48.
    int fd = chiama(test::frameChiamata("\x1b[31mKORVAL\x1b[0m\r\n"));
    ASSERT_EQ(attendi(), ServerGprs::Chiamata::Accettata);
    ASSERT_EQ(canale.messaggi.size(), 1u);
    EXPECT_EQ(
        canale.messaggi[0].testo,
        "Comunicatore Vocalis-kr in connessione\n?[31mKORVAL?[0m??" + std::string(48 - 17, ' '));
    EXPECT_TRUE(server.connesso());
    ::close(fd);
}

// Two hundred connections opened at once while the panel is being served: each one is closed
// at once, and the panel's conversation goes on undisturbed.
TEST_F(Chiamanti, ACrowdOfCallersIsRefusedWhileThePanelIsServed) {
    // The panel's call-in frame goes out before any of the crowd connects.
    int panel = chiama(test::frameChiamata("KORVAL"));
    std::vector<int> folla;
    for (int i = 0; i < 200; ++i) {
        // Non-blocking sockets let all 200 connects start without waiting. Their results are not
        // checked, so some may never reach the server.
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(server.portaInAscolto());
        ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        folla.push_back(fd);
    }
    auto inizio = std::chrono::steady_clock::now();
    ASSERT_EQ(attendi(), ServerGprs::Chiamata::Accettata);
    // The panel greets and answers while the crowd keeps knocking.
    std::thread centrale([&] {
        uint8_t b[64];
        pollfd p{panel, POLLIN, 0};
        // The panel reads whatever greeting arrives and answers with a nine-byte payload.
        if (::poll(&p, 1, 3000) > 0 && ::recv(panel, b, sizeof b, 0) > 0) {
            B risposta = test::frameReteCentrale(B(9, 0x21));
            ::send(panel, risposta.data(), risposta.size(), MSG_NOSIGNAL);
        }
    });
    EXPECT_TRUE(server.panel()->saluta(false, true));
    centrale.join();
    // Accepting and greeting together must finish within one second, crowd or not.
    EXPECT_LT(std::chrono::steady_clock::now() - inizio, std::chrono::seconds(1));
    // Every caller that got through to the server was closed; none is being served.
    int chiusi = 0;
    for (int fd : folla) {
        pollfd p{fd, POLLIN, 0};
        uint8_t b;
        // With a zero timeout, poll only checks the current state. A socket counts as closed only
        // if it is already readable and the read gives end of stream or an error; callers the
        // server never reached stay silent and are not counted.
        if (::poll(&p, 1, 0) > 0 && ::recv(fd, &b, 1, 0) <= 0) ++chiusi;
        ::close(fd);
    }
    // The threshold is five, not 200, because only callers the server actually reached can show up
    // as closed.
    EXPECT_GE(chiusi, 5);
    EXPECT_TRUE(server.connesso());
    ::close(panel);
}

}  // namespace
}  // namespace talven

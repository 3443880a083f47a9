// The GPRS server examines its callers side by side: whatever else is connected (a crowd of silent
// callers, one that trickles, one that sends garbage or a frame too long), the expected panel is
// served as soon as its call-in frame is whole. Who may call is narrowed by the allowed addresses
// and the expected identity; a refused caller is logged and closed, never served.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "FrameCentrale.h"
#include "RecordingChannel.h"
#include "link/FiltroChiamate.h"
#include "link/ServerGprs.h"

namespace talven {
namespace {

using B = std::vector<uint8_t>;
using namespace std::chrono;

int connetti(uint16_t porta) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(porta);
    EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    return fd;
}

void invia(int fd, const B& b) {
    ::send(fd, b.data(), b.size(), MSG_NOSIGNAL);
}

// True once the server has closed the connection (within two seconds).
bool chiusa(int fd) {
    pollfd p{fd, POLLIN, 0};
    uint8_t b[64];
    while (::poll(&p, 1, 2000) > 0) {
        const ssize_t k = ::recv(fd, b, sizeof b, 0);
        if (k <= 0) return true;
    }
    return false;
}

struct Server : ::testing::Test {
    Impostazioni imp;
    test::RecordingChannel canale;
    ServerGprs server;
    std::vector<std::string> righe;
    void SetUp() override {
        imp.modoCollegamento = Rete;
        imp.modoServer = 1;
        server.registro([this](const std::string& r) { righe.push_back(r); });
        ASSERT_TRUE(server.avvia(imp, 0, canale, "127.0.0.1"));
    }
    void TearDown() override {
        server.ferma();
        statoRete() = StatoRete{};
    }
    // The acceptance loop as talven-cli runs it, until a panel is accepted or `limite` passes.
    bool accettaEntro(milliseconds limite) {
        const auto fine = steady_clock::now() + limite;
        while (steady_clock::now() < fine) {
            server.attendiChiamata(50);
            if (server.controllaAccettazione(imp, canale) == ServerGprs::Chiamata::Accettata)
                return true;
        }
        return false;
    }
    bool registrato(const std::string& parte) const {
        for (const auto& r : righe)
            if (r.find(parte) != std::string::npos) return true;
        return false;
    }
};

// 200 silent callers, one trickling a frame a byte at a time, one sending garbage and one a frame
// announcing more than a frame may hold, all connected before the panel: the panel is served
// within 3 s of its call (the bound of the others is 5 s), and every other caller is closed.
TEST_F(Server, ThePanelIsServedWhateverElseIsConnected) {
    std::atomic<bool> servito{false};
    steady_clock::time_point accettata;
    std::thread ciclo([&] {
        if (accettaEntro(seconds(20))) {
            accettata = steady_clock::now();
            servito = true;
        }
    });
    std::vector<int> altri;
    for (int i = 0; i < 200; ++i) altri.push_back(connetti(server.portaInAscolto()));
    const int goccia = connetti(server.portaInAscolto());
    const int spazzatura = connetti(server.portaInAscolto());
    invia(spazzatura, B(3000, 0x33));
    const int lungo = connetti(server.portaInAscolto());
    invia(lungo, {0xA5, 0x0A, 0xFF, 0xFF, 1, 2, 3});
    altri.insert(altri.end(), {goccia, spazzatura, lungo});
    std::atomic<bool> basta{false};
    std::thread gocciola([&] {
        const B f = test::frameChiamata("GOCCIA");
        for (size_t i = 0; i < f.size() - 1 && !basta; ++i) {
            invia(goccia, {f[i]});
            std::this_thread::sleep_for(milliseconds(100));
        }
    });

    const int panel = connetti(server.portaInAscolto());
    const auto chiamata = steady_clock::now();
    invia(panel, test::frameChiamata("KORVAL"));
    ciclo.join();
    basta = true;
    gocciola.join();
    ASSERT_TRUE(servito);
    EXPECT_LT(accettata - chiamata, seconds(3));
    EXPECT_TRUE(server.connesso());
    ASSERT_EQ(canale.messaggi.size(), 1u);
    EXPECT_EQ(canale.messaggi[0].titolo, "Successo");
    for (int fd : altri) {
        EXPECT_TRUE(chiusa(fd));
        ::close(fd);
    }
    EXPECT_EQ(server.inEsame(), 0u);
    ::close(panel);
}

// A caller that sends nothing is closed once its bound has passed, with the message of a panel
// that did not call, and logged.
TEST_F(Server, ASilentCallerIsClosedAtItsBound) {
    TempiCollegamento t;
    t.limiteChiamataMs = 300;
    server.tempi(t);
    const int fd = connetti(server.portaInAscolto());
    const auto inizio = steady_clock::now();
    ServerGprs::Chiamata c = ServerGprs::Chiamata::Nessuna;
    while (c == ServerGprs::Chiamata::Nessuna && steady_clock::now() - inizio < seconds(5)) {
        server.attendiChiamata(50);
        c = server.controllaAccettazione(imp, canale);
    }
    EXPECT_EQ(c, ServerGprs::Chiamata::Rifiutata);
    EXPECT_GE(steady_clock::now() - inizio, milliseconds(250));
    EXPECT_TRUE(chiusa(fd));
    ASSERT_EQ(canale.messaggi.size(), 1u);
    EXPECT_EQ(canale.messaggi[0].titolo, "Timeout");
    EXPECT_TRUE(registrato("chiamata GPRS da 127.0.0.1:"));
    EXPECT_TRUE(registrato("rifiutata, Errore di comunicazione. Korval non in connessione."));
    ::close(fd);
}

// An address outside the allowed networks, then a panel that does not carry the expected name:
// both logged and closed without a word to the person; the expected panel from an allowed
// address is served.
TEST_F(Server, OnlyAllowedAddressesAndTheExpectedPanelAreServed) {
    FiltroChiamate f;
    f.indirizzi = *retiDaTesto("10.0.0.0/8 192.168.1.20");
    server.filtro(f);
    const int estraneo = connetti(server.portaInAscolto());
    invia(estraneo, test::frameChiamata("KORVAL VIA ROMA"));
    EXPECT_FALSE(accettaEntro(milliseconds(500)));
    EXPECT_TRUE(chiusa(estraneo));
    EXPECT_TRUE(registrato("rifiutata, indirizzo non consentito"));
    EXPECT_TRUE(canale.messaggi.empty());

    f.indirizzi = *retiDaTesto("10.0.0.0/8, 127.0.0.0/8");
    f.identita = "KORVAL VIA ROMA";
    server.filtro(f);
    const int altro = connetti(server.portaInAscolto());
    invia(altro, test::frameChiamata("KORVAL VIA MILANO"));
    EXPECT_FALSE(accettaEntro(milliseconds(500)));
    EXPECT_TRUE(chiusa(altro));
    EXPECT_TRUE(registrato("rifiutata, si presenta come \"KORVAL VIA MILANO"));
    EXPECT_TRUE(canale.messaggi.empty());

    const int atteso = connetti(server.portaInAscolto());
    invia(atteso, test::frameChiamata("  KORVAL VIA ROMA"));
    EXPECT_TRUE(accettaEntro(seconds(3)));
    EXPECT_TRUE(registrato("accettata"));
    for (int fd : {estraneo, altro, atteso}) ::close(fd);
}

TEST(FiltroChiamate, NetworksAsTheSettingsWriteThem) {
    auto indirizzo = [](const char* testo) {
        sockaddr_storage s{};
        if (std::string(testo).find(':') != std::string::npos) {
            auto& a = reinterpret_cast<sockaddr_in6&>(s);
            a.sin6_family = AF_INET6;
            ::inet_pton(AF_INET6, testo, &a.sin6_addr);
        } else {
            auto& a = reinterpret_cast<sockaddr_in&>(s);
            a.sin_family = AF_INET;
            ::inet_pton(AF_INET, testo, &a.sin_addr);
        }
        return s;
    };
    const struct {
        const char* reti;
        const char* da;
        bool consente;
    } casi[] = {
        {"", "203.0.113.9", true},
        {"192.168.1.20", "192.168.1.20", true},
        {"192.168.1.20", "192.168.1.21", false},
        {"192.168.1.0/24", "192.168.1.200", true},
        {"192.168.1.0/24", "192.168.2.1", false},
        {"10.0.0.0/8,172.16.0.0/12", "172.31.255.255", true},
        {"10.0.0.0/8 172.16.0.0/12", "172.32.0.1", false},
        {"0.0.0.0/0", "8.8.8.8", true},
        {"10.1.2.3/31", "10.1.2.2", true},
        {"2001:db8::/32", "2001:db8:1::5", true},
        {"2001:db8::/32", "2001:db9::5", false},
        {"192.168.1.0/24", "::ffff:192.168.1.7", true},
    };
    for (const auto& c : casi) {
        std::string errore;
        const FiltroChiamate f = FiltroChiamate::daTesto(c.reti, &errore);
        EXPECT_EQ(errore, "") << c.reti;
        EXPECT_EQ(f.consente(indirizzo(c.da)), c.consente) << c.reti << " " << c.da;
    }
    // A list that cannot be read lets nobody in.
    for (const char* rotto : {"192.168.1", "10.0.0.0/33", "10.0.0.0/", "rete", "::1/129"}) {
        std::string errore;
        const FiltroChiamate f =
            FiltroChiamate::daTesto(std::string("127.0.0.1 ") + rotto, &errore);
        EXPECT_EQ(errore, rotto);
        EXPECT_FALSE(f.consente(indirizzo("127.0.0.1"))) << rotto;
    }
    FiltroChiamate f;
    f.identita = "KORVAL VIA ROMA";
    EXPECT_TRUE(f.identitaAttesa("KORVAL VIA ROMA" + std::string(33, ' ')));
    EXPECT_FALSE(f.identitaAttesa("KORVAL VIA ROMANA"));
}

}  // namespace
}  // namespace talven

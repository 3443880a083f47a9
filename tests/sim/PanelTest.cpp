// talven-panel seen from the line, with the frames written out by hand: the panel's own encoding
// is checked here without the workstation's link code. Also its options and its pacing, and
// talven-cli ping against it.

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "Comando.h"
#include "PanelProcesso.h"
#include "Paths.h"

namespace talven {
namespace {

using test::PanelProcesso;
using B = std::vector<uint8_t>;
using namespace std::chrono;

// The workstation's end of a line: a pseudo-terminal slave in raw mode, or a TCP connection.
struct Linea {
    int fd = -1;
    explicit Linea(const std::string& pty) {
        fd = ::open(pty.c_str(), O_RDWR | O_NOCTTY);
        termios t{};
        ::tcgetattr(fd, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(fd, TCSANOW, &t);
    }
    explicit Linea(uint16_t porta) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(porta);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    }
    ~Linea() { ::close(fd); }
    void scrivi(const B& b) { EXPECT_EQ(::write(fd, b.data(), b.size()), ssize_t(b.size())); }
    B leggi(size_t n, int ms = 3000) {
        B b;
        auto fine = steady_clock::now() + milliseconds(ms);
        while (b.size() < n && steady_clock::now() < fine) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            uint8_t c[512];
            ssize_t k = ::read(fd, c, std::min(sizeof c, n - b.size()));
            if (k <= 0) break;
            b.insert(b.end(), c, c + k);
        }
        return b;
    }
    // Skips the idle model bytes up to the first other byte.
    B leggiDopoInattivo(uint8_t id, size_t n) {
        B b = leggi(1);
        while (!b.empty() && b[0] == id) b = leggi(1);
        B resto = leggi(n - 1);
        b.insert(b.end(), resto.begin(), resto.end());
        return b;
    }
};

TEST(PanelSeriale, KorvalLoginWithAFourDigitCode) {
    PanelProcesso panel({"--serial-pty", "--code", "1234"});
    Linea l(panel.indirizzo());
    EXPECT_EQ(l.leggi(1), B{0x0A});  // idle: the model byte
    l.scrivi({0xA5, 0x0A, 0x01, 0x00, 0x05, 0x01, 0x12, 0x34, 0xFF, 0xFF, 0x00, 0x00, 0x02, 0xFA});
    // Acknowledgement, then the answer: accepted.
    EXPECT_EQ(l.leggiDopoInattivo(0x0A, 11),
              (B{0x55, 0x55, 0xA5, 0x0A, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0xB1}));
    l.scrivi({0x55, 0x55});
    // A request no handler serves: "not in this version".
    l.scrivi({0xA5, 0x0A, 0x01, 0x00, 0x01, 0xC8, 0x00, 0x00, 0x01, 0x79});
    EXPECT_EQ(l.leggi(11), (B{0x55, 0x55, 0xA5, 0x0A, 0x00, 0x01, 0x02, 0x00, 0x00, 0x00, 0xB2}));
    l.scrivi({0x55, 0x55});
    // A frame with a bad checksum is refused.
    l.scrivi({0xA5, 0x0A, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0xB1});
    EXPECT_EQ(l.leggi(2), (B{0xCC, 0xCC}));
}

TEST(PanelSeriale, VestraRefusesAnotherCodeAndSendsItsAnswerAgainOnNak) {
    PanelProcesso panel({"--serial-pty", "--model", "vestra"});
    Linea l(panel.indirizzo());
    EXPECT_EQ(l.leggi(1), B{0x01});
    l.scrivi({0xA5, 0x01, 0x00, 0x05, 0x01, 0x12, 0x34, 0xFF, 0xFF, 0x00, 0x00, 0x02, 0xF0});
    B refused{0xA5, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0xA6};
    B atteso{0x55, 0x55};
    atteso.insert(atteso.end(), refused.begin(), refused.end());
    EXPECT_EQ(l.leggiDopoInattivo(0x01, 10), atteso);
    l.scrivi({0xCC, 0xCC});
    EXPECT_EQ(l.leggi(8), refused);
    l.scrivi({0x55, 0x55});
}

// Line noise, including start bytes and frames cut short, leaves the panel serving.
TEST(PanelSeriale, LineNoiseThenALogin) {
    PanelProcesso panel({"--serial-pty", "--code", "1234"});
    Linea l(panel.indirizzo());
    EXPECT_EQ(l.leggi(1), B{0x0A});
    B rumore;
    uint32_t x = 12345;
    for (int i = 0; i < 3000; ++i) {
        x = x * 1103515245u + 12345u;
        rumore.push_back(uint8_t(x >> 16));
    }
    rumore.insert(rumore.end(),
                  {0xA5, 0x0A, 0x01, 0xFF, 0xFF, 0x00});  // announces 65535 bytes, then stops
    l.scrivi(rumore);
    std::this_thread::sleep_for(milliseconds(1200));  // the panel gives up the cut frame
    B scarto = l.leggi(4096, 300);                    // whatever it said meanwhile
    l.scrivi({0xA5, 0x0A, 0x01, 0x00, 0x05, 0x01, 0x12, 0x34, 0xFF, 0xFF, 0x00, 0x00, 0x02, 0xFA});
    B r = l.leggi(1);
    while (!r.empty() && r[0] != 0x55) r = l.leggi(1);
    B resto = l.leggi(10);
    r.insert(r.end(), resto.begin(), resto.end());
    EXPECT_EQ(r, (B{0x55, 0x55, 0xA5, 0x0A, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0xB1}));
}

TEST(PanelModem, LongFrameLoginAndEnd) {
    PanelProcesso panel({"--modem-pty", "--gsm"});
    Linea l(panel.indirizzo());
    l.scrivi({0xAA, 0x01, 0x00, 0x05, 0x01, 0x40, 0x27, 0x15, 0x93, 0x16});
    EXPECT_EQ(l.leggi(8), (B{0x55, 0x55, 0x55, 0xAA, 0x00, 0x01, 0x01, 0x02}));
    l.scrivi({0x55, 0x55, 0x55});
    l.scrivi({0xAA, 0x01, 0x00, 0x01, 0x29, 0x2B});  // 41: end of the conversation
    EXPECT_EQ(l.leggi(8), (B{0x55, 0x55, 0x55, 0xAA, 0x00, 0x01, 0x01, 0x02}));
    l.scrivi({0x55, 0x55, 0x55});
}

TEST(PanelModem, ShortFramesAfterSynchronisation) {
    PanelProcesso panel({"--modem-pty", "--pstn", "--model", "vestra"});
    Linea l(panel.indirizzo());
    l.scrivi({0xAA});
    EXPECT_EQ(l.leggi(1).size(), 1u);  // any byte: the modem is there
    l.scrivi({0x01, 0x05, 0x01, 0x40, 0x27, 0x15, 0x93, 0x11});
    EXPECT_EQ(l.leggi(4), (B{0xAA, 0xAA, 0xAA, 0xAA}));  // acknowledged, then the answer announced
    l.scrivi({0x00});
    EXPECT_EQ(l.leggi(3), (B{0x01, 0x01, 0x01}));
    l.scrivi({0xAA, 0xAA, 0xAA});
}

// The key from a nonce, as the test works it out.
std::array<uint8_t, 4> chiave(const B& s) {
    return {uint8_t((s[7] ^ s[0]) | (s[1] ^ s[6])), uint8_t(s[5] | (s[6] & s[1])),
            uint8_t((s[1] ^ s[0]) & (s[2] | s[5])), uint8_t((s[4] ^ s[3]) | (s[2] ^ s[3]))};
}

B frameRete(const std::string& pw, std::array<uint8_t, 4> k, const B& payload) {
    B f{0xA5};
    for (int i = 0; i < 6; ++i)
        f.push_back(i % 2 ? uint8_t(pw[i] - k[i % 4]) : uint8_t(pw[i] + k[i % 4]));
    f.insert(f.end(), {0x01, uint8_t(payload.size() >> 8), uint8_t(payload.size())});
    f.insert(f.end(), payload.begin(), payload.end());
    unsigned s = 1 + f[8] + f[9];
    for (uint8_t x : payload) s += x;
    f.push_back(uint8_t(s));
    f.push_back(0x5A);
    return f;
}

TEST(PanelRete, GreetingKeyedLoginAndClose) {
    PanelProcesso panel({"--listen", "127.0.0.1:0", "--password", "ABCDEF"});
    Linea l(uint16_t(std::stoi(panel.indirizzo())));
    l.scrivi({0xA5, 'T', 'A', 'L', 'V', 'E', 'N', 0x01, 0x00, 0x01, 0x03, 0x05, 0x5A});  // greeting
    B g = l.leggi(14);
    ASSERT_EQ(g.size(), 14u);
    EXPECT_EQ(B(g.begin(), g.begin() + 4), (B{0xA5, 0x0A, 0x00, 0x08}));  // 8 bytes: local network
    unsigned s = 0x0A + 0x08;
    for (int i = 4; i < 12; ++i) s += g[size_t(i)];
    EXPECT_EQ(g[12], uint8_t(s));
    EXPECT_EQ(g[13], 0x5A);
    auto k = chiave(B(g.begin() + 4, g.begin() + 12));
    B codice{0x40, 0x27, 0x15, 0x93};
    for (int i = 0; i < 4; ++i)
        codice[size_t(i)] = i % 2 ? uint8_t(codice[size_t(i)] - k[size_t(i)])
                                  : uint8_t(codice[size_t(i)] + k[size_t(i)]);
    l.scrivi(frameRete("ABCDEF", k, {0x01, codice[0], codice[1], codice[2], codice[3]}));
    EXPECT_EQ(l.leggi(7), (B{0xA5, 0x0A, 0x00, 0x01, 0x01, 0x0C, 0x5A}));
    l.scrivi(frameRete("ABCDEF", k, {41}));
    EXPECT_EQ(l.leggi(7), (B{0xA5, 0x0A, 0x00, 0x01, 0x01, 0x0C, 0x5A}));
    l.scrivi(frameRete("ABCDEF", k, {4}));  // closing: the panel hangs up
    EXPECT_TRUE(l.leggi(1, 2000).empty());
}

TEST(PanelRete, WrongPasswordClosesTheConnection) {
    PanelProcesso panel({"--listen", "127.0.0.1:0"});
    Linea l(uint16_t(std::stoi(panel.indirizzo())));
    l.scrivi(frameRete("XXXXXX", {0, 0, 0, 0}, {41}));
    auto inizio = steady_clock::now();
    EXPECT_TRUE(l.leggi(1, 3000).empty());
    EXPECT_LT(steady_clock::now() - inizio, milliseconds(2500));
}

// The line moves at the pace of the given baud rate, both ways: 14 bytes in and 11 out at 1200
// baud (10 bits a byte) take at least 208 ms.
TEST(PanelSeriale, BaudPacesTheLine) {
    PanelProcesso panel({"--serial-pty", "--code", "1234", "--baud", "1200"});
    Linea l(panel.indirizzo());
    EXPECT_EQ(l.leggi(1), B{0x0A});
    auto inizio = steady_clock::now();
    l.scrivi({0xA5, 0x0A, 0x01, 0x00, 0x05, 0x01, 0x12, 0x34, 0xFF, 0xFF, 0x00, 0x00, 0x02, 0xFA});
    B r = l.leggiDopoInattivo(0x0A, 11);
    auto durata = steady_clock::now() - inizio;
    EXPECT_EQ(r.size(), 11u);
    EXPECT_GE(durata, milliseconds(200));
    EXPECT_LT(durata, milliseconds(2000));
}

int esegui(const std::string& comando, std::string* uscita = nullptr) {
    test::EsitoComando r = test::eseguiComando(comando + " 2>/dev/null");
    if (uscita) *uscita = std::move(r.uscita);
    return r.stato;
}

TEST(PanelOpzioni, BadOptionsAreUsageErrors) {
    std::string panel = test::cartellaProgrammi() + "/talven-panel";
    for (const char* opzioni :
         {"", "--serial-pty --listen 1", "--serial-pty --model other", "--serial-pty --code 12",
          "--serial-pty --corrupt 2", "--serial-pty --password ABC", "--listen 70000",
          "--serial-pty --bogus"})
        EXPECT_EQ(esegui(panel + " " + opzioni + " </dev/null"), 2) << opzioni;
}

// Every line the panel writes about what it does is a whole line of its own, newline included,
// even when a corrupted frame and a retransmission follow each other.
TEST(PanelDiario, EveryLogLineEndsWithANewline) {
    PanelProcesso p({"--modem-pty", "--corrupt", "0.5", "--seed", "3"});
    ASSERT_TRUE(p.avviato());
    std::string out;
    EXPECT_EQ(esegui("TALVEN_LINK_TIME_SCALE=0.05 " + test::cartellaProgrammi() +
                         "/talven-cli ping --modem " + p.indirizzo() + " --gsm --code 40271593",
                     &out),
              0);
    ASSERT_TRUE(p.attendiDiagnostica("login"));
    const std::string d = p.diagnostica();
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(d.back(), '\n');
    size_t inizio = 0;
    int righe = 0;
    for (size_t fine; (fine = d.find('\n', inizio)) != std::string::npos; inizio = fine + 1) {
        EXPECT_EQ(d.compare(inizio, 14, "talven-panel: "), 0) << d.substr(inizio, fine - inizio);
        ++righe;
    }
    EXPECT_GE(righe, 2) << d;  // the login, and the corrupted frames
}

TEST(CliPing, OutcomesAndExitStatus) {
    std::string cli =
        "TALVEN_LINK_TIME_SCALE=0.01 " + test::cartellaProgrammi() + "/talven-cli ping ";
    PanelProcesso rete({"--listen", "127.0.0.1:0", "--code", "1234"});
    std::string net = "--net 127.0.0.1:" + rete.indirizzo();
    std::string out;
    EXPECT_EQ(esegui(cli + net + " --code 1234", &out), 0);
    EXPECT_EQ(out, "KORVAL: codice accettato, collegamento chiuso\n");
    EXPECT_EQ(esegui(cli + net + " --code 40271593", &out), 1);
    EXPECT_EQ(out, "KORVAL: codice rifiutato\n");
    PanelProcesso modem({"--modem-pty", "--pstn", "--model", "vestra"});
    EXPECT_EQ(
        esegui(cli + "--pstn --modem " + modem.indirizzo() + " --model vestra --code 40271593",
               &out),
        0);
    EXPECT_EQ(out, "VESTRA: codice accettato, collegamento chiuso\n");
    for (const char* uso :
         {"--code 1234", "--modem /dev/null --code 1234", "--serial /dev/null --gsm --code 1234",
          "--net", "--net h:99999 --code 1", "--serial a --net b --code 1",
          "--net h --password 123 --code 1", "--serial a --code 1 extra"})
        EXPECT_EQ(esegui(cli + uso), 2) << uso;
}

}  // namespace
}  // namespace talven

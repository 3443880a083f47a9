// The link trace of talven-cli --verbose and talven-panel --verbose: a read against the
// simulated panel leaves one private file on each side with every frame, and neither holds the
// user code or the network password in any form.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "Cli.h"
#include "EnvGuard.h"
#include "PanelProcesso.h"
#include "Paths.h"

namespace talven::test {
namespace {

std::vector<std::string> righe(const std::string& testo) {
    std::istringstream in(testo);
    std::vector<std::string> r;
    for (std::string riga; std::getline(in, riga);)
        r.push_back(riga.size() > 24 ? riga.substr(24) : riga);
    return r;
}

bool contiene(const std::vector<std::string>& r, const std::string& testo) {
    for (const auto& riga : r)
        if (riga.find(testo) != std::string::npos) return true;
    return false;
}

// The code 40271593 travels as 40 27 15 93 on serial and modem links.
void senzaCodice(const std::string& traccia, const std::string& nome) {
    EXPECT_EQ(traccia.find("40 27 15 93"), std::string::npos) << nome;
    EXPECT_EQ(traccia.find("40271593"), std::string::npos) << nome;
    struct stat s {};
    ASSERT_EQ(::stat(nome.c_str(), &s), 0) << nome;
    EXPECT_EQ(s.st_mode & 0777, 0600u) << nome;
}

struct Traccia : ::testing::Test {
    std::string stato = cartellaTemporanea() + "/stato";
    EnvGuard xdg{"XDG_STATE_HOME", stato.c_str()};
    std::string tracciaCli = stato + "/talven/talven-cli.trace";
    std::string tracciaPanel = stato + "/talven/talven-panel.trace";
};

// A read that fails part-way (the panel stops answering inside an image block): what a support
// engineer is sent. The trace shows the login with the code masked, the blocks that came, the
// block cut short, the refusal and the end of the wait.
TEST_F(Traccia, AFailedSerialReadWithTheCodeMaskedOnBothSides) {
    PanelProcesso panel({"--model", "korval", "--serial-pty", "--drop-after", "9000", "--verbose"});
    ASSERT_TRUE(panel.avviato());
    const EsitoCli r = eseguiCli("read --serial " + panel.indirizzo() + " --code 40271593 -o '" +
                                     cartellaTemporanea() + "/letto.kv' --verbose",
                                 "TALVEN_LINK_TIME_SCALE=0.002");
    EXPECT_EQ(r.stato, 1);
    EXPECT_NE(r.errori.find("talven-cli: link trace in " + tracciaCli + "\n"), std::string::npos)
        << r.errori;
    EXPECT_NE(r.errori.find("Nessuna risposta dalla KORVAL."), std::string::npos) << r.errori;

    const std::string cli = contenutoFile(tracciaCli);
    const auto c = righe(cli);
    ASSERT_GT(c.size(), 10u) << cli;
    EXPECT_TRUE(contiene(c, "-- serial   " + panel.indirizzo() + " open at 38400 baud, KORVAL"));
    EXPECT_TRUE(contiene(c, "RX serial   0A  panel model byte: Korval"));
    EXPECT_TRUE(contiene(c,
                         "TX serial   A5 0A 01 00 05 01 ** ** ** ** ** ** ** **  request 1 "
                         "(login with the user code), 5 bytes"))
        << cli;
    EXPECT_TRUE(contiene(c, "RX serial   55 55  ACK"));
    EXPECT_TRUE(contiene(c, "answer, 1 byte: proceed, checksum good"));
    EXPECT_TRUE(contiene(c, "TX serial   A5 0A 01 00 01 64 00 00 01 15  request 100, 1 byte"));
    EXPECT_TRUE(contiene(c, "answer, 2048 bytes, checksum good"));
    EXPECT_TRUE(contiene(c, "cut short:"));
    EXPECT_TRUE(contiene(c, "TX serial   CC CC  NAK"));
    EXPECT_EQ(c.back(), "-- serial   no answer: time-out") << cli;
    senzaCodice(cli, tracciaCli);

    // The panel's side: the same login, from the other end.
    ASSERT_TRUE(panel.attendiDiagnostica("login"));
    const std::string lato = contenutoFile(tracciaPanel);
    EXPECT_TRUE(contiene(righe(lato),
                         "RX serial   A5 0A 01 00 05 01 ** ** ** ** ** ** ** **  "
                         "request 1 (login with the user code), 5 bytes"))
        << lato;
    EXPECT_TRUE(contiene(righe(lato), "TX serial   A5 0A 00 01 01 00 00 00 B1  answer, 1 byte"));
    senzaCodice(lato, tracciaPanel);
}

// Over the network the password goes in every frame and the code is changed with the session
// key: the password's six bytes and the keyed code are masked, and the host is an IPv6 address
// when the machine has one.
TEST_F(Traccia, ANetworkReadHidesThePasswordAndTheKeyedCode) {
    const int s6 = ::socket(AF_INET6, SOCK_STREAM, 0);
    sockaddr_in6 a{};
    a.sin6_family = AF_INET6;
    a.sin6_addr = in6addr_loopback;
    const bool ipv6 = s6 >= 0 && ::bind(s6, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    if (s6 >= 0) ::close(s6);
    const std::string host = ipv6 ? "[::1]" : "127.0.0.1";

    PanelProcesso panel({"--model", "korval", "--listen", host + ":0", "--verbose"});
    ASSERT_TRUE(panel.avviato());
    const std::string documento = cartellaTemporanea() + "/rete.kv";
    const EsitoCli r = eseguiCli("read --net " + host + ":" + panel.indirizzo() +
                                     " --code 40271593 -o '" + documento + "' --verbose",
                                 "TALVEN_LINK_TIME_SCALE=0.01");
    ASSERT_EQ(r.stato, 0) << r.errori;
    EXPECT_EQ(r.uscita, "Fine procedura: Lettura programmazioni KORVAL correttamente eseguita.\n");
    std::ifstream letto(documento);
    EXPECT_TRUE(letto.good());

    const std::string cli = contenutoFile(tracciaCli);
    const auto c = righe(cli);
    EXPECT_TRUE(
        contiene(c, std::string("-- network  connected to ") + (ipv6 ? "::1" : "127.0.0.1")))
        << cli;
    EXPECT_TRUE(contiene(c, "-- network  login: code accepted"));
    int inviati = 0;
    for (const auto& riga : c) {
        if (riga.rfind("TX network  ", 0) != 0) continue;
        ++inviati;
        EXPECT_EQ(riga.substr(12, 21), "A5 ** ** ** ** ** ** ") << riga;
        if (riga.find("(login with the user code)") != std::string::npos) {
            // 01, length 00 05, request 1, the keyed code and its checksum: masked.
            EXPECT_EQ(riga.substr(33, 31), "01 00 05 01 ** ** ** ** ** 5A  ") << riga;
        }
    }
    EXPECT_GT(inviati, 5);
    senzaCodice(cli, tracciaCli);
    senzaCodice(contenutoFile(tracciaPanel), tracciaPanel);
}

}  // namespace
}  // namespace talven::test

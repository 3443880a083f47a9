// talven-cli read, write and clock against talven-panel: the report on standard output, the
// document saved only when the run ends, and the exit status.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>

#include "Documenti.h"
#include "PannelloSimulato.h"
#include "Paths.h"
#include "RecordingChannel.h"
#include "model/FileKv.h"
#include "transfer/MappaKorval.h"

namespace talven::test {
namespace {

// stato keeps -1 when the program did not exit normally; uscita and errori are read back from the
// files the two streams went to.
struct Esito {
    int stato = -1;
    std::string uscita;
    std::string errori;
};

// The command goes through the shell with TALVEN_LINK_TIME_SCALE set for this run only. Arguments
// are pasted in unquoted, so callers quote any value that holds spaces, as the clock and
// --panel-name cases do.
Esito cli(const std::string& argomenti) {
    std::string dir = cartellaTemporanea();
    std::string comando = "TALVEN_LINK_TIME_SCALE=0.002 " + cartellaProgrammi() + "/talven-cli " +
                          argomenti + " >" + dir + "/out 2>" + dir + "/err";
    Esito e;
    int s = std::system(comando.c_str());
    e.stato = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    e.uscita = contenutoFile(dir + "/out");
    e.errori = contenutoFile(dir + "/err");
    return e;
}

TEST(ComandiCli, ReadWriteAndClockThroughThePanel) {
    // Seed 70 fixes the image, so each run gives the panel the same document through its --state
    // file.
    auto pannello = documentoCasuale(false, 70);
    std::string dir = cartellaTemporanea();
    RecordingChannel c0;
    ASSERT_TRUE(salvaDocumento(dir + "/pannello.kv", *pannello, c0));
    PanelProcesso p({"--model", "korval", "--serial-pty", "--state", dir + "/pannello.kv"});
    ASSERT_TRUE(p.avviato());
    std::string link = "--serial " + p.indirizzo() + " --code 40271593";

    // The read must end with status 0 and print only the closing line on standard output.
    Esito r = cli("read " + link + " -o " + dir + "/letto.kv");
    ASSERT_EQ(r.stato, 0) << r.errori;
    EXPECT_EQ(r.uscita, "Fine procedura: Lettura programmazioni KORVAL correttamente eseguita.\n");
    auto letto = documentoNuovo(false);
    RecordingChannel c1;
    ASSERT_TRUE(apriDocumento(dir + "/letto.kv", *letto, c1));
    // A document laid into the panel comes back: the image, the Volan channels, the peripherals
    // the file holds.
    EXPECT_EQ(mappaKorval().versoFilo(letto->progKorval.byte),
              mappaKorval().versoFilo(pannello->progKorval.byte));
    // 4 is the terminal count documentoCasuale writes into a Korval image, and the read must
    // report it.
    EXPECT_EQ(letto->numTerminali, 4);
    attendiInattivo();

    // Only the central and terminal sections of the document just read are written back.
    Esito w = cli("write " + dir + "/letto.kv " + link + " --sections central,terminals");
    EXPECT_EQ(w.stato, 0) << w.errori;
    EXPECT_EQ(w.uscita,
              "Fine procedura: Scrittura programmazioni KORVAL correttamente eseguita.\n");
    attendiInattivo();

    // The time holds a space, so it is quoted for the shell inside the command string.
    Esito s = cli("clock set " + link + " --time \"06:07:08 29/02/28\" --weekday 1 --dst");
    EXPECT_EQ(s.stato, 0) << s.errori;
    attendiInattivo();
    Esito g = cli("clock get " + link);
    EXPECT_EQ(g.stato, 0) << g.errori;
    // Only the first 44 bytes are fixed. Seconds are matched as 06:07:0 so that 06:07:09 also
    // passes, and weekday 1 with --dst must come back as martedì, ora legale.
    EXPECT_EQ(g.uscita.substr(0, 44), "Comunicazione OK: Lettura orologio KORVAL es");
    EXPECT_NE(g.uscita.find("06:07:0"), std::string::npos) << g.uscita;
    EXPECT_NE(g.uscita.find("29/02/28, martedì, ora legale"), std::string::npos) << g.uscita;
}

TEST(ComandiCli, AReadThatStopsLeavesTheFileAsItWas) {
    std::string dir = cartellaTemporanea();
    auto doc = documentoCasuale(false, 71);
    RecordingChannel c0;
    ASSERT_TRUE(salvaDocumento(dir + "/doc.kv", *doc, c0));
    std::string prima = contenutoFile(dir + "/doc.kv");
    // This panel starts with --drop-after 9000 and no --state, and the read below is expected to
    // fail with status 1.
    PanelProcesso p({"--model", "korval", "--serial-pty", "--drop-after", "9000"});
    ASSERT_TRUE(p.avviato());
    // --into names an existing document. After the failed read its bytes must equal the copy taken
    // before the run, since a document is saved only when a run ends.
    Esito r = cli("read --serial " + p.indirizzo() + " --code 40271593 --into " + dir + "/doc.kv");
    EXPECT_EQ(r.stato, 1);
    EXPECT_NE(r.errori.find("Nessuna risposta dalla KORVAL."), std::string::npos) << r.errori;
    EXPECT_EQ(contenutoFile(dir + "/doc.kv"), prima);
}

// A free port on the loopback address, for a GPRS server the test starts.
uint16_t portaLibera() {
    // sin_port stays 0 from value-initialisation, so bind lets the system pick a free port.
    // getsockname reads that port back, and the socket is closed so the server under test can bind
    // it.
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t l = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &l);
    ::close(s);
    return ntohs(a.sin_port);
}

// A caller that connects (retrying while the server is not up yet), sends `invia` and waits for
// the server to close the connection; false when it was never closed.
bool chiamataChiusa(uint16_t porta, const std::string& invia) {
    // Up to 100 connect attempts 50 ms apart give the server about five seconds to start
    // listening.
    for (int i = 0; i < 100; ++i) {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(porta);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        ::send(fd, invia.data(), invia.size(), MSG_NOSIGNAL);
        pollfd p{fd, POLLIN, 0};
        char c;
        // Closed means data became readable within 5 s and recv then returned 0 or an error. A
        // byte actually received, or a poll timeout, counts as not closed.
        bool chiusa = ::poll(&p, 1, 5000) > 0 && ::recv(fd, &c, 1, 0) <= 0;
        ::close(fd);
        return chiusa;
    }
    return false;
}

// A GPRS server run by talven-cli outlives callers it refuses (random bytes, another panel) and
// serves the expected panel that calls after them; with nobody calling it gives up at --wait.
TEST(ComandiCli, TheGprsServerOutlivesBadCallersAndServesThePanel) {
    const uint16_t porta = portaLibera();
    const std::string server = "--gprs-server 127.0.0.1:" + std::to_string(porta);
    Esito r;
    // The server waits up to 30 s in its own thread while this thread plays the callers one after
    // another.
    std::thread attesa([&] { r = cli("ping " + server + " --wait 30 --code 40271593"); });
    EXPECT_TRUE(chiamataChiusa(porta, "\x1b[2J\x01\x02 nessun frame"));
    {
        // The inner block limits the Vestra panel's lifetime; it ends before the Korval panel is
        // created.
        PanelProcesso vestra({"--model", "vestra", "--call", "127.0.0.1:" + std::to_string(porta)},
                             false);
        EXPECT_FALSE(vestra.leggiPrimaRiga().empty());
    }
    PanelProcesso korval({"--model", "korval", "--call", "127.0.0.1:" + std::to_string(porta)},
                         false);
    // join returns only once talven-cli has ended.
    attesa.join();
    EXPECT_EQ(r.stato, 0) << r.errori;
    EXPECT_EQ(r.uscita, "KORVAL: codice accettato, collegamento chiuso\n");
    // Exit status and output report only the served Korval panel, while each refused caller leaves
    // its own message on standard error.
    EXPECT_NE(r.errori.find("Timeout: Errore di comunicazione. Korval non in connessione."),
              std::string::npos)
        << r.errori;
    EXPECT_NE(r.errori.find("Errore: La centrale non è una Korval. Sconnessione."),
              std::string::npos)
        << r.errori;

    // With nobody calling and --wait 1, the run must fail with status 1 and take at least 900 ms,
    // so the wait really happens.
    auto inizio = std::chrono::steady_clock::now();
    Esito vuoto = cli("ping --gprs-server 127.0.0.1:0 --wait 1 --code 40271593");
    EXPECT_EQ(vuoto.stato, 1);
    EXPECT_NE(vuoto.errori.find("Comunicazione GPRS non in corso"), std::string::npos);
    EXPECT_GE(std::chrono::steady_clock::now() - inizio, std::chrono::milliseconds(900));
}

// --allow and --panel-name: a panel calling from an address outside the allowed networks, or
// under another name, is logged and refused; from an allowed address under its name it is served.
TEST(ComandiCli, TheGprsServerServesOnlyTheCallersItIsToldTo) {
    const struct {
        std::string opzioni;
        bool servito;
        const char* registro;
    } casi[] = {
        {"--allow 10.0.0.0/8 --allow 192.168.0.0/16", false, "rifiutata, indirizzo non consentito"},
        {"--allow 127.0.0.1 --panel-name 'KORVAL via Roma'", false,
         "rifiutata, si presenta come \"KORVAL simulata talven-panel"},
        {"--allow 127.0.0.0/8 --panel-name 'KORVAL simulata talven-panel'", true, "accettata"},
    };
    for (const auto& c : casi) {
        // Every case gets a fresh port and its own server run, bounded by --wait 3.
        const uint16_t porta = portaLibera();
        Esito r;
        std::thread attesa([&] {
            r = cli("ping --gprs-server 127.0.0.1:" + std::to_string(porta) + " " + c.opzioni +
                    " --wait 3 --code 40271593");
        });
        PanelProcesso korval({"--model", "korval", "--call", "127.0.0.1:" + std::to_string(porta)},
                             false);
        attesa.join();
        EXPECT_EQ(r.stato, c.servito ? 0 : 1) << c.opzioni << "\n" << r.errori;
        // In every case the log names the calling address, whatever the verdict.
        EXPECT_NE(r.errori.find("chiamata GPRS da 127.0.0.1:"), std::string::npos) << r.errori;
        EXPECT_NE(r.errori.find(c.registro), std::string::npos) << c.opzioni << "\n" << r.errori;
    }
    // An octet of 300 is not a valid address, and --allow is given together with a serial link;
    // both must end with status 2.
    EXPECT_EQ(cli("ping --gprs-server 0 --allow 10.0.0.300 --code 1234").stato, 2);
    EXPECT_EQ(cli("ping --serial /dev/null --allow 10.0.0.0/8 --code 1234").stato, 2);
}

TEST(ComandiCli, UsageErrors) {
    // The lines cover --wait with a serial link, a non-numeric --wait, code ranges 0-3 and 5-1, a
    // read with no output file, a bare write, a time of "1:2" and weekday 9.
    for (const char* a : {"ping --serial /dev/null --code 1234 --wait 5",
                          "ping --gprs-server 0 --code 1234 --wait soon",
                          "read --serial /dev/null --code 1234 -o x.kv --sections codes=0-3",
                          "read --serial /dev/null --code 1234 -o x.kv --sections codes=5-1",
                          "read --serial /dev/null --code 1234", "write",
                          "clock set --serial /dev/null --code 1234 --time \"1:2\"",
                          "clock get --serial /dev/null --code 1234 --weekday 9"}) {
        Esito e = cli(a);
        EXPECT_EQ(e.stato, 2) << a;
        // Every rejection must also print the usage text on standard error.
        EXPECT_NE(e.errori.find("usage: talven-cli"), std::string::npos) << a;
    }
}

}  // namespace
}  // namespace talven::test

// talven-cli read, write and clock against talven-panel: the report on standard output, the
// document saved only when the run ends, and the exit status.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "Documenti.h"
#include "PannelloSimulato.h"
#include "Paths.h"
#include "RecordingChannel.h"
#include "model/FileKv.h"
#include "transfer/MappaKorval.h"

namespace talven::test {
namespace {

struct Esito {
    int stato = -1;
    std::string uscita;
    std::string errori;
};

std::string leggiTutto(const std::string& percorso) {
    std::ifstream f(percorso, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

Esito cli(const std::string& argomenti) {
    std::string dir = cartellaTemporanea();
    std::string comando = "TALVEN_LINK_TIME_SCALE=0.002 " + cartellaProgrammi() + "/talven-cli " +
                          argomenti + " >" + dir + "/out 2>" + dir + "/err";
    Esito e;
    int s = std::system(comando.c_str());
    e.stato = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    e.uscita = leggiTutto(dir + "/out");
    e.errori = leggiTutto(dir + "/err");
    return e;
}

TEST(ComandiCli, ReadWriteAndClockThroughThePanel) {
    auto pannello = documentoCasuale(false, 70);
    std::string dir = cartellaTemporanea();
    RecordingChannel c0;
    ASSERT_TRUE(salvaDocumento(dir + "/pannello.kv", *pannello, c0));
    PanelProcesso p({"--model", "korval", "--serial-pty", "--state", dir + "/pannello.kv"});
    ASSERT_TRUE(p.avviato());
    std::string link = "--serial " + p.indirizzo() + " --code 40271593";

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
    EXPECT_EQ(letto->numTerminali, 4);
    attendiInattivo();

    Esito w = cli("write " + dir + "/letto.kv " + link + " --sections central,terminals");
    EXPECT_EQ(w.stato, 0) << w.errori;
    EXPECT_EQ(w.uscita,
              "Fine procedura: Scrittura programmazioni KORVAL correttamente eseguita.\n");
    attendiInattivo();

    Esito s = cli("clock set " + link + " --time \"06:07:08 29/02/28\" --weekday 1 --dst");
    EXPECT_EQ(s.stato, 0) << s.errori;
    attendiInattivo();
    Esito g = cli("clock get " + link);
    EXPECT_EQ(g.stato, 0) << g.errori;
    EXPECT_EQ(g.uscita.substr(0, 44), "Comunicazione OK: Lettura orologio KORVAL es");
    EXPECT_NE(g.uscita.find("06:07:0"), std::string::npos) << g.uscita;
    EXPECT_NE(g.uscita.find("29/02/28, martedì, ora legale"), std::string::npos) << g.uscita;
}

TEST(ComandiCli, AReadThatStopsLeavesTheFileAsItWas) {
    std::string dir = cartellaTemporanea();
    auto doc = documentoCasuale(false, 71);
    RecordingChannel c0;
    ASSERT_TRUE(salvaDocumento(dir + "/doc.kv", *doc, c0));
    std::string prima = leggiTutto(dir + "/doc.kv");
    PanelProcesso p({"--model", "korval", "--serial-pty", "--drop-after", "9000"});
    ASSERT_TRUE(p.avviato());
    Esito r = cli("read --serial " + p.indirizzo() + " --code 40271593 --into " + dir + "/doc.kv");
    EXPECT_EQ(r.stato, 1);
    EXPECT_NE(r.errori.find("Nessuna risposta dalla KORVAL."), std::string::npos) << r.errori;
    EXPECT_EQ(leggiTutto(dir + "/doc.kv"), prima);
}

TEST(ComandiCli, UsageErrors) {
    for (const char* a : {"read --serial /dev/null --code 1234 -o x.kv --sections codes=0-3",
                          "read --serial /dev/null --code 1234", "write",
                          "clock set --serial /dev/null --code 1234 --time \"1:2\"",
                          "clock get --serial /dev/null --code 1234 --weekday 9"}) {
        Esito e = cli(a);
        EXPECT_EQ(e.stato, 2) << a;
        EXPECT_NE(e.errori.find("usage: talven-cli"), std::string::npos) << a;
    }
}

}  // namespace
}  // namespace talven::test

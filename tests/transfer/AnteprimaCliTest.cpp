// talven-cli compare and write --preview against talven-panel: the exit status of compare as
// diff's, the preview printed the same way, a write that waits for "yes", and where the backup
// goes.

#include <gtest/gtest.h>

#include <filesystem>

#include "Cli.h"
#include "ImpiantoCambiato.h"
#include "PanelProcesso.h"
#include "Paths.h"
#include "RecordingChannel.h"
#include "model/FileKv.h"
#include "transfer/BackupInvio.h"

namespace talven::test {
namespace {

// The write logs in again after the preview: the panel must go idle within the scaled wait.
constexpr const char* kTempi = "TALVEN_LINK_TIME_SCALE=0.05";

size_t conta(const std::string& testo, const std::string& cercato) {
    size_t n = 0;
    for (size_t p = testo.find(cercato); p != std::string::npos; p = testo.find(cercato, p + 1))
        ++n;
    return n;
}

TEST(AnteprimaCli, CompareExitsAsDiffAndWriteAsksBeforeWriting) {
    Impianto i = impiantoCambiato(false);
    const std::string dir = cartellaTemporanea();
    const std::string doc = dir + "/villa.kv";
    RecordingChannel c0;
    ASSERT_TRUE(salvaDocumento(doc, *i.documento, c0));
    PanelProcesso p({"--model", "korval", "--serial-pty", "--state", i.stato});
    ASSERT_TRUE(p.avviato());
    const std::string link = " --serial " + p.indirizzo() + " --code 40271593 --sections central";

    // Different: one line a field, the panel's value first; exit 1 as diff's.
    EsitoCli c = eseguiCli("compare " + doc + link, kTempi);
    EXPECT_EQ(c.stato, 1) << c.errori;
    EXPECT_EQ(conta(c.uscita, "\n"), 4u) << c.uscita;
    EXPECT_NE(c.uscita.find("inputs 5  Ritardo di ingresso (Sec) [ritardoIngresso]: 45  ->  0\n"),
              std::string::npos)
        << c.uscita;
    EsitoCli j = eseguiCli("compare " + doc + link + " --json", kTempi);
    EXPECT_EQ(j.stato, 1);
    EXPECT_NE(j.uscita.find("\"name\": \"ritardoIngresso\", \"caption\": \"Ritardo di ingresso "
                            "(Sec)\", \"panel\": 45, \"document\": 0}"),
              std::string::npos)
        << j.uscita;

    // --preview prints the same and writes nothing without "yes".
    EsitoCli no =
        eseguiCli("write " + doc + link + " --preview", "echo no | " + std::string(kTempi));
    EXPECT_EQ(no.stato, 1);
    EXPECT_EQ(no.uscita, c.uscita);
    EXPECT_NE(no.errori.find("nothing written"), std::string::npos) << no.errori;
    EXPECT_EQ(p.diagnostica().find("richiesta di scrittura"), std::string::npos);
    EXPECT_TRUE(backupEsistenti(dir, "villa").empty());

    // "yes" writes, and the backup goes where --backup says.
    EsitoCli si = eseguiCli("write " + doc + link + " --preview --backup " + dir + "/copie",
                            "echo yes | " + std::string(kTempi));
    EXPECT_EQ(si.stato, 0) << si.errori;
    EXPECT_NE(si.uscita.find("Scrittura programmazioni KORVAL correttamente eseguita."),
              std::string::npos);
    const auto copie = backupEsistenti(dir + "/copie", "villa");
    ASSERT_EQ(copie.size(), 1u);
    EXPECT_NE(si.errori.find(dir + "/copie/" + copie[0]), std::string::npos) << si.errori;
    EXPECT_NE(p.diagnostica().find("richiesta di scrittura korval"), std::string::npos);

    // Now equal: nothing printed, exit 0.
    EsitoCli uguale = eseguiCli("compare " + doc + link, kTempi);
    EXPECT_EQ(uguale.stato, 0) << uguale.errori;
    EXPECT_EQ(uguale.uscita, "");

    // A plain write keeps its backup beside the document; --no-backup keeps none.
    EXPECT_EQ(eseguiCli("write " + doc + link, kTempi).stato, 0);
    EXPECT_EQ(backupEsistenti(dir, "villa").size(), 1u);
    EXPECT_EQ(eseguiCli("write " + doc + link + " --no-backup", kTempi).stato, 0);
    EXPECT_EQ(backupEsistenti(dir, "villa").size(), 1u);

    // Trouble: no panel on the line, a wrong use.
    EXPECT_EQ(
        eseguiCli("compare " + doc + " --serial " + dir + "/nessuna --code 40271593", kTempi).stato,
        2);
    EXPECT_EQ(eseguiCli("compare " + dir + "/manca.kv" + link, kTempi).stato, 2);
    EXPECT_EQ(eseguiCli("write " + doc + link + " --yes", kTempi).stato, 2);
    EXPECT_EQ(eseguiCli("write " + doc + link + " --no-backup --backup " + dir, kTempi).stato, 2);
}

}  // namespace
}  // namespace talven::test

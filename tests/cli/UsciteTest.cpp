// Every output of talven-cli reaches its file or its reader whole, or the command says it did
// not and exits with 1: PDF files through the safe save (a full disk, a file-size limit, a
// device, a pipe, a folder or a read-only file never get a truncated file or block the program),
// and standard output checked to its last byte.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Cli.h"
#include "Comando.h"
#include "DocumentiCli.h"
#include "Paths.h"
#include "common/AtomicFile.h"
#include "events/DocumentoEventi.h"
#include "events/FileEventi.h"
#include "model/FileKv.h"

namespace talven::test {
namespace {

// A new Korval document.
std::string documento(const std::string& cartella) {
    auto d = std::make_unique<DocumentoTalven>();
    d->ripristina();
    const std::string f = cartella + "/k.kv";
    StderrChannel canale;
    EXPECT_TRUE(salvaDocumento(f, *d, canale));
    return f;
}

// An event document of `quanti` events: its printout runs to quanti / 60 pages.
std::string eventi(const std::string& cartella, uint32_t quanti = 300) {
    auto d = std::make_unique<DocumentoEventi>();
    d->numeroEventi = quanti;
    for (uint32_t i = 0; i < d->numeroEventi; ++i)
        d->eventi[i] = Evento{{uint8_t(i % 40), 3, 7, 9, 8, 5, 0, uint8_t(i), 1, 2, 3, 4}};
    const std::string f = cartella + "/e.evn";
    std::string errore;
    EXPECT_TRUE(salvaFileEventi(f, *d, errore)) << errore;
    return f;
}

// Runs the shell command in a mount namespace of its own over a 64 KiB file system mounted on
// `cartella`; false where the system allows no such thing (the caller then skips).
bool suFileSystemPiccolo(const std::string& cartella, const std::string& comando, EsitoCli& e) {
    const std::string monta = "unshare -m sh -c 'mount -t tmpfs -o size=64k none " + cartella;
    if (eseguiComando(monta + "' 2>/dev/null").stato != 0) return false;
    e = eseguiCli(comando, monta + " && exec \"$0\" \"$@\"'");
    return true;
}

#ifdef TALVEN_CLI_PDF
TEST(UsciteCli, APdfThatCannotBeWrittenWholeFailsAndLeavesNothingUnderItsName) {
    const std::string c = cartellaTemporanea();
    const std::string kv = documento(c);
    const std::string evn = eventi(c);
    // A previous file under the name stays exactly as it was.
    const std::string vecchio = c + "/vecchio.pdf";
    ASSERT_TRUE(scriviFileAtomico(vecchio, {'v', 'e', 'c', 'c', 'h', 'i', 'o'}));
    ASSERT_EQ(::mkfifo((c + "/tubo.pdf").c_str(), 0600), 0);
    std::filesystem::create_directory(c + "/cartella.pdf");
    const std::string solaLettura = c + "/sola-lettura.pdf";
    ASSERT_TRUE(scriviFileAtomico(solaLettura, {'x'}));
    ASSERT_EQ(::chmod(solaLettura.c_str(), 0444), 0);

    struct Caso {
        std::string ambiente, bersaglio, motivo;
    } casi[] = {
        // bash counts the limit in KiB: the PDF passes 5 KiB long before its end.
        {"ulimit -f 5;", c + "/limite.pdf", "il file supera la dimensione consentita"},
        {"ulimit -f 5;", vecchio, "il file supera la dimensione consentita"},
        {"", "/dev/full", kMotivoNonFile},
        {"", c + "/tubo.pdf", kMotivoNonFile},
        {"", c + "/cartella.pdf", kMotivoNonFile},
        {"", solaLettura, kMotivoSolaLettura},
        {"", c + "/manca/x.pdf", "la cartella non esiste"},
    };
    for (const Caso& k : casi) {
        for (const std::string& comando :
             {"report " + traApici(kv) + " uscite --pdf " + traApici(k.bersaglio),
              "events print " + traApici(evn) + " --pdf " + traApici(k.bersaglio)}) {
            // A pipe must not hold the program: the bound only catches a regression.
            const EsitoCli e = eseguiCli(comando, k.ambiente + " timeout 60");
            EXPECT_EQ(e.stato, 1) << comando << "\n" << e.errori;
            EXPECT_NE(e.errori.find("Impossibile scrivere il file " + k.bersaglio + ": " +
                                    k.motivo + "."),
                      std::string::npos)
                << comando << "\n"
                << e.errori;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(c + "/limite.pdf"));
    EXPECT_EQ(byteDi(vecchio), (std::vector<uint8_t>{'v', 'e', 'c', 'c', 'h', 'i', 'o'}));
    EXPECT_TRUE(std::filesystem::is_fifo(c + "/tubo.pdf"));
    EXPECT_EQ(byteDi(solaLettura), std::vector<uint8_t>{'x'});
    // Nothing else was left in the folder: no temporary file of a failed save.
    size_t file = 0;
    for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator(c)) ++file;
    EXPECT_EQ(file, 6u);  // k.kv, e.evn, vecchio.pdf, tubo.pdf, cartella.pdf, sola-lettura.pdf
}

TEST(UsciteCli, APdfOnAFullFileSystemFails) {
    const std::string c = cartellaTemporanea();
    const std::string evn = eventi(c, 3000);
    const std::string piccolo = cartellaTemporanea();
    EsitoCli e;
    if (!suFileSystemPiccolo(
            piccolo, "events print " + traApici(evn) + " --pdf " + traApici(piccolo + "/e.pdf"), e))
        GTEST_SKIP() << "no mount namespace here";
    EXPECT_EQ(e.stato, 1) << e.errori;
    EXPECT_NE(e.errori.find("spazio esaurito sul disco"), std::string::npos) << e.errori;
    // The small file system was this command's own: outside it the folder is empty.
    EXPECT_TRUE(std::filesystem::is_empty(piccolo));
}
#endif

// Standard output on a full device or over a file-size limit: the command fails and says why,
// whatever it printed.
TEST(UsciteCli, StandardOutputThatDoesNotTakeEveryByteFailsTheCommand) {
    const std::string c = cartellaTemporanea();
    const std::string kv = documento(c);
    const std::string evn = eventi(c);
    const std::string comandi[] = {
        "report " + traApici(kv) + " codici-utente --text",
        "report " + traApici(kv) + " uscite",
        "show " + traApici(kv) + " codes 1 --json",
        "show --sections",
        "diff " + traApici(kv) + " " + traApici(Documenti().vestra) + " --json",
        "info " + traApici(kv),
        "events list " + traApici(evn),
        "events list " + traApici(evn) + " --csv",
        "events print " + traApici(evn) + " --text",
        "events show " + traApici(evn) + " 1",
        "--help",
    };
    for (const std::string& comando : comandi) {
        const EsitoCli pieno = eseguiCli(comando + " >/dev/full");
        EXPECT_EQ(pieno.stato, 1) << comando;
        EXPECT_NE(pieno.errori.find(
                      "Impossibile scrivere sull'uscita standard: spazio esaurito sul disco."),
                  std::string::npos)
            << comando << "\n"
            << pieno.errori;
    }
    const EsitoCli limite = eseguiCli(
        "report " + traApici(kv) + " codici-utente >" + traApici(c + "/r.txt"), "ulimit -f 1;");
    EXPECT_EQ(limite.stato, 1);
    EXPECT_NE(limite.errori.find("il file supera la dimensione consentita"), std::string::npos)
        << limite.errori;
    // The same commands with room for their output succeed.
    EXPECT_EQ(eseguiCli("report " + traApici(kv) + " codici-utente >/dev/null").stato, 0);
}

}  // namespace
}  // namespace talven::test

// talven-cli new, info and convert, run as the installer runs them.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "Cli.h"
#include "Paths.h"
#include "RegoleKv.h"
#include "common/AtomicFile.h"
#include "model/FileKv.h"

using namespace talven;
using namespace talven::test;

namespace {

// talven-cli with the arguments (already shell-quoted where needed).
EsitoCli cli(const std::string& argomenti) {
    // Runs talven-cli once; tests check its exit status in stato and search its error text in
    // errori, and the info test also compares its standard output in uscita.
    return eseguiCli(argomenti);
}

// Failures use EXPECT, not ASSERT, because ASSERT cannot be used in a function that returns a
// value. The document is returned even after a failed read, so later checks on it fail instead of
// the test stopping.
std::unique_ptr<DocumentoTalven> carica(const std::string& percorso) {
    std::vector<uint8_t> dati;
    EXPECT_TRUE(leggiFile(percorso, dati)) << percorso;
    auto d = std::make_unique<DocumentoTalven>();
    std::string errore;
    EXPECT_TRUE(leggiKv(dati, *d, errore)) << errore;
    return d;
}

}  // namespace

// With no --model, new must write the same bytes as --model korval, and both must match scriviKv
// of a factory document.
TEST(CliKv, NewWritesFactoryDocumentsOfEachModel) {
    const std::string c = cartellaTemporanea();
    ASSERT_EQ(cli("new -o " + c + "/a.kv").stato, 0);
    ASSERT_EQ(cli("new --model korval -o " + c + "/b.kv").stato, 0);
    std::vector<uint8_t> a, b;
    ASSERT_TRUE(leggiFile(c + "/a.kv", a));
    ASSERT_TRUE(leggiFile(c + "/b.kv", b));
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, scriviKv(*documentoNuovo()));

    // Options may come in either order: here -o comes before --model.
    ASSERT_EQ(cli("new -o " + c + "/lite.kv --model korval-lite").stato, 0);
    EXPECT_EQ(carica(c + "/lite.kv")->versioneLite, 1u);
    ASSERT_EQ(cli("new --model vestra -o " + c + "/v.kv").stato, 0);
    auto v = carica(c + "/v.kv");
    EXPECT_TRUE(v->eVestra());
    auto atteso = documentoNuovo();
    // A Vestra document from new must equal the factory document in every member once only the
    // panel type is changed.
    atteso->tipoCentrale = kCentraleVestra;
    EXPECT_EQ(primaDifferenza(*v, *atteso), "");
}

// Cases covered: a missing command operand, an option with no value, an unknown model ("vesta"),
// an extra operand, convert without -o or with two inputs.
TEST(CliKv, UsageErrorsExitWithTwo) {
    const std::string c = cartellaTemporanea();
    for (const std::string& a : std::vector<std::string>{
             "new", "new --model vesta -o " + c + "/x.kv", "new -o", "new --model",
             "new -o " + c + "/x.kv extra", "info", "info a.kv b.kv", "convert " + c + "/x.kv",
             "convert -o y.kv", "convert a.kv b.kv -o y.kv"}) {
        auto e = cli(a);
        EXPECT_EQ(e.stato, 2) << a;
        EXPECT_NE(e.errori.find("usage: talven-cli"), std::string::npos) << a;
    }
    // No usage error may create the output file, even in the cases that name x.kv.
    EXPECT_FALSE(std::filesystem::exists(c + "/x.kv"));
}

TEST(CliKv, InfoTellsWhatTheFileHoldsButNotTheCode) {
    const std::string c = cartellaTemporanea();
    auto d = documentoNuovo();
    d->codiceFile = 918273645;
    d->numEspansioniInput = 2;
    d->numTerminali = 3;
    d->numSirene = 4;
    d->numModuliArc = 5;
    d->presenzaComunicatore = 2;
    // Version 102 with flagRadio 0 and flagOrizzonte 1, with the protection code set.
    ASSERT_TRUE(scriviFileAtomico(c + "/k.kv", codificaKorval(*d, OpzioniFile{102, 0, 1})));
    // Protected: without its code only what kind of file it is.
    auto e = cli("info " + c + "/k.kv");
    ASSERT_EQ(e.stato, 0) << e.errori;
    // The whole output is compared, so this pins down that no other line appears when the code is
    // not given.
    EXPECT_EQ(e.uscita,
              "modello:               KORVAL\nversione file:         102\n"
              "codice protezione:     impostato (il resto con --file-code)\n");
    e = cli("info " + c + "/k.kv --file-code 918273645");
    ASSERT_EQ(e.stato, 0) << e.errori;
    for (const char* riga :
         {"KORVAL", "102", "espansioni input:      2", "terminali:             3",
          "sirene:                4", "Pluralis", "impostato", "canali Volan:          assenti"})
        EXPECT_NE(e.uscita.find(riga), std::string::npos) << riga << "\n" << e.uscita;
    // Even when --file-code is given, the code itself is never printed.
    EXPECT_EQ(e.uscita.find("918273645"), std::string::npos);
    // Version 102 holds no Arc modules: their count is read all the same from the header.
    EXPECT_NE(e.uscita.find("moduli Arc:            5"), std::string::npos) << e.uscita;

    // The same header counts under a Vestra type, with code 0, which info reports as "nessuno".
    d->tipoCentrale = kCentraleVestra;
    d->codiceFile = 0;
    d->presenzaTelmod = 1;
    ASSERT_TRUE(scriviFileAtomico(c + "/v.kv", codificaVestra(*d, OpzioniFile{30})));
    e = cli("info " + c + "/v.kv");
    ASSERT_EQ(e.stato, 0) << e.errori;
    for (const char* riga : {"VESTRA", "versione file:         30",
                             "Telmod:                presente", "codice protezione:     nessuno"})
        EXPECT_NE(e.uscita.find(riga), std::string::npos) << riga << "\n" << e.uscita;
    // No sirens line appears for Vestra, although numSirene is still 4 in the document.
    EXPECT_EQ(e.uscita.find("sirene"), std::string::npos);
}

TEST(CliKv, FailuresExitWithOneAndTheProgramsMessage) {
    const std::string c = cartellaTemporanea();
    auto file = scriviKv(*documentoNuovo());
    // Cutting the factory file to 1000 bytes leaves a header but no complete body, so reading must
    // end in the format error.
    file.resize(1000);
    ASSERT_TRUE(scriviFileAtomico(c + "/corto.kv", file));
    // The named pipe checks that saving refuses a path that is not a regular file, and leaves it
    // as it was.
    ASSERT_EQ(::mkfifo((c + "/tubo.kv").c_str(), 0600), 0);
    struct Caso {
        std::string argomenti, messaggio;
    };
    for (const auto& k :
         {Caso{"info " + c + "/manca.kv", kMsgImpossibileAprire},
          Caso{"info " + c + "/corto.kv", kMsgFormatoImprevisto},
          Caso{"convert " + c + "/corto.kv -o " + c + "/out.kv", kMsgFormatoImprevisto},
          Caso{"new -o " + c + "/no/dir.kv",
               "Impossibile salvare il documento: la cartella non esiste."},
          // Saving over a pipe or a folder: refused, and they stay what they were.
          Caso{"new -o " + c + "/tubo.kv",
               "Impossibile salvare il documento: non è un file ordinario."},
          Caso{"new -o " + c, "Impossibile salvare il documento: non è un file ordinario."}}) {
        auto e = cli(k.argomenti);
        EXPECT_EQ(e.stato, 1) << k.argomenti;
        EXPECT_NE(e.errori.find(k.messaggio), std::string::npos) << e.errori;
    }
    // The failed convert must not leave a partial output file.
    EXPECT_FALSE(std::filesystem::exists(c + "/out.kv"));
    EXPECT_TRUE(std::filesystem::is_fifo(c + "/tubo.kv"));
}

// convert -o through a symbolic link writes the file the link names and keeps the link.
TEST(CliKv, ConvertThroughALinkWritesTheFileItNames) {
    const std::string c = cartellaTemporanea();
    ASSERT_EQ(cli("new --model vestra -o " + c + "/buono.kv").stato, 0);
    // The target already holds 3 other bytes, so the check shows it was overwritten, not merely
    // created.
    ASSERT_TRUE(scriviFileAtomico(c + "/destinazione.kv", {1, 2, 3}));
    // The link target is relative, so it is resolved against the link's own folder, c.
    ASSERT_EQ(::symlink("destinazione.kv", (c + "/link.kv").c_str()), 0);
    auto e = cli("convert " + c + "/buono.kv -o " + c + "/link.kv");
    ASSERT_EQ(e.stato, 0) << e.errori;
    EXPECT_TRUE(std::filesystem::is_symlink(c + "/link.kv"));
    std::vector<uint8_t> buono, scritto;
    ASSERT_TRUE(leggiFile(c + "/buono.kv", buono));
    ASSERT_TRUE(leggiFile(c + "/destinazione.kv", scritto));
    EXPECT_EQ(scritto, buono);
}

// Old inputs are Korval 100 and Vestra 12; the output must be the newest encoding, 104 and 51.
TEST(CliKv, ConvertWritesTheNewestVersion) {
    const std::string c = cartellaTemporanea();
    // A fixed seed makes the random documents the same on every run.
    std::mt19937 rng(100);
    for (bool vestra : {false, true}) {
        auto d = documentoCasuale(rng, vestra);
        OpzioniFile vecchio{vestra ? 12 : 100, 0, 0};
        ASSERT_TRUE(scriviFileAtomico(
            c + "/vecchio.kv", vestra ? codificaVestra(*d, vecchio) : codificaKorval(*d, vecchio)));
        // A random document is protected: converting it takes its code.
        const std::string uscita = c + (vestra ? "/nuovo-vestra.kv" : "/nuovo-korval.kv");
        auto e = cli("convert " + c + "/vecchio.kv -o " + uscita + " --file-code " +
                     std::to_string(d->codiceFile));
        ASSERT_EQ(e.stato, 0) << e.errori;
        // The expected file is what the old version kept of the document, encoded again at the
        // newest version, so members the old file lacked keep their defaults.
        auto atteso = vestra ? attesoVestra(*d, vecchio) : attesoKorval(*d, vecchio);
        std::vector<uint8_t> nuovo;
        ASSERT_TRUE(leggiFile(uscita, nuovo));
        EXPECT_EQ(nuovo, vestra ? codificaVestra(*atteso, OpzioniFile{51})
                                : codificaKorval(*atteso, OpzioniFile{104}));
    }
}

// The backups of what the panel had: where they go, their names, the ten newest kept per
// document, and a backup readable by its owner only.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "Documenti.h"
#include "EnvGuard.h"
#include "Paths.h"
#include "RecordingChannel.h"
#include "model/FileKv.h"
#include "transfer/BackupInvio.h"

namespace talven::test {
namespace {

DataOra alle(int giorno, int ora, int minuto, int secondo) {
    DataOra d;
    d.anno = 2026;
    d.mese = 12;
    d.giorno = giorno;
    d.ora = ora;
    d.minuto = minuto;
    d.secondo = secondo;
    return d;
}

void tocca(const std::string& percorso) {
    std::ofstream(percorso) << "x";
}

TEST(BackupInvio, WhereAndUnderWhichName) {
    EXPECT_EQ(nomeBackup("impianto", alle(3, 7, 5, 9)), "impianto.centrale-20261203-070509.kv");
    EXPECT_EQ(nomeBackup("impianto", alle(3, 7, 5, 9), 2),
              "impianto.centrale-20261203-070509-2.kv");
    struct Caso {
        std::string documento, cartella, nome;
    };
    for (const Caso& c :
         {Caso{"/srv/impianti/villa.kv", "/srv/impianti", "villa"}, Caso{"villa.kv", ".", "villa"},
          Caso{"/srv/villa.vecchio", "/srv", "villa.vecchio"}}) {
        const DestinazioneBackup d = destinazioneBackup(c.documento);
        EXPECT_EQ(d.cartella, c.cartella) << c.documento;
        EXPECT_EQ(d.nome, c.nome) << c.documento;
    }
    // A document never saved: the program's own folder, under the document's title.
    EnvGuard dati("XDG_DATA_HOME", "/tmp/dati");
    const DestinazioneBackup d = destinazioneBackup("", "Talven1");
    EXPECT_EQ(d.cartella, "/tmp/dati/talven/backup");
    EXPECT_EQ(d.nome, "Talven1");
}

TEST(BackupInvio, KeepsTheTenNewestOfTheDocumentAndNothingElseIsTouched) {
    const std::string cartella = cartellaTemporanea() + "/copie";
    std::filesystem::create_directories(cartella);
    // Files that are not backups of this document.
    for (const char* altro :
         {"villa.kv", "villa.centrale-2026.kv", "villa2.centrale-20261201-000000.kv",
          "villa.centrale-20261201-000000.kv.tmp"})
        tocca(cartella + "/" + altro);
    auto doc = documentoNuovo(false);
    std::string errore;
    std::vector<std::string> salvati;
    for (int k = 0; k < 12; ++k) {
        auto p = salvaBackup(*doc, {cartella, "villa"}, alle(10 + k, 9, 0, 0), errore);
        ASSERT_TRUE(p) << errore;
        salvati.push_back(*p);
    }
    // Two in one second: both kept, the second numbered.
    auto doppio = salvaBackup(*doc, {cartella, "villa"}, alle(21, 9, 0, 0), errore);
    ASSERT_TRUE(doppio);
    EXPECT_EQ(std::filesystem::path(*doppio).filename(), "villa.centrale-20261221-090000-2.kv");

    const std::vector<std::string> rimasti = backupEsistenti(cartella, "villa");
    ASSERT_EQ(rimasti.size(), kBackupConservati);
    EXPECT_EQ(rimasti.front(), "villa.centrale-20261213-090000.kv");
    EXPECT_EQ(rimasti[8], "villa.centrale-20261221-090000.kv");
    EXPECT_EQ(rimasti.back(), "villa.centrale-20261221-090000-2.kv");
    for (const char* altro :
         {"villa.kv", "villa.centrale-2026.kv", "villa2.centrale-20261201-000000.kv",
          "villa.centrale-20261201-000000.kv.tmp"})
        EXPECT_TRUE(std::filesystem::exists(cartella + "/" + altro)) << altro;

    // A clock set back: the new copy looks the oldest and stays all the same.
    auto indietro = salvaBackup(*doc, {cartella, "villa"}, alle(1, 8, 0, 0), errore);
    ASSERT_TRUE(indietro);
    EXPECT_TRUE(std::filesystem::exists(*indietro));
    EXPECT_EQ(backupEsistenti(cartella, "villa").size(), kBackupConservati);

    // A backup holds the panel's codes: its owner's only, and a document that opens.
    struct stat st {};
    ASSERT_EQ(::stat(doppio->c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    auto letto = documentoNuovo(false);
    RecordingChannel canale;
    EXPECT_TRUE(apriDocumento(*doppio, *letto, canale));
}

TEST(BackupInvio, AFolderThatCannotBeWrittenIsSaid) {
    const std::string file = cartellaTemporanea() + "/un-file";
    tocca(file);
    std::string errore;
    auto p =
        salvaBackup(*documentoNuovo(false), {file + "/sotto", "villa"}, alle(1, 1, 1, 1), errore);
    EXPECT_FALSE(p);
    EXPECT_EQ(errore, file + "/sotto/villa.centrale-20261201-010101.kv");
}

}  // namespace
}  // namespace talven::test

// The lock beside a document: one holder at a time, a bounded wait, the same lock through a
// symbolic link, and no lock file left once it is let go.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "Paths.h"
#include "common/AtomicFile.h"
#include "common/DocumentLock.h"

namespace talven {
namespace {

TEST(DocumentLock, OneHolderAtATimeAndNothingLeftBehind) {
    const std::string dir = test::cartellaTemporanea();
    const std::string f = dir + "/impianto.kv";
    ASSERT_TRUE(scriviFileAtomico(f, {1}));
    ASSERT_EQ(::symlink("impianto.kv", (dir + "/collegamento.kv").c_str()), 0);
    EXPECT_EQ(DocumentLock::fileDelBlocco(f), dir + "/.impianto.kv.lock");

    DocumentLock primo;
    ASSERT_EQ(primo.prendi(f, 0), DocumentLock::Esito::Preso);
    EXPECT_TRUE(std::filesystem::exists(dir + "/.impianto.kv.lock"));
    // Through the link it is the same document, so the same lock.
    DocumentLock secondo;
    EXPECT_EQ(secondo.prendi(dir + "/collegamento.kv", 30), DocumentLock::Esito::InUso);
    EXPECT_FALSE(secondo.preso());
    primo.rilascia();
    EXPECT_FALSE(std::filesystem::exists(dir + "/.impianto.kv.lock"));
    EXPECT_EQ(secondo.prendi(dir + "/collegamento.kv", 0), DocumentLock::Esito::Preso);
    secondo.rilascia();
    // A document not saved yet has its lock too.
    DocumentLock nuovo;
    EXPECT_EQ(nuovo.prendi(dir + "/nuovo.kv", 0), DocumentLock::Esito::Preso);
    nuovo.rilascia();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                            std::filesystem::directory_iterator()),
              2);

    std::string motivo;
    DocumentLock altrove;
    EXPECT_EQ(altrove.prendi(dir + "/manca/x.kv", 0, &motivo), DocumentLock::Esito::Impossibile);
    EXPECT_EQ(motivo, "la cartella non esiste");
}

}  // namespace
}  // namespace talven

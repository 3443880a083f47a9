// The safe save beyond the plain rename: read-only files, extended attributes, files with several
// hard links (rewritten in place, the old content put back when the write fails) and a save killed
// half-way, which leaves nothing behind.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ContenutoLetto.h"
#include "Paths.h"
#include "common/AtomicFile.h"

namespace talven {
namespace {

std::vector<std::string> nomiIn(const std::string& cartella) {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(cartella))
        r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

// The file-size limit of this process lowered for a scope (the signal ignored, so that a write
// past it fails with EFBIG).
struct LimiteDimensione {
    explicit LimiteDimensione(rlim_t byte) {
        getrlimit(RLIMIT_FSIZE, &prima);
        gestore = signal(SIGXFSZ, SIG_IGN);
        rlimit r = prima;
        r.rlim_cur = byte;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~LimiteDimensione() {
        setrlimit(RLIMIT_FSIZE, &prima);
        signal(SIGXFSZ, gestore);
    }
    rlimit prima{};
    sighandler_t gestore;
};

TEST(AtomicFile, AReadOnlyFileIsRefusedAndKept) {
    const std::string dir = test::cartellaTemporanea();
    const std::string f = dir + "/sola.kv";
    ASSERT_TRUE(scriviFileAtomico(f, {1, 2}));
    ASSERT_EQ(::chmod(f.c_str(), 0444), 0);
    std::string motivo;
    EXPECT_FALSE(destinazioneScrivibile(f, &motivo));
    EXPECT_EQ(motivo, kMotivoSolaLettura);
    motivo.clear();
    EXPECT_FALSE(scriviFileAtomico(f, {3}, Accesso::ComeEra, &motivo));
    EXPECT_EQ(motivo, kMotivoSolaLettura);
    EXPECT_EQ(test::contenutoLetto(f), (std::vector<uint8_t>{1, 2}));
    EXPECT_EQ(conMotivo("Impossibile salvare il documento.", motivo),
              "Impossibile salvare il documento: il file è di sola lettura.");
    // Write permission for the owner is enough, whoever else may not.
    ASSERT_EQ(::chmod(f.c_str(), 0600), 0);
    EXPECT_TRUE(scriviFileAtomico(f, {3}));
}

TEST(AtomicFile, ExtendedAttributesStayWithTheFile) {
    const std::string dir = test::cartellaTemporanea();
    const std::string f = dir + "/attributi.kv";
    ASSERT_TRUE(scriviFileAtomico(f, {1}));
    const std::string nota = "impianto di via Roma";
    if (::setxattr(f.c_str(), "user.talven.nota", nota.data(), nota.size(), 0) != 0)
        GTEST_SKIP() << "no user attributes on this file system";
    ASSERT_TRUE(scriviFileAtomico(f, {2, 3}));
    char letto[64] = {};
    const ssize_t n = ::getxattr(f.c_str(), "user.talven.nota", letto, sizeof letto);
    ASSERT_EQ(n, ssize_t(nota.size()));
    EXPECT_EQ(std::string(letto, size_t(n)), nota);
    EXPECT_EQ(test::contenutoLetto(f), (std::vector<uint8_t>{2, 3}));
}

// Every name of a file with several hard links sees the new content, and the names stay one file.
TEST(AtomicFile, EveryHardLinkSeesTheNewContent) {
    const std::string dir = test::cartellaTemporanea();
    const std::string a = dir + "/a.kv", b = dir + "/b.kv";
    ASSERT_TRUE(scriviFileAtomico(a, std::vector<uint8_t>(3000, 7)));
    ASSERT_EQ(::link(a.c_str(), b.c_str()), 0);
    for (size_t lunghezza : {5000, 10}) {  // longer, then shorter than before
        ASSERT_TRUE(scriviFileAtomico(a, std::vector<uint8_t>(lunghezza, 9)));
        EXPECT_EQ(test::contenutoLetto(b), std::vector<uint8_t>(lunghezza, 9));
    }
    struct stat sa, sb;
    ASSERT_EQ(::stat(a.c_str(), &sa), 0);
    ASSERT_EQ(::stat(b.c_str(), &sb), 0);
    EXPECT_EQ(sa.st_ino, sb.st_ino);
    EXPECT_EQ(sa.st_nlink, 2u);
    EXPECT_EQ(nomiIn(dir), (std::vector<std::string>{"a.kv", "b.kv"}));
}

// The new content of a hard-linked file does not fit (here past the file-size limit): the old
// content is put back whole under both names, and its copy removed.
TEST(AtomicFile, AFailedRewriteOfAHardLinkedFilePutsTheOldContentBack) {
    const std::string dir = test::cartellaTemporanea();
    const std::string a = dir + "/a.kv", b = dir + "/b.kv";
    std::vector<uint8_t> vecchio(3000);
    for (size_t i = 0; i < vecchio.size(); ++i) vecchio[i] = uint8_t(i * 7);
    ASSERT_TRUE(scriviFileAtomico(a, vecchio));
    ASSERT_EQ(::link(a.c_str(), b.c_str()), 0);
    std::string motivo;
    bool scritto;
    {
        LimiteDimensione limite(4096);
        scritto = scriviFileAtomico(a, std::vector<uint8_t>(6000, 1), Accesso::ComeEra, &motivo);
    }
    EXPECT_FALSE(scritto);
    EXPECT_EQ(motivo, "il file supera la dimensione consentita");
    EXPECT_EQ(test::contenutoLetto(a), vecchio);
    EXPECT_EQ(test::contenutoLetto(b), vecchio);
    EXPECT_EQ(nomiIn(dir), (std::vector<std::string>{"a.kv", "b.kv"}));
}

// A save killed in the middle of its write (by the file-size limit's signal, which ends the
// program) leaves the old file as it was and no temporary file beside it.
TEST(AtomicFile, ASaveKilledHalfWayLeavesNothingBehind) {
    const std::string dir = test::cartellaTemporanea();
    const std::string f = dir + "/doc.kv";
    ASSERT_TRUE(scriviFileAtomico(f, {4, 5, 6}));
    for (const std::string& bersaglio : {f, dir + "/nuovo.kv"}) {
        const pid_t figlio = ::fork();
        ASSERT_GE(figlio, 0);
        if (figlio == 0) {
            signal(SIGXFSZ, SIG_DFL);
            rlimit r{4096, 4096};
            setrlimit(RLIMIT_FSIZE, &r);
            scriviFileAtomico(bersaglio, std::vector<uint8_t>(100000, 1));
            ::_exit(0);
        }
        int stato = 0;
        ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
        ASSERT_TRUE(WIFSIGNALED(stato)) << bersaglio;
        EXPECT_EQ(WTERMSIG(stato), SIGXFSZ);
    }
    EXPECT_EQ(test::contenutoLetto(f), (std::vector<uint8_t>{4, 5, 6}));
    EXPECT_EQ(nomiIn(dir), std::vector<std::string>{"doc.kv"});
}

}  // namespace
}  // namespace talven

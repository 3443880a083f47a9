#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "ContenutoLetto.h"
#include "Paths.h"
#include "common/AtomicFile.h"
#include "common/Bytes.h"

using namespace talven;

TEST(Bytes, LittleAndBigEndianOfEveryWidth) {
    uint8_t b[4] = {};
    scriviLE(b, 4, 0x11223344);
    EXPECT_EQ(b[0], 0x44);
    EXPECT_EQ(b[3], 0x11);
    EXPECT_EQ(leggiLE(b, 4), 0x11223344u);
    EXPECT_EQ(leggiBE(b, 4), 0x44332211u);
    scriviBE(b, 2, 0xABCD);
    EXPECT_EQ(b[0], 0xAB);
    EXPECT_EQ(leggiBE(b, 2), 0xABCDu);
    EXPECT_EQ(leggiLE(b, 2), 0xCDABu);
    scriviLE(b, 1, 0x1FF);
    EXPECT_EQ(leggiLE(b, 1), 0xFFu);
}

TEST(AtomicFile, ReplacesTargetAndKeepsItWhenTheFolderIsGone) {
    std::string dir = test::cartellaTemporanea();
    std::string f = dir + "/doc.kv";
    ASSERT_TRUE(scriviFileAtomico(f, {1, 2, 3}));
    ASSERT_TRUE(scriviFileAtomico(f, {4, 5}));
    std::vector<uint8_t> letti;
    ASSERT_TRUE(leggiFile(f, letti));
    EXPECT_EQ(letti, (std::vector<uint8_t>{4, 5}));
    // No temporary file is left beside the target.
    int n = 0;
    for (auto& e : std::filesystem::directory_iterator(dir)) n += e.is_regular_file();
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(scriviFileAtomico(dir + "/missing/doc.kv", {1}));
    EXPECT_FALSE(leggiFile(dir + "/missing.kv", letti));
}

namespace {

// Everything in a folder but the names given.
size_t altriFile(const std::string& cartella, std::initializer_list<std::string> noti) {
    size_t n = 0;
    for (auto& e : std::filesystem::directory_iterator(cartella)) {
        bool noto = false;
        for (auto& x : noti) noto |= e.path().filename() == x;
        n += !noto;
    }
    return n;
}

}  // namespace

// Saving through a symbolic link replaces the file it names, keeps the link, and keeps the
// file's permissions (and owner, when run with the right to give one away).
TEST(AtomicFile, ALinkIsFollowedAndTheFileKeepsItsPermissionsAndOwner) {
    const std::string dir = test::cartellaTemporanea();
    std::filesystem::create_directory(dir + "/sub");
    const std::string vero = dir + "/sub/vero.kv";
    ASSERT_TRUE(scriviFileAtomico(vero, {1}));
    ASSERT_EQ(::chmod(vero.c_str(), 0640), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(vero.c_str(), 4321, 4321), 0);
    }
    // A relative link, through a second absolute one.
    ASSERT_EQ(::symlink("sub/vero.kv", (dir + "/rel.kv").c_str()), 0);
    ASSERT_EQ(::symlink((dir + "/rel.kv").c_str(), (dir + "/abs.kv").c_str()), 0);
    ASSERT_TRUE(scriviFileAtomico(dir + "/abs.kv", {7, 8, 9}));
    EXPECT_EQ(test::contenutoLetto(vero), (std::vector<uint8_t>{7, 8, 9}));
    EXPECT_TRUE(std::filesystem::is_symlink(dir + "/abs.kv"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir + "/rel.kv"));
    struct stat st;
    ASSERT_EQ(::stat(vero.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(st.st_uid, 4321u);
        EXPECT_EQ(st.st_gid, 4321u);
    }
    EXPECT_EQ(altriFile(dir + "/sub", {"vero.kv"}), 0u);  // no temporary file left

    // A dangling link: the file it names is created.
    ASSERT_EQ(::symlink("sub/nuovo.kv", (dir + "/pende.kv").c_str()), 0);
    ASSERT_TRUE(scriviFileAtomico(dir + "/pende.kv", {5}));
    EXPECT_EQ(test::contenutoLetto(dir + "/sub/nuovo.kv"), std::vector<uint8_t>{5});
    EXPECT_TRUE(std::filesystem::is_symlink(dir + "/pende.kv"));

    // A loop of links is refused.
    ASSERT_EQ(::symlink("giro2.kv", (dir + "/giro1.kv").c_str()), 0);
    ASSERT_EQ(::symlink("giro1.kv", (dir + "/giro2.kv").c_str()), 0);
    EXPECT_FALSE(scriviFileAtomico(dir + "/giro1.kv", {1}));
}

// A pipe, a socket, a folder or a character device (straight or through a link) is never
// replaced by a plain file.
TEST(AtomicFile, WhatIsNotARegularFileIsRefusedAndLeftAlone) {
    const std::string dir = test::cartellaTemporanea();
    ASSERT_EQ(::mkfifo((dir + "/tubo.kv").c_str(), 0600), 0);
    std::filesystem::create_directory(dir + "/cartella.kv");
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const std::string presa = dir + "/presa.kv";
    ASSERT_LT(presa.size(), sizeof a.sun_path);
    std::strcpy(a.sun_path, presa.c_str());
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::symlink("tubo.kv", (dir + "/al-tubo.kv").c_str()), 0);
    ASSERT_EQ(::symlink("/dev/null", (dir + "/al-null.kv").c_str()), 0);
    const struct {
        std::string nome;
        std::filesystem::file_type tipo;
    } casi[] = {{"tubo.kv", std::filesystem::file_type::fifo},
                {"cartella.kv", std::filesystem::file_type::directory},
                {"presa.kv", std::filesystem::file_type::socket},
                {"al-tubo.kv", std::filesystem::file_type::fifo},
                {"al-null.kv", std::filesystem::file_type::character}};
    for (const auto& c : casi) {
        EXPECT_FALSE(scriviFileAtomico(dir + "/" + c.nome, {1, 2, 3})) << c.nome;
        EXPECT_EQ(std::filesystem::status(dir + "/" + c.nome).type(), c.tipo) << c.nome;
    }
    ::close(s);
    EXPECT_EQ(altriFile(dir, {"tubo.kv", "cartella.kv", "presa.kv", "al-tubo.kv", "al-null.kv"}),
              0u);
}

// A document reader is handed only as many bytes as it asks for, plus a bounded read-ahead:
// the rest of a huge file is never read.
TEST(AtomicFile, ADocumentIsReadNoFurtherThanItsReaderNeeds) {
    const std::string f = test::cartellaTemporanea() + "/grande.kv";
    {
        std::vector<uint8_t> inizio(300000);
        for (size_t i = 0; i < inizio.size(); ++i) inizio[i] = uint8_t(i * 7);
        ASSERT_TRUE(scriviFileAtomico(f, inizio));
        ASSERT_EQ(::truncate(f.c_str(), off_t(1) << 30), 0);  // 1 GB, sparse
    }
    std::vector<size_t> richieste;
    std::vector<uint8_t> dati;
    // Asks for 10 bytes, then for 200000, then is satisfied.
    ASSERT_EQ(leggiDocumento(f, dati,
                             [&](std::span<const uint8_t> d) {
                                 richieste.push_back(d.size());
                                 return d.size() < 10 ? size_t(10) : size_t(200000);
                             }),
              EsitoLettura::Letto);
    EXPECT_EQ(dati.size(), 200000u);
    EXPECT_EQ(richieste, (std::vector<size_t>{0, 65536, 200000}));
    EXPECT_EQ(dati[199999], uint8_t(199999 * 7));
    // A need beyond the file's end reads nothing more: the reader finds the file short.
    ASSERT_EQ(leggiDocumento(f, dati, [](std::span<const uint8_t>) { return size_t(1) << 40; }),
              EsitoLettura::Letto);
    EXPECT_TRUE(dati.empty());
}

#include <gtest/gtest.h>

#include <filesystem>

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

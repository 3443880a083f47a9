#pragma once
// For the talven-cli tests: a new Korval and a new Vestra document made by `talven-cli new` in a
// scratch folder, and the bytes of a file as the command left it.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Cli.h"
#include "Paths.h"
#include "common/AtomicFile.h"

namespace talven::test {

struct Documenti {
    std::string cartella = cartellaTemporanea();
    std::string korval = cartella + "/k.kv";
    std::string vestra = cartella + "/v.kv";
    Documenti() {
        EXPECT_EQ(eseguiCli("new -o '" + korval + "'").stato, 0);
        EXPECT_EQ(eseguiCli("new --model vestra -o '" + vestra + "'").stato, 0);
    }
};

inline std::vector<uint8_t> byteDi(const std::string& percorso) {
    std::vector<uint8_t> b;
    EXPECT_TRUE(leggiFile(percorso, b)) << percorso;
    return b;
}

}  // namespace talven::test

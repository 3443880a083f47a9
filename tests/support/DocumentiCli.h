#pragma once
// For the talven-cli tests: a new Korval and a new Vestra document made by `talven-cli new` in a
// scratch folder, the bytes of a file as the command left it, and the document it holds.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Cli.h"
#include "Paths.h"
#include "common/AtomicFile.h"
#include "model/DocumentoTalven.h"
#include "model/FileKv.h"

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

// The document a command left in `percorso` (the test fails when it cannot be read).
inline std::unique_ptr<DocumentoTalven> caricaDocumento(const std::string& percorso) {
    auto d = std::make_unique<DocumentoTalven>();
    std::string errore;
    EXPECT_TRUE(caricaKv(percorso, *d, errore)) << percorso << ": " << errore;
    return d;
}

}  // namespace talven::test

#pragma once
// What a file holds, read with the program's own reader; a failed read fails the test.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/AtomicFile.h"

namespace talven::test {

inline std::vector<uint8_t> contenutoLetto(const std::string& percorso) {
    std::vector<uint8_t> d;
    EXPECT_TRUE(leggiFile(percorso, d)) << percorso;
    return d;
}

}  // namespace talven::test

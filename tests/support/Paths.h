#pragma once
// Where the built programs are (talven-panel, talven-cli), a scratch folder per test, and what a
// file holds.

#include <string>

namespace talven::test {

// The folder of the built programs (TALVEN_BIN_DIR, set by ctest).
std::string cartellaProgrammi();
// A fresh empty folder under the system's temporary folder, removed at process exit.
std::string cartellaTemporanea();
// Every byte of a file; empty when it cannot be read.
std::string contenutoFile(const std::string& percorso);

}  // namespace talven::test

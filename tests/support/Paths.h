#pragma once
// Where the built programs are (talven-panel, talven-cli) and a scratch folder per test.

#include <string>

namespace talven::test {

// The folder of the built programs (TALVEN_BIN_DIR, set by ctest).
std::string cartellaProgrammi();
// A fresh empty folder under the system's temporary folder, removed at process exit.
std::string cartellaTemporanea();

}  // namespace talven::test

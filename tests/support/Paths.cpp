/*
 * Finds the programs' folder, makes scratch folders that a static cleaner removes at process exit,
 * and reads files whole.
 */
#include "Paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace talven::test {

std::string cartellaProgrammi() {
    const char* d = std::getenv("TALVEN_BIN_DIR");
    return d ? d : "./bin";
}

namespace {
struct Pulizia {
    std::vector<std::string> cartelle;
    ~Pulizia() {
        std::error_code ec;
        for (auto& c : cartelle) std::filesystem::remove_all(c, ec);
    }
};
}  // namespace

std::string cartellaTemporanea() {
    // Constructed on the first call, so its destructor runs at normal exit and removes every
    // folder made.
    static Pulizia pulizia;
    std::string modello = (std::filesystem::temp_directory_path() / "talven-test-XXXXXX").string();
    // mkdtemp replaces the six X's in place; failure aborts.
    char* d = mkdtemp(modello.data());
    if (!d) std::abort();
    pulizia.cartelle.push_back(d);
    return d;
}

std::string contenutoFile(const std::string& percorso) {
    std::ifstream f(percorso, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

}  // namespace talven::test

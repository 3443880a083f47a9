/*
 * Keeps the classes TALVEN_QTEST registers in a map ordered by name; main runs the one named first
 * on the command line, or all of them.
 */
#include "GruppoQtest.h"

#include <cstdio>
#include <map>
#include <string>

namespace talven::test {
namespace {

// Built on first call, so registrations made while statics start up find it constructed.
std::map<std::string, AvvioQtest>& classi() {
    static std::map<std::string, AvvioQtest> tutte;
    return tutte;
}

}  // namespace

bool registraQtest(const char* classe, AvvioQtest avvio) {
    return classi().emplace(classe, avvio).second;
}

}  // namespace talven::test

int main(int argc, char** argv) {
    const auto& classi = talven::test::classi();
    // A first argument starting with '-' is a QtTest option, not a class.
    if (argc > 1 && argv[1][0] != '-') {
        auto trovata = classi.find(argv[1]);
        if (trovata == classi.end()) {
            std::fprintf(stderr, "%s: no test class \"%s\"; the classes are:\n", argv[0], argv[1]);
            for (const auto& [nome, avvio] : classi) std::fprintf(stderr, "  %s\n", nome.c_str());
            return 2;
        }
        // QtTest reads the program's name and then its own arguments.
        argv[1] = argv[0];
        return trovata->second(argc - 1, argv + 1);
    }
    int fallite = 0;
    for (const auto& [nome, avvio] : classi)
        if (avvio(argc, argv) != 0) ++fallite;
    return fallite == 0 ? 0 : 1;
}

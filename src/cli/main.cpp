// talven-cli: the workstation's procedures without a window.

#include <algorithm>
#include <cstdio>

#include "cli/Command.h"

namespace talven::cli {

std::vector<Comando>& comandi() {
    static std::vector<Comando> tutti;
    return tutti;
}

int erroreUso(const std::string& nomeComando, const std::string& dettaglio) {
    if (!dettaglio.empty()) std::fprintf(stderr, "talven-cli %s: %s\n", nomeComando.c_str(), dettaglio.c_str());
    for (auto& c : comandi())
        if (c.nome == nomeComando) std::fprintf(stderr, "usage: talven-cli %s\n", c.uso.c_str());
    return kUso;
}

}  // namespace talven::cli

int main(int argc, char** argv) {
    using namespace talven::cli;
    auto& tutti = comandi();
    std::sort(tutti.begin(), tutti.end(), [](auto& a, auto& b) { return a.nome < b.nome; });
    std::string nome = argc > 1 ? argv[1] : "";
    for (auto& c : tutti)
        if (c.nome == nome) return c.esegui(std::vector<std::string>(argv + 2, argv + argc));
    std::fprintf(stderr, "usage: talven-cli COMMAND [options]\ncommands:\n");
    for (auto& c : tutti) std::fprintf(stderr, "  %s\n", c.uso.c_str());
    return kUso;
}

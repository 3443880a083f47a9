// talven-cli: the workstation's procedures without a window.

#include <algorithm>
#include <cstdio>

#include "cli/Command.h"
#include "common/Log.h"
#include "common/TracciaCollegamento.h"
#include "common/Versione.h"
#ifdef TALVEN_CLI_PDF
#include "common/ui/LogQt.h"
#endif

namespace talven::cli {

std::vector<Comando>& comandi() {
    static std::vector<Comando> tutti;
    return tutti;
}

int erroreUso(const std::string& nomeComando, const std::string& dettaglio) {
    if (!dettaglio.empty())
        std::fprintf(stderr, "talven-cli %s: %s\n", nomeComando.c_str(), dettaglio.c_str());
    for (auto& c : comandi())
        if (c.nome == nomeComando) std::fprintf(stderr, "usage: talven-cli %s\n", c.uso.c_str());
    return kUso;
}

}  // namespace talven::cli

namespace {

using namespace talven::cli;

constexpr size_t kLarghezza = 72;

// Prints one usage line folded at spaces to fit kLarghezza columns, each fold indented four
// columns past the line's own indent.
void stampaPiegata(std::FILE* f, const std::string& riga) {
    const size_t rientro = std::min(riga.find_first_not_of(' '), riga.size());
    std::string corrente = riga.substr(0, rientro);
    size_t i = rientro;
    while (i < riga.size()) {
        size_t fine = riga.find(' ', i);
        if (fine == std::string::npos) fine = riga.size();
        const std::string parola = riga.substr(i, fine - i);
        if (corrente.size() > rientro && corrente.size() + 1 + parola.size() > kLarghezza) {
            std::fprintf(f, "%s\n", corrente.c_str());
            corrente = std::string(rientro + 4, ' ');
        } else if (corrente.size() > rientro) {
            corrente += ' ';
        }
        corrente += parola;
        i = fine + 1;
    }
    std::fprintf(f, "%s\n", corrente.c_str());
}

// The usage and the command list; --help adds what the manual page tells beyond them.
void stampaUso(std::FILE* f, bool completo) {
    std::fprintf(f, "usage: talven-cli COMMAND [options]\n");
    if (completo)
        std::fprintf(f,
                     "The workstation's procedures from a terminal: create, inspect and\n"
                     "convert configuration documents (.kv), talk to a control panel, and\n"
                     "read, list, export and print its events (.evn).\n\n");
    std::fprintf(f, "commands:\n");
    // Each form of a command on a line of its own; the notes after them (SELECTION:, LINK:)
    // indented under them.
    for (auto& c : comandi()) {
        size_t inizio = 0;
        while (inizio <= c.uso.size()) {
            size_t fine = c.uso.find('\n', inizio);
            if (fine == std::string::npos) fine = c.uso.size();
            std::string riga = c.uso.substr(inizio, fine - inizio);
            riga.erase(0, std::min(riga.find_first_not_of(' '), riga.size()));
            if (riga.rfind("talven-cli ", 0) == 0) riga.erase(0, 11);
            stampaPiegata(f, (riga.rfind(c.nome + " ", 0) == 0 ? "  " : "      ") + riga);
            inizio = fine + 1;
        }
    }
    if (completo)
        std::fprintf(f,
                     "\nA panel is reached over a serial cable (--serial DEVICE), a modem\n"
                     "(--modem DEVICE with --pstn or --gsm), the local network (--net\n"
                     "HOST[:PORT]) or a GPRS connection (--gprs-server [ADDR:]PORT), and\n"
                     "logged in with a user code (--code).\n\n"
                     "exit status:\n"
                     "  0  done\n"
                     "  1  the procedure failed (its message on standard error; for read\n"
                     "     and write also when the panel refused some sections)\n"
                     "  2  a usage error\n");
}

}  // namespace

int main(int argc, char** argv) {
#ifdef TALVEN_CLI_PDF
    // Qt's own warnings (the PDF writer's) belong in the log, not on the terminal.
    talven::messaggiQtNelLog();
#endif
    auto& tutti = comandi();
    std::sort(tutti.begin(), tutti.end(), [](auto& a, auto& b) { return a.nome < b.nome; });
    // --verbose, anywhere among the arguments: what happens on the link goes to standard error
    // and every frame to the link trace.
    std::vector<std::string> argomenti(argv + 1, argv + argc);
    std::erase(argomenti, std::string("--verbose"));
    const bool prolisso = int(argomenti.size()) + 1 < argc;
    talven::log::DestinazioneFlusso suStderr(stderr, "talven-cli");
    if (prolisso) {
        talven::log::destinazione(&suStderr);
        const std::string traccia = talven::percorsoTraccia("talven-cli");
        if (talven::tracciaCollegamento().apri(traccia))
            std::fprintf(stderr, "talven-cli: link trace in %s\n", traccia.c_str());
        else
            std::fprintf(stderr, "talven-cli: %s: cannot write the link trace\n", traccia.c_str());
    }
    std::string nome = argomenti.empty() ? "" : argomenti[0];
    if (nome == "--help" || nome == "-h") {
        stampaUso(stdout, true);
        return kOk;
    }
    if (nome == "--version" || nome == "-V") {
        std::printf("talven-cli %s\n", talven::kVersioneTalven);
        return kOk;
    }
    for (auto& c : tutti)
        if (c.nome == nome) {
            const int stato =
                c.esegui(std::vector<std::string>(argomenti.begin() + 1, argomenti.end()));
            talven::log::destinazione(nullptr);
            return stato;
        }
    stampaUso(stderr, false);
    return kUso;
}

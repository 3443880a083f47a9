#pragma once
// talven-cli commands. Each command lives in its own file and registers itself with
// TALVEN_CLI_COMMAND: its name, its usage forms, a line that says what it does, and a function
// that declares its options and arguments on the command's CLI::App and returns what runs the
// command once the command line has been read. main() reads the command line with CLI11 (one
// grammar for every command: --option=value, -oFILE, --, --help) and runs the command named.
//
// Exit status: 0 success, 1 the procedure failed (its message on standard error), 2 usage error.
// diff, compare and find say otherwise in their usage.

#include <CLI/CLI.hpp>
#include <functional>
#include <string>
#include <vector>

namespace talven::cli {

inline constexpr int kOk = 0;
inline constexpr int kFallito = 1;
inline constexpr int kUso = 2;

// What runs a command whose options have been read; its exit status.
using Esecuzione = std::function<int()>;

struct Comando {
    std::string nome;
    std::string uso;          // one usage line per form, without the program name
    std::string descrizione;  // what the command does, in one line
    std::function<Esecuzione(CLI::App&)> prepara;
};

std::vector<Comando>& comandi();

struct Registrazione {
    explicit Registrazione(Comando c) { comandi().push_back(std::move(c)); }
};

// Prints "usage: talven-cli <uso>" for the command to standard error and returns kUso.
int erroreUso(const std::string& nomeComando, const std::string& dettaglio = {});

// The usage `uso` that the --help of a command's own subcommand (events list, sites add) shows.
void usoSottocomando(const CLI::App& sotto, const std::string& uso);

// The subcommand of `app` the command line named (nullptr for none).
CLI::App* sottocomandoScelto(const CLI::App& app);

// Throws the usage error `testo` from a value's check while the command line is read.
[[noreturn]] inline void rifiuta(const std::string& testo) {
    throw CLI::ValidationError(testo);
}

}  // namespace talven::cli

#define TALVEN_CLI_CONCAT2(a, b) a##b
#define TALVEN_CLI_CONCAT(a, b) TALVEN_CLI_CONCAT2(a, b)
#define TALVEN_CLI_COMMAND(...)                                                       \
    static ::talven::cli::Registrazione TALVEN_CLI_CONCAT(registrazione_, __COUNTER__) { \
        __VA_ARGS__                                                                   \
    }

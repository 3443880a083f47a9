#pragma once
// talven-cli commands. Each command lives in its own file and registers itself with
// TALVEN_CLI_COMMAND; main() dispatches on the first argument.
//
// Exit status: 0 success, 1 the procedure failed (its message on standard error), 2 usage error.

#include <functional>
#include <string>
#include <vector>

namespace talven::cli {

inline constexpr int kOk = 0;
inline constexpr int kFallito = 1;
inline constexpr int kUso = 2;

struct Comando {
    std::string nome;
    std::string uso;  // one usage line per form, without the program name
    std::function<int(const std::vector<std::string>& argomenti)> esegui;
};

std::vector<Comando>& comandi();

struct Registrazione {
    explicit Registrazione(Comando c) { comandi().push_back(std::move(c)); }
};

// Prints "usage: talven-cli <uso>" for the command to standard error and returns kUso.
int erroreUso(const std::string& nomeComando, const std::string& dettaglio = {});

}  // namespace talven::cli

#define TALVEN_CLI_CONCAT2(a, b) a##b
#define TALVEN_CLI_CONCAT(a, b) TALVEN_CLI_CONCAT2(a, b)
#define TALVEN_CLI_COMMAND(...)                                                       \
    static ::talven::cli::Registrazione TALVEN_CLI_CONCAT(registrazione_, __LINE__) { \
        __VA_ARGS__                                                                   \
    }

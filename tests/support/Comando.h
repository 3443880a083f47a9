#pragma once
// Runs a shell command for a test and keeps what it printed.

#include <string>

namespace talven::test {

struct EsitoComando {
    int stato = -1;      // the exit status; -1 when the command could not run or was killed
    std::string uscita;  // standard output
};

EsitoComando eseguiComando(const std::string& comando);

// talven-cli (built beside the tests) with the arguments, already shell-quoted where needed:
// its exit status, standard output and standard error.
struct EsitoCli {
    int stato = -1;
    std::string uscita;
    std::string errori;
};
EsitoCli eseguiCli(const std::string& argomenti);

}  // namespace talven::test

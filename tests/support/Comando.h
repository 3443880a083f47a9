#pragma once
// Runs a shell command for a test and keeps what it printed.

#include <string>

namespace talven::test {

struct EsitoComando {
    int stato = -1;      // the exit status; -1 when the command could not run or was killed
    std::string uscita;  // standard output
};

EsitoComando eseguiComando(const std::string& comando);

}  // namespace talven::test

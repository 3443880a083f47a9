#pragma once
// Runs talven-cli as the installer runs it and keeps its exit status, output and messages.

#include <string>

namespace talven::test {

// `s` between single quotes, one word for the shell.
inline std::string traApici(const std::string& s) {
    return "'" + s + "'";
}

struct EsitoCli {
    int stato = -1;
    std::string uscita;  // standard output
    std::string errori;  // standard error
};

// `argomenti` already quoted for the shell where needed; `ambiente` is put before the command
// ("TALVEN_LINK_TIME_SCALE=0.05").
EsitoCli eseguiCli(const std::string& argomenti, const std::string& ambiente = {});

}  // namespace talven::test

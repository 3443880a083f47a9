#pragma once
// talven-cli with a register of its own (a scratch XDG_DATA_HOME, secrets kept in the register),
// and a table of command lines with the exit status and the message each must give.

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "Cli.h"
#include "Paths.h"

namespace talven::test {

class CliRegistro {
  public:
    CliRegistro() : cartella_(cartellaTemporanea()) {}
    EsitoCli operator()(const std::string& argomenti) const {
        return eseguiCli(argomenti, "XDG_DATA_HOME='" + cartella_ +
                                        "' TALVEN_SEGRETI=registro TALVEN_LINK_TIME_SCALE=0.01");
    }
    std::string file() const { return cartella_ + "/talven/impianti.sqlite"; }

  private:
    std::string cartella_;
};

struct CasoCli {
    const char* argomenti;
    int stato;
    const char* dice;  // on standard error
};

inline void verificaCasi(const CliRegistro& cli, std::span<const CasoCli> casi) {
    for (const CasoCli& c : casi) {
        const auto e = cli(c.argomenti);
        EXPECT_EQ(e.stato, c.stato) << c.argomenti << "\n" << e.errori;
        EXPECT_NE(e.errori.find(c.dice), std::string::npos) << c.argomenti << "\n" << e.errori;
    }
}

}  // namespace talven::test

#pragma once
// The installation register as talven-cli uses it: the file at its usual place, the keyring of
// the session for secrets, and every failure as a message on standard error.

#include <memory>
#include <string>

#include "registro/Registro.h"
#include "registro/Segreti.h"

namespace talven::cli {

// The register, or null once its message is printed.
std::unique_ptr<Registro> apriRegistroCli();
// Prints "talven-cli: <what>".
void erroreRegistro(const std::string& testo);

// The secrets of `registro`: the session's keyring when one runs, else the register.
class SegretiCli {
  public:
    explicit SegretiCli(Registro& registro);
    Segreti& operator*() { return segreti_; }
    Segreti* operator->() { return &segreti_; }

  private:
    std::unique_ptr<ServizioSegreti> servizio_;
    Segreti segreti_;
};

}  // namespace talven::cli

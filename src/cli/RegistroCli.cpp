/*
 * Opens the register at its usual path, turning an ErroreRegistro into a printed message and a
 * null result, and pairs the register with the session's secret service.
 */
#include "cli/RegistroCli.h"

#include <cstdio>

#include "registro/RegistroSqlite.h"

namespace talven::cli {

void erroreRegistro(const std::string& testo) {
    std::fprintf(stderr, "talven-cli: %s\n", testo.c_str());
}

std::unique_ptr<Registro> apriRegistroCli() {
    try {
        return apriRegistro(percorsoRegistro());
    } catch (const ErroreRegistro& e) {
        erroreRegistro(e.what());
        return nullptr;
    }
}

// servizio_ is declared first, so it is built before segreti_ receives its pointer.
SegretiCli::SegretiCli(Registro& registro)
    : servizio_(servizioSegretiSessione()), segreti_(registro, servizio_.get()) {}

}  // namespace talven::cli

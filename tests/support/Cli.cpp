/*
 * Builds a shell command with the optional environment prefix, the quoted talven-cli path and the
 * arguments, sends stderr to a temporary file, and returns the exit status, standard output and
 * that file's text.
 */
#include "Cli.h"

#include "Comando.h"
#include "Paths.h"

namespace talven::test {

EsitoCli eseguiCli(const std::string& argomenti, const std::string& ambiente) {
    const std::string errori = cartellaTemporanea() + "/stderr";
    const std::string comando = ambiente + (ambiente.empty() ? "" : " ") + "'" +
                                cartellaProgrammi() + "/talven-cli' " + argomenti + " 2>'" +
                                errori + "'";
    EsitoComando r = eseguiComando(comando);
    return {r.stato, std::move(r.uscita), contenutoFile(errori)};
}

}  // namespace talven::test

#include "Cli.h"

#include <fstream>
#include <sstream>

#include "Comando.h"
#include "Paths.h"

namespace talven::test {

EsitoCli eseguiCli(const std::string& argomenti, const std::string& ambiente) {
    const std::string errori = cartellaTemporanea() + "/stderr";
    const std::string comando = ambiente + (ambiente.empty() ? "" : " ") + "'" +
                                cartellaProgrammi() + "/talven-cli' " + argomenti + " 2>'" +
                                errori + "'";
    EsitoComando r = eseguiComando(comando);
    EsitoCli e{r.stato, std::move(r.uscita), {}};
    std::ifstream f(errori, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    e.errori = s.str();
    return e;
}

}  // namespace talven::test

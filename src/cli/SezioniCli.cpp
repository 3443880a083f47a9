#include "cli/SezioniCli.h"

#include "cli/Command.h"

namespace talven::cli {

std::optional<SceltaProgrammazioni> sceltaSezioni(const std::string& sezioni, std::string& errore) {
    if (sezioni.empty()) return SceltaProgrammazioni{};
    return sceltaDaTesto(sezioni, errore);
}

int statoUscita(const EsitoProcedura& e) {
    return e.nonConsentite + e.nonInVersione > 0 ? kFallito : kOk;
}

}  // namespace talven::cli

/*
 * Wraps the --sections option and the exit status shared by read and write.
 */
#include "cli/SezioniCli.h"

#include "cli/Command.h"

namespace talven::cli {

void opzioneSezioni(CLI::App& app, std::string& sezioni) {
    app.add_option("--sections", sezioni, "the sections to transfer (default: all of them)")
        ->type_name("LIST");
}

std::optional<SceltaProgrammazioni> sceltaSezioni(const std::string& sezioni, std::string& errore) {
    if (sezioni.empty()) return SceltaProgrammazioni{};
    return sceltaDaTesto(sezioni, errore);
}

int statoUscita(const EsitoProcedura& e) {
    // Even one refused or not-in-version section makes the run exit with kFallito.
    return e.nonConsentite + e.nonInVersione > 0 ? kFallito : kOk;
}

}  // namespace talven::cli

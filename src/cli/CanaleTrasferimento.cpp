/*
 * Routes the final-report titles of a transfer run to standard output, counting each in rapporti;
 * any other title, and report titles once an interruption was requested, go to standard error
 * through StderrChannel.
 */
#include "cli/CanaleTrasferimento.h"

#include "transfer/MessaggiTrasferimento.h"

namespace talven::cli {

void CanaleTrasferimento::messaggio(const std::string& titolo, const std::string& testo,
                                    Icona icona) {
    bool rapporto = titolo == kTitoloFineProcedura || titolo == kTitoloComunicazioneOk ||
                    titolo == msg::kTitoloLettureNonEseguite ||
                    titolo == msg::kTitoloProgrammazioniNonEseguite;
    if (!rapporto || interruzioneRichiesta()) return StderrChannel::messaggio(titolo, testo, icona);
    std::printf("%s: %s\n", titolo.c_str(), testo.c_str());
    std::fflush(stdout);
    ++rapporti;
}

}  // namespace talven::cli

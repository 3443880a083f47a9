// The simulated Korval's communicator plays a voice message: after the login, request 8 with the
// entry's number (1-based, in the order of text/VociComunicatore.h). The panel says on its
// output which entry it plays and answers 1; without a login, or for an entry it does not have,
// it answers 0.

#include <cstdio>

#include "common/Log.h"
#include "sim/TabellaGestori.h"
#include "text/VociComunicatore.h"

namespace talven::sim {

namespace {

constexpr uint8_t kAscoltoMessaggio = 8;

Esito ascolto(StatoCentrale& s, const Richiesta& r, std::vector<uint8_t>& out) {
    const int numero = r.payload.size() >= 2 ? r.payload[1] : 0;
    const std::string voce = voceComunicatore(numero);
    if (!s.autenticato || voce.empty()) {
        log::info(log::kPanel, log::formato("messaggio vocale %d rifiutato", numero));
        out = {0};
        return Esito::Risposta;
    }
    log::info(log::kPanel, log::formato("messaggio vocale %d \"%s\"", numero, voce.c_str()));
    out = {1};
    return Esito::Risposta;
}

}  // namespace

TALVEN_SIM_GESTORE({.codice = kAscoltoMessaggio,
                    .linee = kTutteLeLinee,
                    .modelli = kKorvalEntrambi,
                    .gestore = ascolto});

}  // namespace talven::sim

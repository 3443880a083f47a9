/*
 * Dispatches one request of the simulated panel. serviRichiesta tries the transfer in progress
 * (s.inCorso) first, then the login, then the end of conversation, then the handler table; it
 * answers "not in this version" to any code still left.
 */
#include "sim/Centrale.h"

#include <cstdio>

#include "common/Log.h"
#include "sim/TabellaGestori.h"

namespace talven::sim {

// On the network line the four code bytes arrive masked with the session key: key bytes were added
// at even positions and subtracted at odd ones. They are undone here, then assembled most
// significant byte first.
uint32_t StatoCentrale::codiceDalFilo(const uint8_t* p, Linea linea) const {
    uint8_t b[4] = {p[0], p[1], p[2], p[3]};
    if (linea == Linea::Rete)
        for (int i = 0; i < 4; ++i)
            b[i] = (i % 2 == 0) ? uint8_t(b[i] - chiaveSessione[i])
                                : uint8_t(b[i] + chiaveSessione[i]);
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
}

Esito serviRichiesta(StatoCentrale& s, const Richiesta& r, std::vector<uint8_t>& risposta) {
    risposta.clear();
    // An empty payload gets no answer at all, before even the transfer in progress sees it.
    if (r.payload.empty()) return Esito::NessunaRisposta;
    if (s.inCorso) {
        Esito e = s.inCorso(s, r, risposta);
        // A transfer handler that does not recognise the request returns NonGestita and may have
        // written into risposta, so the answer is cleared and normal dispatch continues.
        if (e != Esito::NonGestita) return e;
        risposta.clear();
    }
    uint8_t codice = r.payload[0];
    if (codice == kRichiestaLogin && r.payload.size() == 5) {
        uint32_t c = s.codiceDalFilo(r.payload.data() + 1, r.linea);
        // A refused login also clears codiceUtente, so an earlier accepted login does not survive
        // it.
        s.autenticato = s.codiciAccettati.count(c) > 0;
        s.codiceUtente = s.autenticato ? c : 0;
        log::info(log::kPanel,
                  log::formato("login %08X %s", c, s.autenticato ? "accettato" : "rifiutato"));
        risposta = {s.autenticato ? kProcedi : kNonConsentito};
        return Esito::Risposta;
    }
    // On the serial line code 41 is not the end of conversation and falls through to the table.
    if (codice == kRichiestaFine && r.linea != Linea::Seriale) {
        s.fineConversazione();
        risposta = {kProcedi};
        return Esito::Risposta;
    }
    if (const Gestore* g = trovaGestore(codice, s.modello, r.linea)) return (*g)(s, r, risposta);
    // A request this panel does not know: as a panel of a version without it.
    risposta = {kNonInQuestaVersione};
    return Esito::Risposta;
}

}  // namespace talven::sim

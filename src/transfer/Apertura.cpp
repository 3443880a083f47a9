/*
 * Gives every transfer the same opening exchange, chunk send and chunk read, and one failure path.
 * apri reports a missing answer through fallisci, which closes the session and sets the fatal
 * status so the caller stops. inviaBlocco and riceviBlocco pick their path by the session's
 * carrier: serial, modem or network.
 */
#include "transfer/Apertura.h"

#include "link/MessaggiCollegamento.h"
#include "transfer/MessaggiTrasferimento.h"
#include "transfer/StatoTrasferimento.h"

namespace talven {

bool fallisci(Sessione& s, const std::string& testo, int& stato) {
    // A wait the person cancelled fails too; that is no failure to report.
    if (!s.canale().annullato())
        s.canale().messaggio(kTitoloImpossibileProseguire,
                             msg::conNome(testo.c_str(), s.tipoCentrale()), Icona::Errore);
    // Closes even after a cancelled wait, so the session is always shut when false comes back.
    s.chiudi();
    stato = kStatoFatale;
    return false;
}

std::string nessunaRisposta(const Sessione& s) {
    return msg::conNome(s.modem() ? msg::kNessunaRispostaTelmod : msg::kNessunaRisposta,
                        s.tipoCentrale());
}

bool apri(Sessione& s, const std::vector<uint8_t>& richiesta, std::vector<uint8_t>& risposta,
          int& stato) {
    risposta.clear();
    if (!s.scambia(richiesta, risposta) || risposta.empty())
        return fallisci(s, nessunaRisposta(s), stato);
    return true;
}

bool inviaBlocco(Sessione& s, const std::vector<uint8_t>& dati, uint8_t qualificatore) {
    if (dati.empty()) return true;
    if (s.rete()) return s.inviaLungo(dati);
    std::vector<uint8_t> buffer;
    buffer.reserve(dati.size());
    for (size_t i = 0; i < dati.size(); ++i)
        if (!s.sendBlock(dati[i], buffer, i + 1 == dati.size(), qualificatore)) return false;
    if (s.modem()) return true;  // every modem frame was confirmed on its way
    std::vector<uint8_t> risposta;
    size_t lunghezza = 0;
    return s.receiveBlock(risposta, lunghezza) && !risposta.empty() &&
           risposta[0] == codici::kConfermaScrittura;
}

bool riceviBlocco(Sessione& s, std::vector<uint8_t>& dati, size_t dimensione,
                  uint8_t qualificatore) {
    dati.clear();
    bool ok = s.seriale() ? s.scambia({codici::kProssimoBlocco}, dati, qualificatore)
              : s.modem() ? s.leggiMultiplo(dati, dimensione)
                          : s.riceviBlocco(dati, dimensione);
    // An answer of any other length fails even when the exchange succeeded, so callers can copy
    // exactly `dimensione` bytes.
    return ok && dati.size() == dimensione;
}

}  // namespace talven

/*
 * Reads and sets the panel clock and converts between OrarioCentrale, std::tm and the "hh:mm:ss
 * dd/mm/yy" text. Each session-level exchange sends a command carrying the user code, requires
 * Procedi as the first reply byte, and then exchanges one record. On any failure errore shows the
 * message and closes the link. The two outer overloads open a session, log in, run the exchange,
 * end the session and report success.
 */
#include "transfer/OrologioCentrale.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "link/MessaggiCollegamento.h"
#include "transfer/Apertura.h"
#include "transfer/MessaggiTrasferimento.h"

namespace talven {

namespace {

// Indexed by giornoSettimana, with 0 for Monday.
constexpr const char* kGiorni[] = {"lunedì",  "martedì", "mercoledì", "giovedì",
                                   "venerdì", "sabato",  "domenica"};

// The link is closed here, so callers only need to return.
void errore(Sessione& s, const std::string& testo,
            const char* titolo = kTitoloImpossibileProseguire) {
    s.canale().messaggio(titolo, msg::conNome(testo.c_str(), s.tipoCentrale()), Icona::Errore);
    s.chiudi();
}

}  // namespace

bool OrarioCentrale::valido() const {
    // Checks ranges only: the day may be 1..31 in any month, and anno is two digits.
    return ore <= 23 && minuti <= 59 && secondi <= 59 && giornoSettimana <= 6 && giorno >= 1 &&
           giorno <= 31 && mese >= 1 && mese <= 12 && anno <= 99 && oraLegale <= 1;
}

OrarioCentrale orarioDaTm(const std::tm& t) {
    OrarioCentrale o;
    o.ore = uint8_t(t.tm_hour);
    o.minuti = uint8_t(t.tm_min);
    o.secondi = uint8_t(std::min(t.tm_sec, 59));       // a leap second shows as :59
    // Sunday has tm_wday 0, giving (0 + 6) % 7 = 6, "domenica"; Monday 1 gives 0.
    o.giornoSettimana = uint8_t((t.tm_wday + 6) % 7);  // tm counts from Sunday
    o.giorno = uint8_t(t.tm_mday);
    o.mese = uint8_t(t.tm_mon + 1);
    o.anno = uint8_t((t.tm_year + 1900) % 100);
    // A negative tm_isdst (unknown) is treated as standard time.
    o.oraLegale = t.tm_isdst > 0 ? 1 : 0;
    return o;
}

std::optional<OrarioCentrale> orarioDaTesto(const std::string& testo, uint8_t giornoSettimana,
                                            bool oraLegale) {
    unsigned h, m, s, g, me, a;
    char resto;
    // The trailing %c makes any extra character produce 7 conversions, so exactly 6 means nothing
    // followed the year. A single-digit field is still accepted.
    if (std::sscanf(testo.c_str(), "%2u:%2u:%2u %2u/%2u/%2u%c", &h, &m, &s, &g, &me, &a, &resto) !=
        6)
        return std::nullopt;
    OrarioCentrale o{uint8_t(h), uint8_t(m),  uint8_t(s), giornoSettimana,
                     uint8_t(g), uint8_t(me), uint8_t(a), uint8_t(oraLegale ? 1 : 0)};
    // The giornoSettimana passed in is range-checked by valido as well.
    if (h > 99 || m > 99 || s > 99 || g > 99 || me > 99 || a > 99 || !o.valido())
        return std::nullopt;
    return o;
}

std::string testoOrario(const OrarioCentrale& o) {
    char b[64];
    std::snprintf(b, sizeof b, "%02u:%02u:%02u %02u/%02u/%02u", o.ore, o.minuti, o.secondi,
                  o.giorno, o.mese, o.anno);
    std::string t = b;
    t += ", ";
    // An out-of-range weekday prints "?" rather than indexing past kGiorni.
    t += o.giornoSettimana <= 6 ? kGiorni[o.giornoSettimana] : "?";
    t += o.oraLegale ? ", ora legale" : ", ora solare";
    return t;
}

std::optional<OrarioCentrale> leggiOrologio(Sessione& s) {
    std::vector<uint8_t> r;
    if (!s.scambia({s.codice(codici::kLeggiOrologio)}, r) || r.empty()) {
        errore(s, nessunaRisposta(s));
        return std::nullopt;
    }
    if (r[0] != codici::Procedi) {
        errore(s, msg::kLetturaOrologioNonPermessa);
        return std::nullopt;
    }
    // The second exchange fetches the record; a reply shorter than 8 bytes is reported as no
    // answer.
    if (!s.scambia({codici::kProssimoBlocco}, r) || r.size() < 8) {
        errore(s, nessunaRisposta(s));
        return std::nullopt;
    }
    return OrarioCentrale::daRecord(r.data());
}

bool programmaOrologio(Sessione& s, const OrarioCentrale& orario) {
    std::vector<uint8_t> r;
    if (!s.scambia({s.codice(codici::kScriviOrologio)}, r) || r.empty()) {
        errore(s, nessunaRisposta(s));
        return false;
    }
    if (r[0] != codici::Procedi) {
        errore(s, msg::kProgrammazioneOrologioNonPermessa);
        return false;
    }
    auto rec = orario.record();
    // Only the success of the exchange is checked; the bytes of the reply are not examined.
    if (!s.scambia(std::vector<uint8_t>(rec.begin(), rec.end()), r)) {
        errore(s, msg::conNome(msg::kNessunaRisposta, s.tipoCentrale()),
               msg::kTitoloErroreComunicazione);
        return false;
    }
    return true;
}

std::optional<OrarioCentrale> leggiOrologio(uint8_t tipoCentrale, const std::string& codiceUtente,
                                            UserChannel& canale, Impostazioni& imp,
                                            const OpzioniSessione& opzioni) {
    Sessione s(tipoCentrale, canale, imp, opzioni);
    if (s.login(codiceUtente) != EsitoLogin::Accettato) return std::nullopt;
    auto o = leggiOrologio(s);
    // errore has already closed the link, so endSession is skipped.
    if (!o) return std::nullopt;
    s.endSession();
    canale.messaggio(kTitoloComunicazioneOk,
                     msg::conNome(msg::kLetturaOrologioEseguita, tipoCentrale),
                     Icona::Informazione);
    return o;
}

bool programmaOrologio(uint8_t tipoCentrale, const std::string& codiceUtente,
                       const OrarioCentrale& orario, UserChannel& canale, Impostazioni& imp,
                       const OpzioniSessione& opzioni) {
    Sessione s(tipoCentrale, canale, imp, opzioni);
    if (s.login(codiceUtente) != EsitoLogin::Accettato) return false;
    if (!programmaOrologio(s, orario)) return false;
    // The success message is shown before endSession here, whereas the read shows it after.
    canale.messaggio(kTitoloComunicazioneOk, msg::conNome(msg::kOrologioInviato, tipoCentrale),
                     Icona::Informazione);
    s.endSession();
    return true;
}

}  // namespace talven

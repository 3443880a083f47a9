#pragma once
// The panel clock: reading it (request 21, then 7 for the 8-byte record) and setting it
// (request 20, then the record). Each call is a whole conversation: login, request, end.

#include <array>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "app/Impostazioni.h"
#include "common/UserChannel.h"
#include "link/Sessione.h"

namespace talven {

// The clock record as it travels: weekday 0 = Monday .. 6 = Sunday, month 1..12, year 0..99.
struct OrarioCentrale {
    uint8_t ore = 0;
    uint8_t minuti = 0;
    uint8_t secondi = 0;
    uint8_t giornoSettimana = 0;
    uint8_t giorno = 1;
    uint8_t mese = 1;
    uint8_t anno = 0;
    uint8_t oraLegale = 0;

    std::array<uint8_t, 8> record() const {
        return {ore, minuti, secondi, giornoSettimana, giorno, mese, anno, oraLegale};
    }
    static OrarioCentrale daRecord(const uint8_t* r) {
        return {r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]};
    }
    // Every field within the range of its control.
    bool valido() const;
    bool operator==(const OrarioCentrale&) const = default;
};

// The fields filled from a local time (the computer's clock).
OrarioCentrale orarioDaTm(const std::tm& t);
// Parses "HH:MM:SS DD/MM/YY"; weekday and daylight saving are given apart.
std::optional<OrarioCentrale> orarioDaTesto(const std::string& testo, uint8_t giornoSettimana,
                                            bool oraLegale);
// "HH:MM:SS DD/MM/YY, <weekday>, ora legale|ora solare".
std::string testoOrario(const OrarioCentrale& o);

// Logs in with `codiceUtente`, reads the clock and ends the conversation. Shows every message,
// the success one included; nothing on a code that does not encode (the dialog does nothing).
std::optional<OrarioCentrale> leggiOrologio(uint8_t tipoCentrale, const std::string& codiceUtente,
                                            UserChannel& canale, Impostazioni& imp = impostazioni(),
                                            const OpzioniSessione& opzioni = {});
bool programmaOrologio(uint8_t tipoCentrale, const std::string& codiceUtente,
                       const OrarioCentrale& orario, UserChannel& canale,
                       Impostazioni& imp = impostazioni(), const OpzioniSessione& opzioni = {});

// The two exchanges on a logged-in session (the conversation is left open).
std::optional<OrarioCentrale> leggiOrologio(Sessione& s);
bool programmaOrologio(Sessione& s, const OrarioCentrale& orario);

}  // namespace talven

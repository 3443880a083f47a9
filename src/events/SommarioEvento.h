#pragma once
// The one-line summary of an event record as the event list shows it: sequence number, a tab,
// date and time, and the Italian description of the code (never translated).

#include <cstdint>
#include <string>
#include <string_view>

#include "events/Evento.h"

namespace talven {

inline constexpr int kUltimoCodiceEvento = 165;
inline constexpr const char* kTestoAreaVuota = "Nessun evento valido in questa area di memoria";
inline constexpr const char* kTestoEventoNonDecodificabile =
    "Evento non decodificabile da questa versione di Talven";

// The description of a code in the form of the panel model (1 Vestra, otherwise Korval); codes
// outside 1..165 give the undecodable text.
const std::string& testoSommario(uint8_t codice, uint8_t tipoCentrale);

// Whether the list shows the record as an area without a valid event (code 0 or 255, or a first
// byte of 255).
bool areaVuotaNellaLista(const Evento& evento);

// Appends the summary line of record `indice` (0-based) to `out`.
void aggiungiSommario(std::string& out, const Evento& evento, int indice, uint8_t tipoCentrale);
std::string sommarioEvento(const Evento& evento, int indice, uint8_t tipoCentrale);

// The parts of a summary line, for a list that shows them in columns: the number, the date, the
// time and the text (an empty area has no date and time).
struct ColonneSommario {
    std::string_view numero, data, ora, testo;
};
ColonneSommario colonneSommario(std::string_view riga);

}  // namespace talven

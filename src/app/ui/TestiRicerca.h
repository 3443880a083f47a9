/*
 * The Italian captions of the search: the field's label and placeholder, the four column headers
 * in the list's column order, and the count lines with the instruction appended when something is
 * found.
 */
#pragma once
// Texts of "Cerca" on the main programming view, each defined once.

namespace talven::testi {

inline constexpr const char* kCerca = "Cerca:";
inline constexpr const char* kCercaSuggerimento = "Nome, numero, didascalia o valore";
inline constexpr const char* kColonnaSezione = "Sezione";
inline constexpr const char* kColonnaVoce = "Voce";
inline constexpr const char* kColonnaDidascalia = "Didascalia";
inline constexpr const char* kColonnaValore = "Valore";
inline constexpr const char* kNessunCampoTrovato = "Nessun campo trovato";
inline constexpr const char* kUnCampoTrovato = "1 campo trovato";
inline constexpr const char* kCampiTrovati = "%1 campi trovati";
// `%1` is the total number of matches, `%2` the number of rows listed.
inline constexpr const char* kPrimiCampiTrovati = "%1 campi trovati, elencati i primi %2";
inline constexpr const char* kIstruzioniRicerca =
    "Invio o doppio clic apre la programmazione, Esc chiude";

}  // namespace talven::testi

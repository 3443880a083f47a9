/*
 * Italian texts of the listings dialog, as UTF-8 C strings converted by CDialogStampe; the
 * filter's parenthesised pattern is also what the file dialog filters by.
 */
#pragma once
// The texts of the listings' dialog.

namespace talven::testi {

inline constexpr const char* kTitoloStampe = "Stampa programmazioni";
inline constexpr const char* kListato = "Stampa:";
inline constexpr const char* kStampa = "Stampa";
inline constexpr const char* kSalvaPdf = "Salva PDF...";
inline constexpr const char* kFiltroPdf = "Documenti PDF (*.pdf)";
inline constexpr const char* kStampaNonRiuscita = "Impossibile stampare la programmazione.";

}  // namespace talven::testi

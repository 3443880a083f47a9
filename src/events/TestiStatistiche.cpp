/*
 * Defines each kind of event and picks a text's language. The two-argument testoStatistiche
 * returns the Italian or English text of a pair, and the one-argument form passes it the interface
 * language from the settings.
 */
#include "events/TestiStatistiche.h"

#include "app/Impostazioni.h"
#include "text/Lingua.h"

namespace talven {

// Entries must stay in TipoEvento's order, because definizioneTipo and the per-kind count arrays
// are indexed by the enum's value.
const std::array<DefTipoEvento, kNumeroTipiEvento> kTipiEvento = {{
    {TipoEvento::Linee, "lines", {"Linee di ingresso", "Input lines"}},
    {TipoEvento::Volan, "volan", {"Canali radio VOLAN", "VOLAN radio channels"}},
    {TipoEvento::AlimentazioniCentrale,
     "panel-supplies",
     {"Alimentazioni centrale", "Panel supplies"}},
    {TipoEvento::AlimentazioniEspansioni,
     "expansion-supplies",
     {"Alimentazioni Ibo/Ibra", "Ibo/Ibra supplies"}},
    {TipoEvento::DigitazioniCodice, "user-codes", {"Digitazioni codice utente", "User codes"}},
    {TipoEvento::CodiciFalsi, "false-codes", {"Codici falsi", "False codes"}},
    {TipoEvento::VariazioniDaCodici, "code-changes", {"Variazioni da codici", "Changes by codes"}},
    {TipoEvento::VariazioniDaTimer, "timer-changes", {"Variazioni da timer", "Changes by timer"}},
    {TipoEvento::VariazioniDaInput,
     "input-changes",
     {"Variazioni da input esterno", "Changes by external input"}},
    {TipoEvento::VariazioniDaTelmod,
     "telmod-changes",
     {"Variazioni da Telmod", "Changes by Telmod"}},
    {TipoEvento::Guasti, "faults", {"Guasti e varie", "Faults and miscellaneous"}},
    {TipoEvento::VariazioniAutomatiche,
     "automatic-changes",
     {"Variazioni automatiche", "Automatic changes"}},
    {TipoEvento::Altri, "other", {"Altri eventi", "Other events"}},
}};

const DefTipoEvento& definizioneTipo(TipoEvento t) {
    return kTipiEvento[size_t(t)];
}

std::string testoStatistiche(const TestoDoppio& t, unsigned lingua) {
    if (lingua == Italiano) return t.italiano;
    if (lingua == Inglese) return t.inglese;
    // Any other language value gives the shared error string kErroreStringa.
    return kErroreStringa;
}

std::string testoStatistiche(const TestoDoppio& t) {
    return testoStatistiche(t, impostazioni().lingua);
}

}  // namespace talven

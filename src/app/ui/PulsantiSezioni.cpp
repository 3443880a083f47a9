/*
 * Maps the main view's buttons to the named sections their editors edit, in one constant table
 * read by linear scans. A button can own several rows, and its first row names what it edits. A
 * section name appears in one row only, so a section leads back to a single button, while a button
 * leads to its first section.
 */
#include "app/ui/PulsantiSezioni.h"

#include "app/ui/Registro.h"

namespace talven {

namespace {

// Row order matters. sezioneDelPulsante returns a button's first row, so the first row of each
// button must be the section its hint describes. The flag says whether a search result presses the
// button itself or opens the item's editor on its own.
constexpr PulsanteSezione kPulsantiSezioni[] = {
    {IdPulsante::Inputs, "inputs", false},
    {IdPulsante::CodiciUtente, "codes", false},
    {IdPulsante::Gruppi, "groups", false},
    {IdPulsante::GruppiAutomatici, "automatic-groups", false},
    {IdPulsante::TimerSistema, "timer-events", false},
    {IdPulsante::TimerSistema, "timer-variations", false},
    {IdPulsante::TimerSistema, "timer-warnings", false},
    {IdPulsante::TimerSistema, "timer-rearming", false},
    {IdPulsante::TimerUscite, "output-timer-events", false},
    {IdPulsante::TimerUscite, "output-timer-variations", false},
    {IdPulsante::OraLegale, "daylight-saving", true},
    {IdPulsante::Noctavia, "noctavia", true},
    {IdPulsante::Noctavia, "noctavia-outputs", false},
    {IdPulsante::Vespera, "twilight-lighting", true},
    {IdPulsante::AlbaTramonto, "sunrise-sunset", true},
    {IdPulsante::Outputs, "outputs", false},
    {IdPulsante::CheckBatterie, "battery-check", true},
    {IdPulsante::Alimentazioni, "power-supplies", true},
    {IdPulsante::StatoSistema, "status", true},
    {IdPulsante::Guasti, "faults", true},
    {IdPulsante::Fusibili, "fuses", true},
    {IdPulsante::Rs232, "serial-ports", true},
    {IdPulsante::Varie, "miscellaneous", true},
    {IdPulsante::RondaRapina, "patrol-robbery-codes", false},
    {IdPulsante::RondaRapina, "patrol-robbery-inputs", false},
    {IdPulsante::AttivazioniDirette, "direct-activations", true},
    {IdPulsante::ControlloAccessi, "access-control", true},
    {IdPulsante::FunzioniRadio, "radio", true},
    {IdPulsante::FunzioniRadio, "volan", false},
    {IdPulsante::Lan, "lan", true},
    {IdPulsante::AttivazioniManuali, "manual-activations", true},
    {IdPulsante::Magnolia, "magnolia", true},
    {IdPulsante::Irrigazione, "irrigation", true},
    {IdPulsante::Irrigazione, "irrigation-activations", false},
    {IdPulsante::Irrigazione, "irrigation-valves", false},
    {IdPulsante::ComandiSms, "sms-commands", true},
    {IdPulsante::Riscaldamento, "heating", true},
    {IdPulsante::Riscaldamento, "thermostat-programs", false},
    {IdPulsante::GestioneSirene, "siren-management", true},
    {IdPulsante::AccensioniVeloci, "fast-activations", true},
    {IdPulsante::VarieDomotica, "automation-misc", true},
    {IdPulsante::UomoPresente, "man-present", true},
    {IdPulsante::Automatismi, "blinds", true},
    {IdPulsante::Automatismi, "blind-down-timers", false},
    {IdPulsante::Automatismi, "blind-up-timers", false},
    {IdPulsante::SupervisioneRemota, "remote-supervision", true},
    {IdPulsante::GestioneKw, "power-control", true},
    {IdPulsante::InputsIbra, "expansion-inputs", false},
    {IdPulsante::OutputsIbra, "expansion-outputs", false},
    {IdPulsante::CheckBatterieIbra, "expansion-battery-check", true},
    {IdPulsante::AlimentazioniIbra, "expansion-power-supplies", true},
    {IdPulsante::FusibiliIbra, "expansion-fuses", true},
    {IdPulsante::AssenzaCentraleIbra, "expansion-panel-absence", true},
    {IdPulsante::AttivazioniDiretteIbra, "expansion-direct-activations", true},
    {IdPulsante::VarieIbra, "expansion-miscellaneous", true},
    {IdPulsante::FunzioniRadioIbo, "expansion-radio", true},
    {IdPulsante::OutputsUtra, "output-expansion-outputs", false},
    {IdPulsante::AssenzaCentraleUtra, "output-expansion-panel-absence", true},
    {IdPulsante::DisplayKpd, "terminal-display", true},
    {IdPulsante::TastieraKpd, "terminal-keypad", true},
    {IdPulsante::OutputsKpd, "terminal-outputs", true},
    {IdPulsante::VarieKpd, "terminal-options", true},
    {IdPulsante::Orizzonte, "orizzonte", true},
    {IdPulsante::OnoffKpd, "terminal-system-state", true},
    {IdPulsante::KpdOut, "terminal-matched-outputs", true},
    {IdPulsante::TerminaliDisabilitati, "terminals-under-code", true},
    {IdPulsante::LyraeParziale, "minilector-lyra", true},
    {IdPulsante::Telmod, "telmod", true},
    {IdPulsante::Telmod, "telmod-numbers", false},
    {IdPulsante::Comunicatore, "communicator", true},
    {IdPulsante::Sirena, "sirens", true},
    {IdPulsante::Arc, "arc", true},
    // The view's own dialogs: "Nome sistema", "Periferiche", "Codice file".
    {1341, "system-name", true},
    {1342, "peripherals", true},
    {1343, "file-code", true},
};

}  // namespace

// The span views a static constant array, so it stays valid for the whole run.
std::span<const PulsanteSezione> pulsantiSezioni() {
    return kPulsantiSezioni;
}

// The comparison builds a string_view from each row's C string and compares text, not pointers.
// Because section names are unique, the first match is the only one.
const PulsanteSezione* pulsanteDellaSezione(std::string_view sezione) {
    for (const PulsanteSezione& p : kPulsantiSezioni)
        if (sezione == p.sezione) return &p;
    return nullptr;
}

// Example: Automatismi (1100) has three rows and returns "blinds". An id with no row, such as
// 1344, returns nullptr.
const char* sezioneDelPulsante(int pulsante) {
    for (const PulsanteSezione& p : kPulsantiSezioni)
        if (p.pulsante == pulsante) return p.sezione;
    return nullptr;
}

}  // namespace talven

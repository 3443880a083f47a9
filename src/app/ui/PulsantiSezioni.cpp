#include "app/ui/PulsantiSezioni.h"

#include "app/ui/Registro.h"

namespace talven {

namespace {

using namespace IdPulsante;

constexpr PulsanteSezione kPulsantiSezioni[] = {
    {Inputs, "inputs", false},
    {CodiciUtente, "codes", false},
    {Gruppi, "groups", false},
    {GruppiAutomatici, "automatic-groups", false},
    {TimerSistema, "timer-events", false},
    {TimerSistema, "timer-variations", false},
    {TimerSistema, "timer-warnings", false},
    {TimerSistema, "timer-rearming", false},
    {TimerUscite, "output-timer-events", false},
    {TimerUscite, "output-timer-variations", false},
    {OraLegale, "daylight-saving", true},
    {Noctavia, "noctavia", true},
    {Noctavia, "noctavia-outputs", false},
    {Vespera, "twilight-lighting", true},
    {AlbaTramonto, "sunrise-sunset", true},
    {Outputs, "outputs", false},
    {CheckBatterie, "battery-check", true},
    {Alimentazioni, "power-supplies", true},
    {StatoSistema, "status", true},
    {Guasti, "faults", true},
    {Fusibili, "fuses", true},
    {Rs232, "serial-ports", true},
    {Varie, "miscellaneous", true},
    {RondaRapina, "patrol-robbery-codes", false},
    {RondaRapina, "patrol-robbery-inputs", false},
    {AttivazioniDirette, "direct-activations", true},
    {ControlloAccessi, "access-control", true},
    {FunzioniRadio, "radio", true},
    {FunzioniRadio, "volan", false},
    {Lan, "lan", true},
    {AttivazioniManuali, "manual-activations", true},
    {Magnolia, "magnolia", true},
    {Irrigazione, "irrigation", true},
    {Irrigazione, "irrigation-activations", false},
    {Irrigazione, "irrigation-valves", false},
    {ComandiSms, "sms-commands", true},
    {Riscaldamento, "heating", true},
    {Riscaldamento, "thermostat-programs", false},
    {GestioneSirene, "siren-management", true},
    {AccensioniVeloci, "fast-activations", true},
    {VarieDomotica, "automation-misc", true},
    {UomoPresente, "man-present", true},
    {Automatismi, "blinds", true},
    {Automatismi, "blind-down-timers", false},
    {Automatismi, "blind-up-timers", false},
    {SupervisioneRemota, "remote-supervision", true},
    {GestioneKw, "power-control", true},
    {InputsIbra, "expansion-inputs", false},
    {OutputsIbra, "expansion-outputs", false},
    {CheckBatterieIbra, "expansion-battery-check", true},
    {AlimentazioniIbra, "expansion-power-supplies", true},
    {FusibiliIbra, "expansion-fuses", true},
    {AssenzaCentraleIbra, "expansion-panel-absence", true},
    {AttivazioniDiretteIbra, "expansion-direct-activations", true},
    {VarieIbra, "expansion-miscellaneous", true},
    {FunzioniRadioIbo, "expansion-radio", true},
    {OutputsUtra, "output-expansion-outputs", false},
    {AssenzaCentraleUtra, "output-expansion-panel-absence", true},
    {DisplayKpd, "terminal-display", true},
    {TastieraKpd, "terminal-keypad", true},
    {OutputsKpd, "terminal-outputs", true},
    {VarieKpd, "terminal-options", true},
    {Orizzonte, "orizzonte", true},
    {OnoffKpd, "terminal-system-state", true},
    {KpdOut, "terminal-matched-outputs", true},
    {TerminaliDisabilitati, "terminals-under-code", true},
    {LyraeParziale, "minilector-lyra", true},
    {Telmod, "telmod", true},
    {Telmod, "telmod-numbers", false},
    {Comunicatore, "communicator", true},
    {Sirena, "sirens", true},
    {Arc, "arc", true},
    // The view's own dialogs: "Nome sistema", "Periferiche", "Codice file".
    {1341, "system-name", true},
    {1342, "peripherals", true},
    {1343, "file-code", true},
};

}  // namespace

std::span<const PulsanteSezione> pulsantiSezioni() {
    return kPulsantiSezioni;
}

const PulsanteSezione* pulsanteDellaSezione(std::string_view sezione) {
    for (const PulsanteSezione& p : kPulsantiSezioni)
        if (sezione == p.sezione) return &p;
    return nullptr;
}

const char* sezioneDelPulsante(int pulsante) {
    for (const PulsanteSezione& p : kPulsantiSezioni)
        if (p.pulsante == pulsante) return p.sezione;
    return nullptr;
}

}  // namespace talven

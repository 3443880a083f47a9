/*
 * Installs the security section's reference choosers and binds the main view's buttons to their
 * dialogs. registraEditoriSicurezza first installs the input, output, telmod and value choosers,
 * then the button editors, then hands the remaining groups to their own registration functions.
 * Every button opens its dialog modally on the request's document and window. Numbered buttons
 * also pass the request's number, which is the expansion or peripheral the main view accepted.
 */
#include "editors/security/ui/RegistraEditoriSicurezza.h"

#include "app/ui/Registro.h"
#include "editors/security/ui/CDialogAbbinamentoInput.h"
#include "editors/security/ui/DialoghiAttivazioni.h"
#include "editors/security/ui/DialoghiCodici.h"
#include "editors/security/ui/DialoghiComunicatore.h"
#include "editors/security/ui/DialoghiControlloAccessi.h"
#include "editors/security/ui/DialoghiEffemeridi.h"
#include "editors/security/ui/DialoghiGruppi.h"
#include "editors/security/ui/DialoghiImpostazioni.h"
#include "editors/security/ui/DialoghiLinee.h"
#include "editors/security/ui/DialoghiNoctavia.h"
#include "editors/security/ui/DialoghiOraLegale.h"
#include "editors/security/ui/DialoghiRadio.h"
#include "editors/security/ui/DialoghiRondaRapina.h"
#include "editors/security/ui/DialoghiSceltaOutput.h"
#include "editors/security/ui/DialoghiScelteValori.h"
#include "editors/security/ui/DialoghiSirene.h"
#include "editors/security/ui/DialoghiStatoSistema.h"
#include "editors/security/ui/DialoghiTelmod.h"
#include "editors/security/ui/DialoghiTempoTelmod.h"
#include "editors/security/ui/DialoghiTerminali.h"
#include "editors/security/ui/DialoghiTimer.h"
#include "editors/security/ui/DialoghiUscite.h"
#include "editors/ui/AperturaDialoghi.h"

namespace talven::editors {

// The reference choosers, for every editor's "Cambia" and for the events window.
void registraSceltaRiferimenti() {
    // Builds the output chooser for either variant: `panel` is captured by value, so each
    // registered chooser keeps its own flag.
    auto output = [](bool panel) {
        return [panel](QWidget* g, const RichiestaScelta& r) -> std::optional<uint32_t> {
            // The request's mask and value are narrowed to 16 bits before they reach the chooser.
            SceltaOutput s(panel, uint16_t(r.maschera), uint16_t(r.valore));
            // A zero or negative expansion count in the request leaves the chooser's own default
            // in place.
            if (r.espansioni > 0) s.espansioni = r.espansioni;
            // Cancelling the dialog yields nullopt, so the caller keeps its current reference; OK
            // returns the chosen reference.
            if (!mostraSceltaOutput(g, s)) return std::nullopt;
            return s.riferimento();
        };
    };
    registraScelta("output", output(false));
    // "outputPanel" differs from "output" only in the panel flag passed to SceltaOutput.
    registraScelta("outputPanel", output(true));
    // The input chooser follows the same steps as the output one, with no panel flag.
    registraScelta("input", [](QWidget* g, const RichiestaScelta& r) -> std::optional<uint32_t> {
        SceltaInput s(uint16_t(r.maschera), uint16_t(r.valore));
        if (r.espansioni > 0) s.espansioni = r.espansioni;
        if (!mostraSceltaInput(g, s)) return std::nullopt;
        return s.riferimento();
    });
}

void registraEditoriSicurezza() {
    registraSceltaRiferimenti();
    registraSceltaTelmod();
    registraScelteValori();
    // Opens modally and returns when the dialog closes; the document and parent window come from
    // the request.
    registraEditore(IdPulsante::Inputs, [](const RichiestaEditore& r) {
        DialogRiassuntoLineeKV dlg(r.documento, r.finestra);
        dlg.exec();
    });
    registraEditore(IdPulsante::InputsIbra, [](const RichiestaEditore& r) {
        // `r.numero` is the input expansion the main view accepted.
        CDialogRiassuntoLineeIbra dlg(r.documento, r.numero, r.finestra);
        dlg.exec();
    });
    // These buttons carry no number, so their dialogs are built from the document and the window
    // alone.
    registraDialogoPulsante<CDialogRiassuntoTimer>(IdPulsante::TimerSistema);
    registraDialogoPulsante<CDialogRiassuntoTimerOut>(IdPulsante::TimerUscite);
    registraDialogoPulsante<CDialogOraLegale>(IdPulsante::OraLegale);
    registraDialogoPulsante<CDialogVespera>(IdPulsante::Vespera);
    registraDialogoPulsante<CDialogEffemeridi>(IdPulsante::AlbaTramonto);
    registraDialogoPulsante<CDialogNoctavia>(IdPulsante::Noctavia);
    registraDialogoPulsante<CDialogRiassuntoOutputsKV>(IdPulsante::Outputs);
    registraDialogoPulsante<CDialogCheckBatterieKV>(IdPulsante::CheckBatterie);
    registraDialogoPulsante<CDialogAlimentazioniKV>(IdPulsante::Alimentazioni);
    registraDialogoPulsante<CDialogGuasti>(IdPulsante::Guasti);
    registraDialogoPulsante<CDialogFusibili>(IdPulsante::Fusibili);
    registraDialogoPulsante<CDialogVarieKV>(IdPulsante::Varie);
    registraDialogoPulsante<CDialogGestioneSirene>(IdPulsante::GestioneSirene);
    // From here on, the request's number goes to the dialog as its expansion or peripheral.
    registraDialogoPulsanteNumero<CDialogRiassuntoOutputsIbra>(IdPulsante::OutputsIbra);
    registraDialogoPulsanteNumero<CDialogCheckBatterieIbra>(IdPulsante::CheckBatterieIbra);
    registraDialogoPulsanteNumero<CDialogAlimentazioniIbra>(IdPulsante::AlimentazioniIbra);
    registraDialogoPulsanteNumero<CDialogFusibiliIbra>(IdPulsante::FusibiliIbra);
    registraDialogoPulsanteNumero<CDialogAssenzaCentraleIbra>(IdPulsante::AssenzaCentraleIbra);
    registraDialogoPulsanteNumero<CDialogVarieIbra>(IdPulsante::VarieIbra);
    registraDialogoPulsanteNumero<CDialogRiassuntoOutputsUtra>(IdPulsante::OutputsUtra);
    registraDialogoPulsanteNumero<CDialogAssenzaCentraleUtra>(IdPulsante::AssenzaCentraleUtra);
    registraDialogoPulsanteNumero<CDialogSirena>(IdPulsante::Sirena);
    // The remaining groups register their own buttons.
    registraEditoriAttivazioni();
    registraEditoriControlloAccessi();
    registraEditoriTerminali();
    registraEditoriStatoSistema();
    registraEditoriRadio();
    registraEditoriTelmod();
    registraEditoriComunicatore();
    // These summaries are opened through explicit lambdas that do the same as
    // registraDialogoPulsante.
    registraEditore(IdPulsante::CodiciUtente, [](const RichiestaEditore& r) {
        CDialogRiassuntoCodici dlg(r.documento, r.finestra);
        dlg.exec();
    });
    registraEditore(IdPulsante::Gruppi, [](const RichiestaEditore& r) {
        CDialogRiassuntoGruppi dlg(r.documento, r.finestra);
        dlg.exec();
    });
    registraEditore(IdPulsante::GruppiAutomatici, [](const RichiestaEditore& r) {
        CDialogRiassuntoGruppiAutomatici dlg(r.documento, r.finestra);
        dlg.exec();
    });
    registraEditore(IdPulsante::RondaRapina, [](const RichiestaEditore& r) {
        CDialogRondaRapina dlg(r.documento, r.finestra);
        dlg.exec();
    });
}

}  // namespace talven::editors

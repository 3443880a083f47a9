#include "editors/security/ui/RegistraEditoriSicurezza.h"

#include "app/ui/Registro.h"
#include "editors/security/ui/CDialogAbbinamentoInput.h"
#include "editors/security/ui/DialoghiAttivazioni.h"
#include "editors/security/ui/DialoghiCodici.h"
#include "editors/security/ui/DialoghiControlloAccessi.h"
#include "editors/security/ui/DialoghiGruppi.h"
#include "editors/security/ui/DialoghiImpostazioni.h"
#include "editors/security/ui/DialoghiLinee.h"
#include "editors/security/ui/DialoghiNoctavia.h"
#include "editors/security/ui/DialoghiRadio.h"
#include "editors/security/ui/DialoghiRondaRapina.h"
#include "editors/security/ui/DialoghiSceltaOutput.h"
#include "editors/security/ui/DialoghiScelteValori.h"
#include "editors/security/ui/DialoghiSirene.h"
#include "editors/security/ui/DialoghiStatoSistema.h"
#include "editors/security/ui/DialoghiTerminali.h"
#include "editors/security/ui/DialoghiUscite.h"

namespace talven::editors {

namespace {

// The dialog `D` on a main-view button: on the document, or on the peripheral whose number the
// view accepted.
template <typename D>
void suPulsante(int id) {
    registraEditore(id, [](const RichiestaEditore& r) {
        D dlg(r.documento, r.finestra);
        dlg.exec();
    });
}
template <typename D>
void suPulsantePeriferica(int id) {
    registraEditore(id, [](const RichiestaEditore& r) {
        D dlg(r.documento, r.numero, r.finestra);
        dlg.exec();
    });
}

}  // namespace

// The reference choosers, for every editor's "Cambia" and for the events window.
void registraSceltaRiferimenti() {
    auto output = [](bool panel) {
        return [panel](QWidget* g, const RichiestaScelta& r) -> std::optional<uint32_t> {
            SceltaOutput s(panel, uint16_t(r.maschera), uint16_t(r.valore));
            if (r.espansioni > 0) s.espansioni = r.espansioni;
            if (!mostraSceltaOutput(g, s)) return std::nullopt;
            return s.riferimento();
        };
    };
    registraScelta("output", output(false));
    registraScelta("outputPanel", output(true));
    registraScelta("input", [](QWidget* g, const RichiestaScelta& r) -> std::optional<uint32_t> {
        SceltaInput s(uint16_t(r.maschera), uint16_t(r.valore));
        if (r.espansioni > 0) s.espansioni = r.espansioni;
        if (!mostraSceltaInput(g, s)) return std::nullopt;
        return s.riferimento();
    });
}

void registraEditoriSicurezza() {
    registraSceltaRiferimenti();
    registraScelteValori();
    registraEditore(IdPulsante::Inputs, [](const RichiestaEditore& r) {
        DialogRiassuntoLineeKV dlg(r.documento, r.finestra);
        dlg.exec();
    });
    registraEditore(IdPulsante::InputsIbra, [](const RichiestaEditore& r) {
        CDialogRiassuntoLineeIbra dlg(r.documento, r.numero, r.finestra);
        dlg.exec();
    });
    suPulsante<CDialogNoctavia>(IdPulsante::Noctavia);
    suPulsante<CDialogRiassuntoOutputsKV>(IdPulsante::Outputs);
    suPulsante<CDialogCheckBatterieKV>(IdPulsante::CheckBatterie);
    suPulsante<CDialogAlimentazioniKV>(IdPulsante::Alimentazioni);
    suPulsante<CDialogGuasti>(IdPulsante::Guasti);
    suPulsante<CDialogFusibili>(IdPulsante::Fusibili);
    suPulsante<CDialogVarieKV>(IdPulsante::Varie);
    suPulsante<CDialogGestioneSirene>(IdPulsante::GestioneSirene);
    suPulsantePeriferica<CDialogRiassuntoOutputsIbra>(IdPulsante::OutputsIbra);
    suPulsantePeriferica<CDialogCheckBatterieIbra>(IdPulsante::CheckBatterieIbra);
    suPulsantePeriferica<CDialogAlimentazioniIbra>(IdPulsante::AlimentazioniIbra);
    suPulsantePeriferica<CDialogFusibiliIbra>(IdPulsante::FusibiliIbra);
    suPulsantePeriferica<CDialogAssenzaCentraleIbra>(IdPulsante::AssenzaCentraleIbra);
    suPulsantePeriferica<CDialogVarieIbra>(IdPulsante::VarieIbra);
    suPulsantePeriferica<CDialogRiassuntoOutputsUtra>(IdPulsante::OutputsUtra);
    suPulsantePeriferica<CDialogAssenzaCentraleUtra>(IdPulsante::AssenzaCentraleUtra);
    suPulsantePeriferica<CDialogSirena>(IdPulsante::Sirena);
    registraEditoriAttivazioni();
    registraEditoriControlloAccessi();
    registraEditoriTerminali();
    registraEditoriStatoSistema();
    registraEditoriRadio();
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

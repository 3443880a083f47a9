/*
 * Binds each home-automation button of the main view to its dialog. Most buttons use the generic
 * button registration; VarieDomotica is registered with a handler that runs its dialog modally
 * over the request's document and window. Orizzonte uses the numbered variant because its dialog
 * also takes a terminal number.
 */
#include "editors/automation/ui/RegistraEditoriDomotica.h"

#include "app/ui/Registro.h"
#include "editors/automation/ui/CDialogVarieDomotica.h"
#include "editors/automation/ui/DialoghiDomotica.h"
#include "editors/automation/ui/DialoghiRiscaldamento.h"
#include "editors/automation/ui/DialoghiTapparelle.h"
#include "editors/ui/AperturaDialoghi.h"

namespace talven::editors {

void registraEditoriDomotica() {
    registraDialogoPulsante<CDialogIrrigazione>(IdPulsante::Irrigazione);
    registraDialogoPulsante<CDialogRiscaldamento>(IdPulsante::Riscaldamento);
    // Registered next to the heating dialog, which opens each thermostat's program by name.
    registraDialoghiRiscaldamento();
    registraDialogoPulsante<CDialogTendeTapparelle>(IdPulsante::Automatismi);
    registraDialogoPulsante<CDialogControlloPotenza>(IdPulsante::GestioneKw);
    registraEditore(IdPulsante::VarieDomotica, [](const RichiestaEditore& r) {
        CDialogVarieDomotica dlg(r.documento, r.finestra);
        dlg.exec();
    });
    registraDialogoPulsante<CDialogUomoPresente>(IdPulsante::UomoPresente);
    registraDialogoPulsanteNumero<CDialogOrizzonte>(IdPulsante::Orizzonte);
}

}  // namespace talven::editors

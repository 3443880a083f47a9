#include "editors/automation/ui/RegistraEditoriDomotica.h"

#include "app/ui/Registro.h"
#include "editors/automation/ui/CDialogVarieDomotica.h"
#include "editors/automation/ui/DialoghiDomotica.h"
#include "editors/automation/ui/DialoghiTapparelle.h"
#include "editors/ui/AperturaDialoghi.h"

namespace talven::editors {

void registraEditoriDomotica() {
    registraDialogoPulsante<CDialogTendeTapparelle>(IdPulsante::Automatismi);
    registraEditore(IdPulsante::VarieDomotica, [](const RichiestaEditore& r) {
        CDialogVarieDomotica dlg(r.documento, r.finestra);
        dlg.exec();
    });
    registraDialogoPulsante<CDialogUomoPresente>(IdPulsante::UomoPresente);
    registraDialogoPulsanteNumero<CDialogOrizzonte>(IdPulsante::Orizzonte);
}

}  // namespace talven::editors

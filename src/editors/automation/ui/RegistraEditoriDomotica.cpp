#include "editors/automation/ui/RegistraEditoriDomotica.h"

#include "editors/automation/ui/DialoghiDomotica.h"
#include "editors/ui/AperturaDialoghi.h"

namespace talven::editors {

void registraEditoriDomotica() {
    registraDialogoPulsante<CDialogUomoPresente>(IdPulsante::UomoPresente);
    registraDialogoPulsanteNumero<CDialogOrizzonte>(IdPulsante::Orizzonte);
}

}  // namespace talven::editors

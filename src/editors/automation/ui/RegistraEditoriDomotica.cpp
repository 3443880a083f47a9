#include "editors/automation/ui/RegistraEditoriDomotica.h"

#include "app/ui/Registro.h"
#include "editors/automation/ui/CDialogVarieDomotica.h"

namespace talven::editors {

void registraEditoriDomotica() {
    registraEditore(IdPulsante::VarieDomotica, [](const RichiestaEditore& r) {
        CDialogVarieDomotica dlg(r.documento, r.finestra);
        dlg.exec();
    });
}

}  // namespace talven::editors

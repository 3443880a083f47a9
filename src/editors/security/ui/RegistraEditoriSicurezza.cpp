#include "editors/security/ui/RegistraEditoriSicurezza.h"

#include "app/ui/Registro.h"
#include "editors/security/ui/CDialogAbbinamentoInput.h"
#include "editors/security/ui/DialoghiLinee.h"
#include "editors/security/ui/DialoghiSceltaOutput.h"

namespace talven::editors {

void registraEditoriSicurezza() {
    impostaSceltaOutput(mostraSceltaOutput);
    impostaSceltaInput(mostraSceltaInput);
    registraEditore(IdPulsante::Inputs, [](const RichiestaEditore& r) {
        DialogRiassuntoLineeKV dlg(r.documento, r.finestra);
        dlg.exec();
    });
    registraEditore(IdPulsante::InputsIbra, [](const RichiestaEditore& r) {
        CDialogRiassuntoLineeIbra dlg(r.documento, r.numero, r.finestra);
        dlg.exec();
    });
}

}  // namespace talven::editors

/*
 * Builds the two Telmod dialogs, each over a model opened with segnaDocumento(d), and registers
 * only CDialogTelmod with a main-view button.
 */
#include "editors/security/ui/DialoghiTelmod.h"

#include "app/ui/DocumentoKv.h"
#include "app/ui/Registro.h"
#include "editors/ui/AperturaDialoghi.h"

namespace talven::editors {

CDialogTelmod::CDialogTelmod(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriTelmod(d.modello(), segnaDocumento(d)), genitore) {}

// numero is passed unchanged to apriNumeroTelmod.
CDialogNumeroTelmod::CDialogNumeroTelmod(DocumentoKv& d, int numero, QWidget* genitore)
    : DialogoEditore(apriNumeroTelmod(d.modello(), numero, segnaDocumento(d)), genitore) {}

void registraEditoriTelmod() {
    registraEditore(IdPulsante::Telmod, [](const RichiestaEditore& r) {
        CDialogTelmod dlg(r.documento, r.finestra);
        dlg.exec();
    });
}

}  // namespace talven::editors

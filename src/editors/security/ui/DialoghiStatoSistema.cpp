/*
 * Builds three editor dialogs over their models and registers each with its main-view button. The
 * Rs232 and Magnolia models are given modificaDi(d); the Stato sistema model gets only the model,
 * so nothing here gives it a way to mark the document.
 */
#include "editors/security/ui/DialoghiStatoSistema.h"

#include "app/ui/DocumentoKv.h"
#include "app/ui/Registro.h"
#include "editors/ui/ModificaDocumento.h"

namespace talven::editors {

CDialogStatoSistema::CDialogStatoSistema(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriStatoSistema(d.modello()), genitore) {}

CDialogRS232::CDialogRS232(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriRs232(d.modello(), modificaDi(d)), genitore) {}

CDialogMagnolia::CDialogMagnolia(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriMagnolia(d.modello(), modificaDi(d)), genitore) {}

// Each lambda builds its dialog on the stack, parented to the request's window, runs it modally
// and destroys it on return; the result of exec() is not used.
void registraEditoriStatoSistema() {
    registraEditore(IdPulsante::StatoSistema, [](const RichiestaEditore& r) {
        CDialogStatoSistema dlg(r.documento, r.finestra);
        dlg.exec();
    });
    registraEditore(IdPulsante::Rs232, [](const RichiestaEditore& r) {
        CDialogRS232 dlg(r.documento, r.finestra);
        dlg.exec();
    });
    registraEditore(IdPulsante::Magnolia, [](const RichiestaEditore& r) {
        CDialogMagnolia dlg(r.documento, r.finestra);
        dlg.exec();
    });
}

}  // namespace talven::editors

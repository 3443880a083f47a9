/*
 * Builds the three network dialogs and registers how each one opens. The LAN and
 * remote-supervision dialogs open from main-view buttons. They build their model over the
 * document's model and the change marker that `modificaDi` gives. The GPRS dialog is registered by
 * the name "gprs" and opens from another editor, so its model is built from that editor's
 * document. Each dialog runs modally with `exec`.
 */
#include "editors/network/ui/DialoghiRete.h"

#include "app/ui/DocumentoKv.h"
#include "app/ui/Registro.h"
#include "editors/ui/Controlli.h"
#include "editors/ui/ModificaDocumento.h"

namespace talven::editors {

CDialogLan::CDialogLan(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriLan(d.modello(), modificaDi(d)), genitore) {}

CDialogGprs::CDialogGprs(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriGprs(d.modello(), modificaDi(d)), genitore) {}

// Takes a model that is already built, as the "gprs" registration below passes in.
CDialogGprs::CDialogGprs(std::unique_ptr<ModelloEditore> modello, QWidget* genitore)
    : DialogoEditore(std::move(modello), genitore) {}

CDialogSupervisioneRemota::CDialogSupervisioneRemota(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriSupervisioneRemota(d.modello(), modificaDi(d)), genitore) {}

void registraEditoriRete() {
    registraEditore(IdPulsante::Lan, [](const RichiestaEditore& r) {
        CDialogLan dlg(r.documento, r.finestra);
        dlg.exec();
    });
    registraEditore(IdPulsante::SupervisioneRemota, [](const RichiestaEditore& r) {
        CDialogSupervisioneRemota dlg(r.documento, r.finestra);
        dlg.exec();
    });
    registraDialogo("gprs", [](QWidget* genitore, ModelloEditore& editore) {
        // The GPRS model opens on the document behind the calling editor's image and reuses that
        // editor's change function, so its edits mark what the parent marks.
        CDialogGprs dlg(apriGprs(*editore.immagine().documento(), editore.funzioneModifica()),
                        genitore);
        dlg.exec();
    });
}

}  // namespace talven::editors

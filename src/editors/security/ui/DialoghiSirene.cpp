#include "editors/security/ui/DialoghiSirene.h"

#include "editors/ui/ModificaDocumento.h"

namespace talven::editors {

CDialogSirena::CDialogSirena(DocumentoKv& d, int sirena, QWidget* genitore)
    : DialogoEditore(apriSirena(d.modello(), sirena, modificaDi(d)), genitore) {
    // The siren editor has always marked its document on opening, whatever the outcome.
    d.segnaModificato();
}

CDialogGestioneSirene::CDialogGestioneSirene(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriGestioneSirene(d.modello(), modificaDi(d)), genitore) {}

}  // namespace talven::editors

/*
 * Builds the daylight-saving dialog over the model from apriOraLegale, with the document's change
 * callback.
 */
#include "editors/security/ui/DialoghiOraLegale.h"

#include "editors/ui/ModificaDocumento.h"

namespace talven::editors {

CDialogOraLegale::CDialogOraLegale(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriOraLegale(d.modello(), modificaDi(d)), genitore) {}

}  // namespace talven::editors

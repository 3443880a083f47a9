/*
 * Builds the Noctavia dialog over the model that apriNoctavia opens, with the document's change
 * callback.
 */
#include "editors/security/ui/DialoghiNoctavia.h"

#include "editors/ui/ModificaDocumento.h"

namespace talven::editors {

CDialogNoctavia::CDialogNoctavia(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriNoctavia(d.modello(), modificaDi(d)), genitore) {}

}  // namespace talven::editors

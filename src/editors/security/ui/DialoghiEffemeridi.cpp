/*
 * Builds the Effemeridi and Vespera editor dialogs over the document's model, each given
 * modificaDi(d) as its link back to the document.
 */
#include "editors/security/ui/DialoghiEffemeridi.h"

#include "editors/ui/ModificaDocumento.h"

namespace talven::editors {

CDialogEffemeridi::CDialogEffemeridi(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriEffemeridi(d.modello(), modificaDi(d)), genitore) {}

CDialogVespera::CDialogVespera(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriVespera(d.modello(), modificaDi(d)), genitore) {}

}  // namespace talven::editors

/*
 * Builds the generic dialog over the automation-misc model, with the document's modify function.
 */
#include "editors/automation/ui/CDialogVarieDomotica.h"

#include "editors/ui/ModificaDocumento.h"

namespace talven::editors {

CDialogVarieDomotica::CDialogVarieDomotica(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriVarieDomotica(d.modello(), modificaDi(d)), genitore) {}

}  // namespace talven::editors

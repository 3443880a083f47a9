/*
 * Builds the shutters dialog over its model, with the document's modify function.
 */
#include "editors/automation/ui/DialoghiTapparelle.h"

#include "editors/ui/ModificaDocumento.h"

namespace talven::editors {

CDialogTendeTapparelle::CDialogTendeTapparelle(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriTapparelle(d.modello(), modificaDi(d)), genitore) {}

}  // namespace talven::editors

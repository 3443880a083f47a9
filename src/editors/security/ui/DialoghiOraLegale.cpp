#include "editors/security/ui/DialoghiOraLegale.h"

#include "editors/ui/SegnaModificato.h"

namespace talven::editors {

CDialogOraLegale::CDialogOraLegale(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriOraLegale(d.modello(), segnaModificatoDi(d)), genitore) {}

}  // namespace talven::editors

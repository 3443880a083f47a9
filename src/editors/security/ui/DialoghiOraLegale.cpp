#include "editors/security/ui/DialoghiOraLegale.h"

#include "editors/ui/AperturaDialoghi.h"

namespace talven::editors {

CDialogOraLegale::CDialogOraLegale(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriOraLegale(d.modello(), segnaDocumento(d)), genitore) {}

}  // namespace talven::editors

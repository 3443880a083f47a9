#include "editors/security/ui/DialoghiNoctavia.h"

#include "editors/ui/AperturaDialoghi.h"

namespace talven::editors {

CDialogNoctavia::CDialogNoctavia(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriNoctavia(d.modello(), segnaDocumento(d)), genitore) {}

}  // namespace talven::editors

#include "editors/automation/ui/CDialogVarieDomotica.h"

#include "editors/ui/AperturaDialoghi.h"

namespace talven::editors {

CDialogVarieDomotica::CDialogVarieDomotica(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriVarieDomotica(d.modello(), segnaDocumento(d)), genitore) {}

}  // namespace talven::editors

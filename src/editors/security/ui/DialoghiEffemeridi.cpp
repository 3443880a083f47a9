#include "editors/security/ui/DialoghiEffemeridi.h"

#include "editors/ui/AperturaDialoghi.h"

namespace talven::editors {

CDialogEffemeridi::CDialogEffemeridi(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriEffemeridi(d.modello(), segnaDocumento(d)), genitore) {}

CDialogVespera::CDialogVespera(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriVespera(d.modello(), segnaDocumento(d)), genitore) {}

}  // namespace talven::editors

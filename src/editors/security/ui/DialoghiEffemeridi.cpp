#include "editors/security/ui/DialoghiEffemeridi.h"

#include "editors/ui/SegnaModificato.h"

namespace talven::editors {

CDialogEffemeridi::CDialogEffemeridi(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriEffemeridi(d.modello(), segnaModificatoDi(d)), genitore) {}

CDialogVespera::CDialogVespera(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriVespera(d.modello(), segnaModificatoDi(d)), genitore) {}

}  // namespace talven::editors

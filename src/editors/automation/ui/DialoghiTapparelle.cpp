#include "editors/automation/ui/DialoghiTapparelle.h"

#include "editors/ui/SegnaModificato.h"

namespace talven::editors {

CDialogTendeTapparelle::CDialogTendeTapparelle(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriTapparelle(d.modello(), segnaModificatoDi(d)), genitore) {}

}  // namespace talven::editors

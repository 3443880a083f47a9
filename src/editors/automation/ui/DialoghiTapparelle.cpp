#include "editors/automation/ui/DialoghiTapparelle.h"

#include "editors/ui/AperturaDialoghi.h"

namespace talven::editors {

CDialogTendeTapparelle::CDialogTendeTapparelle(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriTapparelle(d.modello(), segnaDocumento(d)), genitore) {}

}  // namespace talven::editors

#pragma once
// The network siren dialogs: `CDialogSirena` on the siren chosen in the main view, which marks
// the document modified as soon as it opens, and `CDialogGestioneSirene`.

#include "editors/security/Sirene.h"
#include "editors/ui/DialogoEditore.h"

namespace talven {
class DocumentoKv;
}

namespace talven::editors {

class CDialogSirena : public DialogoEditore {
    Q_OBJECT
  public:
    CDialogSirena(DocumentoKv& documento, int sirena, QWidget* genitore = nullptr);
};

class CDialogGestioneSirene : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogGestioneSirene(DocumentoKv& documento, QWidget* genitore = nullptr);
};

}  // namespace talven::editors

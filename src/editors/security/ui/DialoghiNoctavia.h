#pragma once
// The Noctavia dialog `CDialogNoctavia`: its list of pairs opens the pair editor ("Output
// NOCTAVIA") on the dialog's copy; the image changes with OK only.

#include "editors/security/Noctavia.h"
#include "editors/ui/DialogoEditore.h"

namespace talven {
class DocumentoKv;
}

namespace talven::editors {

class CDialogNoctavia : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogNoctavia(DocumentoKv& documento, QWidget* genitore = nullptr);
};

}  // namespace talven::editors

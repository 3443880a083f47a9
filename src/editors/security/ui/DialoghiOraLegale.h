#pragma once
// "Impostazione ora legale" (`CDialogOraLegale`), the pattern's generic dialog over its model.

#include "editors/security/OraLegale.h"
#include "editors/ui/DialogoEditore.h"

namespace talven {
class DocumentoKv;
}

namespace talven::editors {

class CDialogOraLegale : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogOraLegale(DocumentoKv& documento, QWidget* genitore = nullptr);
};

}  // namespace talven::editors

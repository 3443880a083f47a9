#pragma once
// The user code dialogs: the summary `CDialogRiassuntoCodici` and the editor `CDialogCodice`,
// the pattern's generic dialogs over their models.

#include <memory>

#include "editors/security/Codici.h"
#include "editors/ui/CanaleFinestra.h"
#include "editors/ui/DialogoEditore.h"
#include "editors/ui/DialogoRiassunto.h"

namespace talven {
class DocumentoKv;
}

namespace talven::editors {

class CDialogCodice : public DialogoEditore {
    Q_OBJECT
  public:
    CDialogCodice(DocumentoKv& documento, int numero, QWidget* genitore = nullptr);
};

class CDialogRiassuntoCodici : public DialogoRiassunto {
    Q_OBJECT
  public:
    CDialogRiassuntoCodici(DocumentoKv& documento, QWidget* genitore = nullptr);

  private:
    CDialogRiassuntoCodici(DocumentoKv& documento, QWidget* genitore,
                           std::unique_ptr<CanaleFinestra>&& canale);
};

}  // namespace talven::editors

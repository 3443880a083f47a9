#pragma once
// The patrol and robbery dialogs: the summary `CDialogRondaRapina` with its two lists and the
// editors `CDialogRondaDaCodice` and `CDialogRondaDaInput`, the pattern's generic dialogs over
// their models.

#include <memory>

#include "editors/security/RondaRapina.h"
#include "editors/ui/CanaleFinestra.h"
#include "editors/ui/DialogoEditore.h"
#include "editors/ui/DialogoRiassunto.h"

namespace talven {
class DocumentoKv;
}

namespace talven::editors {

// Trigger `k` (1..32).
class CDialogRondaDaCodice : public DialogoEditore {
    Q_OBJECT
  public:
    CDialogRondaDaCodice(DocumentoKv& documento, int k, QWidget* genitore = nullptr);
};

class CDialogRondaDaInput : public DialogoEditore {
    Q_OBJECT
  public:
    CDialogRondaDaInput(DocumentoKv& documento, int k, QWidget* genitore = nullptr);
};

// List 0: "Azionamento da codice"; list 1: "Azionamento da input".
class CDialogRondaRapina : public DialogoRiassunto {
    Q_OBJECT
  public:
    CDialogRondaRapina(DocumentoKv& documento, QWidget* genitore = nullptr);

  private:
    CDialogRondaRapina(DocumentoKv& documento, QWidget* genitore,
                       std::unique_ptr<CanaleFinestra>&& canale);
};

}  // namespace talven::editors

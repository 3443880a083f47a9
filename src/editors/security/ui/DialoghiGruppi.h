#pragma once
// The group dialogs: `CDialogRiassuntoGruppi` and `CDialogGruppo`, and the automatic groups'
// `CDialogRiassuntoGruppiAutomatici` and `CDialogGruppiAutomatici`, the pattern's generic dialogs
// over their models.

#include <memory>

#include "editors/security/Gruppi.h"
#include "editors/ui/CanaleFinestra.h"
#include "editors/ui/DialogoEditore.h"
#include "editors/ui/DialogoRiassunto.h"

namespace talven {
class DocumentoKv;
}

namespace talven::editors {

// Group record `k` (0-based).
class CDialogGruppo : public DialogoEditore {
    Q_OBJECT
  public:
    CDialogGruppo(DocumentoKv& documento, int k, QWidget* genitore = nullptr);
};

class CDialogRiassuntoGruppi : public DialogoRiassunto {
    Q_OBJECT
  public:
    CDialogRiassuntoGruppi(DocumentoKv& documento, QWidget* genitore = nullptr);

  private:
    CDialogRiassuntoGruppi(DocumentoKv& documento, QWidget* genitore,
                           std::unique_ptr<CanaleFinestra>&& canale);
};

// Setting `n` (1..8).
class CDialogGruppiAutomatici : public DialogoEditore {
    Q_OBJECT
  public:
    CDialogGruppiAutomatici(DocumentoKv& documento, int n, QWidget* genitore = nullptr);
};

class CDialogRiassuntoGruppiAutomatici : public DialogoRiassunto {
    Q_OBJECT
  public:
    CDialogRiassuntoGruppiAutomatici(DocumentoKv& documento, QWidget* genitore = nullptr);

  private:
    CDialogRiassuntoGruppiAutomatici(DocumentoKv& documento, QWidget* genitore,
                                     std::unique_ptr<CanaleFinestra>&& canale);
};

}  // namespace talven::editors

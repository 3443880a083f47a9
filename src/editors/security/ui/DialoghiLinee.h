#pragma once
// The input dialogs: the summaries `DialogRiassuntoLineeKV` (main board) and
// `CDialogRiassuntoLineeIbra` (the expansion chosen in the main view), and the editors
// `CDialogLineaKV` and `CDialogLineaIbra`, each the pattern's generic dialog over its model.

#include <memory>

#include "editors/security/ModelliLinee.h"
#include "editors/ui/CanaleFinestra.h"
#include "editors/ui/DialogoEditore.h"
#include "editors/ui/DialogoRiassunto.h"

namespace talven {
class DocumentoKv;
}

namespace talven::editors {

class CDialogLineaKV : public DialogoEditore {
    Q_OBJECT
  public:
    CDialogLineaKV(DocumentoKv& documento, int input, QWidget* genitore = nullptr);
};

class CDialogLineaIbra : public DialogoEditore {
    Q_OBJECT
  public:
    CDialogLineaIbra(DocumentoKv& documento, int espansione, int input,
                     QWidget* genitore = nullptr);
};

class DialogRiassuntoLineeKV : public DialogoRiassunto {
    Q_OBJECT
  public:
    DialogRiassuntoLineeKV(DocumentoKv& documento, QWidget* genitore = nullptr);

  private:
    DialogRiassuntoLineeKV(DocumentoKv& documento, QWidget* genitore,
                           std::unique_ptr<CanaleFinestra>&& canale);
};

class CDialogRiassuntoLineeIbra : public DialogoRiassunto {
    Q_OBJECT
  public:
    CDialogRiassuntoLineeIbra(DocumentoKv& documento, int espansione, QWidget* genitore = nullptr);

  private:
    CDialogRiassuntoLineeIbra(DocumentoKv& documento, int espansione, QWidget* genitore,
                              std::unique_ptr<CanaleFinestra>&& canale);
};

}  // namespace talven::editors

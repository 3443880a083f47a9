#pragma once
// The activation dialogs, each the pattern's generic dialog over its model: manual activations
// (`CDialogAttivazioniManuali`), fast activations per terminal (`CDialogAttivazioniVeloci`) and
// the direct activations of the main board (`CDialogAttivazioniDiretteKv`) and of the input
// expansion chosen in the main view (`CDialogAttivazioniDiretteIbra`, read-only).

#include "editors/ui/DialogoEditore.h"

namespace talven {
class DocumentoKv;
}

namespace talven::editors {

class CDialogAttivazioniManuali : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogAttivazioniManuali(DocumentoKv& documento, QWidget* genitore = nullptr);
};

class CDialogAttivazioniVeloci : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogAttivazioniVeloci(DocumentoKv& documento, QWidget* genitore = nullptr);
};

class CDialogAttivazioniDiretteKv : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogAttivazioniDiretteKv(DocumentoKv& documento, QWidget* genitore = nullptr);
};

class CDialogAttivazioniDiretteIbra : public DialogoEditore {
    Q_OBJECT
  public:
    CDialogAttivazioniDiretteIbra(DocumentoKv& documento, int espansione,
                                  QWidget* genitore = nullptr);
};

// "Attivazioni manuali", "Accensioni veloci" and both "Attivazioni dirette" of the main view.
void registraEditoriAttivazioni();

}  // namespace talven::editors

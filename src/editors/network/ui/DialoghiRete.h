#pragma once
// The panel network settings dialogs, each the pattern's generic dialog over its model:
// "Impostazioni di rete" (`CDialogLan`), "Connessione GPRS" (`CDialogGprs`, opened from the
// communicator editor) and "Supervisione remota" (`CDialogSupervisioneRemota`).

#include "editors/network/Rete.h"
#include "editors/ui/DialogoEditore.h"

namespace talven {
class DocumentoKv;
}

namespace talven::editors {

class CDialogLan : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogLan(DocumentoKv& documento, QWidget* genitore = nullptr);
};

class CDialogGprs : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogGprs(DocumentoKv& documento, QWidget* genitore = nullptr);
    CDialogGprs(std::unique_ptr<ModelloEditore> modello, QWidget* genitore = nullptr);
};

class CDialogSupervisioneRemota : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogSupervisioneRemota(DocumentoKv& documento, QWidget* genitore = nullptr);
};

// The main view's "Lan" and "Supervisione remota" buttons, and the dialog "gprs" that the
// communicator editor's "Connessione GPRS" opens.
void registraEditoriRete();

}  // namespace talven::editors

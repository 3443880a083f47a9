#pragma once
// "Stato sistema" (`CDialogStatoSistema`, a view with a close button), the Vestra serial ports
// (`CDialogRS232`) and the Magnolia settings (`CDialogMagnolia`), each the pattern's generic
// dialog over its model.

#include "editors/security/StatoSistema.h"
#include "editors/ui/DialogoEditore.h"

namespace talven {
class DocumentoKv;
}

namespace talven::editors {

class CDialogStatoSistema : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogStatoSistema(DocumentoKv& documento, QWidget* genitore = nullptr);
};

class CDialogRS232 : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogRS232(DocumentoKv& documento, QWidget* genitore = nullptr);
};

class CDialogMagnolia : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogMagnolia(DocumentoKv& documento, QWidget* genitore = nullptr);
};

// The main view's "Stato sistema", "RS232" and "Magnolia".
void registraEditoriStatoSistema();

}  // namespace talven::editors

#pragma once
// The Telmod dialogs, each the pattern's generic dialog over its model: `CDialogTelmod`
// ("Programmazione TELMOD", the Telmod box's "Programmazione" of a Vestra) and
// `CDialogNumeroTelmod` ("Caratteristiche utenza telefonica", one of its ten numbers).

#include "editors/security/Telmod.h"
#include "editors/ui/DialogoEditore.h"

namespace talven {
class DocumentoKv;
}

namespace talven::editors {

class CDialogTelmod : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogTelmod(DocumentoKv& documento, QWidget* genitore = nullptr);
};

class CDialogNumeroTelmod : public DialogoEditore {
    Q_OBJECT
  public:
    // `numero` is 1..10.
    CDialogNumeroTelmod(DocumentoKv& documento, int numero, QWidget* genitore = nullptr);
};

// The main view's Telmod "Programmazione".
void registraEditoriTelmod();

}  // namespace talven::editors

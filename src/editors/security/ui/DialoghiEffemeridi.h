#pragma once
// "Alba e Tramonto" (`CDialogEffemeridi`) and "Funzione Vespera" (`CDialogVespera`), the
// pattern's generic dialog over their models.

#include "editors/security/Effemeridi.h"
#include "editors/ui/DialogoEditore.h"

namespace talven {
class DocumentoKv;
}

namespace talven::editors {

class CDialogEffemeridi : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogEffemeridi(DocumentoKv& documento, QWidget* genitore = nullptr);
};

class CDialogVespera : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogVespera(DocumentoKv& documento, QWidget* genitore = nullptr);
};

}  // namespace talven::editors

#pragma once
// "Programmazioni domotiche varie" (`CDialogVarieDomotica`), the pattern's generic dialog over
// its model.

#include "editors/automation/VarieDomotica.h"
#include "editors/ui/DialogoEditore.h"

namespace talven {
class DocumentoKv;
}

namespace talven::editors {

class CDialogVarieDomotica : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogVarieDomotica(DocumentoKv& documento, QWidget* genitore = nullptr);
};

}  // namespace talven::editors

#pragma once
// "Controllo Tende Tapparelle Automatismi" (`CDialogTendeTapparelle`), the pattern's generic
// dialog over its model: a page per zone, whose weekly times open "Timer settimanale".

#include "editors/automation/Tapparelle.h"
#include "editors/ui/DialogoEditore.h"

namespace talven {
class DocumentoKv;
}

namespace talven::editors {

class CDialogTendeTapparelle : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogTendeTapparelle(DocumentoKv& documento, QWidget* genitore = nullptr);
};

}  // namespace talven::editors

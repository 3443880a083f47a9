#pragma once
// The home-automation dialogs of this library, each the pattern's generic dialog over its model:
// man-present operation of a Vestra panel (`CDialogUomoPresente`, OK only, every change written
// as it is made) and the Orizzonte settings of the terminal chosen in the main view
// (`CDialogOrizzonte`).

#include "editors/ui/DialogoEditore.h"

namespace talven {
class DocumentoKv;
}

namespace talven::editors {

class CDialogUomoPresente : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogUomoPresente(DocumentoKv& documento, QWidget* genitore = nullptr);
};

class CDialogOrizzonte : public DialogoEditore {
    Q_OBJECT
  public:
    CDialogOrizzonte(DocumentoKv& documento, int terminale, QWidget* genitore = nullptr);
};

}  // namespace talven::editors

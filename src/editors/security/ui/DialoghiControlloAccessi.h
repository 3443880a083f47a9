#pragma once
// The access-control dialogs, each the pattern's generic dialog over its model:
// "Funzioni di controllo accessi" (`CDialogControlloAccessi`) and the Minilector and Lyra
// readers' properties (`CDialogLyraeParziale`, Korval).

#include "editors/ui/DialogoEditore.h"

namespace talven {
class DocumentoKv;
}

namespace talven::editors {

class CDialogControlloAccessi : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogControlloAccessi(DocumentoKv& documento, QWidget* genitore = nullptr);
};

class CDialogLyraeParziale : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogLyraeParziale(DocumentoKv& documento, QWidget* genitore = nullptr);
};

// "Controllo accessi" and "Minilector - Lyra" of the main view.
void registraEditoriControlloAccessi();

}  // namespace talven::editors

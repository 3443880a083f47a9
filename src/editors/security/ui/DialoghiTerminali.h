#pragma once
// The terminal dialogs, each the pattern's generic dialog over its model: the four editors of
// the terminal chosen in the main view (`CDialogDisplayKpd`, `CDialogTastieraKpd`,
// `CDialogOutputsKpd`, `CDialogVarieKpd`) and the "Gestione terminali" editors
// (`CDialogOnoffKPD`, `CDialogKpdOut`, `CDialogTerminaliDisabilitati`).

#include "editors/ui/DialogoEditore.h"

namespace talven {
class DocumentoKv;
}

namespace talven::editors {

class CDialogDisplayKpd : public DialogoEditore {
    Q_OBJECT
  public:
    CDialogDisplayKpd(DocumentoKv& documento, int terminale, QWidget* genitore = nullptr);
};

class CDialogTastieraKpd : public DialogoEditore {
    Q_OBJECT
  public:
    CDialogTastieraKpd(DocumentoKv& documento, int terminale, QWidget* genitore = nullptr);
};

class CDialogOutputsKpd : public DialogoEditore {
    Q_OBJECT
  public:
    CDialogOutputsKpd(DocumentoKv& documento, int terminale, QWidget* genitore = nullptr);
};

class CDialogVarieKpd : public DialogoEditore {
    Q_OBJECT
  public:
    CDialogVarieKpd(DocumentoKv& documento, int terminale, QWidget* genitore = nullptr);
};

class CDialogOnoffKPD : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogOnoffKPD(DocumentoKv& documento, QWidget* genitore = nullptr);
};

class CDialogKpdOut : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogKpdOut(DocumentoKv& documento, QWidget* genitore = nullptr);
};

class CDialogTerminaliDisabilitati : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogTerminaliDisabilitati(DocumentoKv& documento, QWidget* genitore = nullptr);
};

// The main view's terminal box ("Display", "Tastiera", "Outputs", "Varie") and the
// "Gestione terminali" buttons.
void registraEditoriTerminali();

}  // namespace talven::editors

/*
 * Declares one subclass of the generic editor dialog per settings page. Each adds only a
 * constructor, so all behaviour comes from the model that constructor opens. Main-board classes
 * take the document alone, while the Ibra and Utra classes also take the expansion number.
 */
#pragma once
// The small dialogs of the panel's power, fault and miscellaneous settings, each the pattern's
// generic dialog over its model: those of the main board and those of the input or output
// expansion chosen in the main view.

#include "editors/ui/DialogoEditore.h"

namespace talven {
// A forward declaration is enough here, since the constructors take the document only by
// reference.
class DocumentoKv;
}

namespace talven::editors {

class CDialogAlimentazioniKV : public DialogoEditore {
    Q_OBJECT
  public:
    // Explicit because its only required argument is the document, so a DocumentoKv can never turn
    // into a dialog by implicit conversion.
    explicit CDialogAlimentazioniKV(DocumentoKv& documento, QWidget* genitore = nullptr);
};

class CDialogAlimentazioniIbra : public DialogoEditore {
    Q_OBJECT
  public:
    // The expansion number is required and has no default, so a caller must always say which
    // expansion the dialog edits.
    CDialogAlimentazioniIbra(DocumentoKv& documento, int espansione, QWidget* genitore = nullptr);
};

class CDialogCheckBatterieKV : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogCheckBatterieKV(DocumentoKv& documento, QWidget* genitore = nullptr);
};

class CDialogCheckBatterieIbra : public DialogoEditore {
    Q_OBJECT
  public:
    CDialogCheckBatterieIbra(DocumentoKv& documento, int espansione, QWidget* genitore = nullptr);
};

class CDialogFusibili : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogFusibili(DocumentoKv& documento, QWidget* genitore = nullptr);
};

class CDialogFusibiliIbra : public DialogoEditore {
    Q_OBJECT
  public:
    CDialogFusibiliIbra(DocumentoKv& documento, int espansione, QWidget* genitore = nullptr);
};

class CDialogGuasti : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogGuasti(DocumentoKv& documento, QWidget* genitore = nullptr);
};

class CDialogAssenzaCentraleIbra : public DialogoEditore {
    Q_OBJECT
  public:
    CDialogAssenzaCentraleIbra(DocumentoKv& documento, int espansione, QWidget* genitore = nullptr);
};

class CDialogAssenzaCentraleUtra : public DialogoEditore {
    Q_OBJECT
  public:
    CDialogAssenzaCentraleUtra(DocumentoKv& documento, int espansione, QWidget* genitore = nullptr);
};

class CDialogVarieIbra : public DialogoEditore {
    Q_OBJECT
  public:
    CDialogVarieIbra(DocumentoKv& documento, int espansione, QWidget* genitore = nullptr);
};

class CDialogVarieKV : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogVarieKV(DocumentoKv& documento, QWidget* genitore = nullptr);
};

}  // namespace talven::editors

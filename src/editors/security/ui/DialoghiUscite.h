/*
 * Declares the output editors and output summaries, all constructed over the open document as a
 * reference. Each editor picks its output by index, and the two expansion editors first pick the
 * expansion by number. Each summary also has a private constructor that takes a CanaleFinestra by
 * rvalue unique_ptr, so ownership of the window channel passes to it at construction.
 */
#pragma once
// The output dialogs: the summaries `CDialogRiassuntoOutputsKV` (main board),
// `CDialogRiassuntoOutputsIbra` (the input expansion chosen in the main view) and
// `CDialogRiassuntoOutputsUtra` (the output expansion chosen there), and the editors
// `CDialogOutputKV`, `CDialogOutputIbra` and `CDialogOutputUtra`, each the pattern's generic
// dialog over its model.

#include "editors/security/ModelliUscite.h"
#include "editors/ui/CanaleFinestra.h"
#include "editors/ui/DialogoEditore.h"
#include "editors/ui/DialogoRiassunto.h"

namespace talven {
// A forward declaration is enough because every constructor here takes the document only by
// reference.
class DocumentoKv;
}

namespace talven::editors {

class CDialogOutputKV : public DialogoEditore {
    Q_OBJECT
  public:
    // `uscita` selects the main board's output that the editor opens on.
    CDialogOutputKV(DocumentoKv& documento, int uscita, QWidget* genitore = nullptr);
};

class CDialogOutputIbra : public DialogoEditore {
    Q_OBJECT
  public:
    // `espansione` selects the input expansion and `uscita` selects the output on it.
    CDialogOutputIbra(DocumentoKv& documento, int espansione, int uscita,
                      QWidget* genitore = nullptr);
};

class CDialogOutputUtra : public DialogoEditore {
    Q_OBJECT
  public:
    // `espansione` selects the output expansion and `uscita` selects the output on it.
    CDialogOutputUtra(DocumentoKv& documento, int espansione, int uscita,
                      QWidget* genitore = nullptr);
};

class CDialogRiassuntoOutputsKV : public DialogoRiassunto {
    Q_OBJECT
  public:
    explicit CDialogRiassuntoOutputsKV(DocumentoKv& documento, QWidget* genitore = nullptr);

  private:
    // This overload receives the channel through which the summary's model shows messages and asks
    // questions.
    CDialogRiassuntoOutputsKV(DocumentoKv& documento, QWidget* genitore,
                              std::unique_ptr<CanaleFinestra>&& canale);
};

class CDialogRiassuntoOutputsIbra : public DialogoRiassunto {
    Q_OBJECT
  public:
    CDialogRiassuntoOutputsIbra(DocumentoKv& documento, int espansione,
                                QWidget* genitore = nullptr);

  private:
    CDialogRiassuntoOutputsIbra(DocumentoKv& documento, int espansione, QWidget* genitore,
                                std::unique_ptr<CanaleFinestra>&& canale);
};

class CDialogRiassuntoOutputsUtra : public DialogoRiassunto {
    Q_OBJECT
  public:
    CDialogRiassuntoOutputsUtra(DocumentoKv& documento, int espansione,
                                QWidget* genitore = nullptr);

  private:
    CDialogRiassuntoOutputsUtra(DocumentoKv& documento, int espansione, QWidget* genitore,
                                std::unique_ptr<CanaleFinestra>&& canale);
};

}  // namespace talven::editors

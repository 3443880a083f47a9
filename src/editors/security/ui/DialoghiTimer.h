#pragma once
// The timer dialogs: the summaries `CDialogRiassuntoTimer` (system timer: events and variations,
// with "Varie Timer") and `CDialogRiassuntoTimerOut` (output timer), the miscellaneous timer
// dialog `CDialogVarieTimer` (advance warnings and re-arming of the groups), and the editor of
// each table's item, each the pattern's generic dialog over its model.

#include <memory>

#include "editors/security/Timer.h"
#include "editors/ui/CanaleFinestra.h"
#include "editors/ui/DialogoEditore.h"
#include "editors/ui/DialogoRiassunto.h"

namespace talven {
class DocumentoKv;
}

namespace talven::editors {

// Editors of item `numero` (1-based) of their table.
class CDialogEventoTimer : public DialogoEditore {
    Q_OBJECT
  public:
    CDialogEventoTimer(DocumentoKv& documento, int numero, QWidget* genitore = nullptr);
};

class CDialogVariazioneTimer : public DialogoEditore {
    Q_OBJECT
  public:
    CDialogVariazioneTimer(DocumentoKv& documento, int numero, QWidget* genitore = nullptr);
};

// The time as its own box "Su orario" ("Ore", "Minuti"), then (Korval) "Usa Effemeridi o
// crepuscolare" and the sunrise/sunset box it enables in place of the time; the day heads the box
// "Azione" with the output and what is done to it.
class CDialogEventoTimerOut : public DialogoEditore {
    Q_OBJECT
  public:
    CDialogEventoTimerOut(DocumentoKv& documento, int numero, QWidget* genitore = nullptr);

  private:
    void disponiOrario();
};

class CDialogVariazioneTimerOut : public DialogoEditore {
    Q_OBJECT
  public:
    CDialogVariazioneTimerOut(DocumentoKv& documento, int numero, QWidget* genitore = nullptr);
};

class CDialogAnticipoTimer : public DialogoEditore {
    Q_OBJECT
  public:
    CDialogAnticipoTimer(DocumentoKv& documento, int gruppo, QWidget* genitore = nullptr);
};

class CDialogRiattivazioneTimer : public DialogoEditore {
    Q_OBJECT
  public:
    CDialogRiattivazioneTimer(DocumentoKv& documento, int gruppo, QWidget* genitore = nullptr);
};

// A summary of two timer tables, one list each; a row opens its table's editor.
class CDialogRiassuntoTimer : public DialogoRiassunto {
    Q_OBJECT
  public:
    explicit CDialogRiassuntoTimer(DocumentoKv& documento, QWidget* genitore = nullptr);

  private:
    CDialogRiassuntoTimer(DocumentoKv& documento, QWidget* genitore,
                          std::unique_ptr<CanaleFinestra>&& canale);
};

class CDialogRiassuntoTimerOut : public DialogoRiassunto {
    Q_OBJECT
  public:
    explicit CDialogRiassuntoTimerOut(DocumentoKv& documento, QWidget* genitore = nullptr);

  private:
    CDialogRiassuntoTimerOut(DocumentoKv& documento, QWidget* genitore,
                             std::unique_ptr<CanaleFinestra>&& canale);
};

class CDialogVarieTimer : public DialogoRiassunto {
    Q_OBJECT
  public:
    explicit CDialogVarieTimer(DocumentoKv& documento, QWidget* genitore = nullptr);

  private:
    CDialogVarieTimer(DocumentoKv& documento, QWidget* genitore,
                      std::unique_ptr<CanaleFinestra>&& canale);
};

}  // namespace talven::editors

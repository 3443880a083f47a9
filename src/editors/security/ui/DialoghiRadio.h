#pragma once
// The radio dialogs of a Korval panel, each the pattern's generic dialog over its model:
// "Funzioni Radio Korval" (`CDialogRadio`), the radio functions of one Ibo expansion
// (`CDialogRadioIbo`), the Volan channel summary (`CDialogRiassuntoCanali`, opened from the
// first) and editor (`CDialogCanaleVolan`), and the Arc module editor (`CDialogArc`).

#include <functional>
#include <memory>

#include "editors/security/CanaliVolan.h"
#include "editors/security/ModuliArc.h"
#include "editors/security/Radio.h"
#include "editors/ui/CanaleFinestra.h"
#include "editors/ui/DialogoEditore.h"
#include "editors/ui/DialogoRiassunto.h"

namespace talven {
class DocumentoKv;
class DocumentoTalven;
}  // namespace talven

namespace talven::editors {

class CDialogRadio : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogRadio(DocumentoKv& documento, QWidget* genitore = nullptr);
};

class CDialogRadioIbo : public DialogoEditore {
    Q_OBJECT
  public:
    CDialogRadioIbo(DocumentoKv& documento, int espansione, QWidget* genitore = nullptr);
};

class CDialogCanaleVolan : public DialogoEditore {
    Q_OBJECT
  public:
    CDialogCanaleVolan(DocumentoTalven& documento, int canale, std::function<void()> segna,
                       QWidget* genitore = nullptr);
};

// Its changes are the document's at once, whatever the dialog that opened it does after.
class CDialogRiassuntoCanali : public DialogoRiassunto {
    Q_OBJECT
  public:
    CDialogRiassuntoCanali(DocumentoTalven& documento, std::function<void()> segna,
                           QWidget* genitore = nullptr);

  private:
    CDialogRiassuntoCanali(DocumentoTalven& documento, std::function<void()> segna,
                           QWidget* genitore, std::unique_ptr<CanaleFinestra>&& canale);
};

class CDialogArc : public DialogoEditore {
    Q_OBJECT
  public:
    CDialogArc(DocumentoKv& documento, int modulo, QWidget* genitore = nullptr);
};

// The main view's "Funzioni Radio" buttons and the Arc box's "Programmazione", and the channel
// summary behind "Canali Volan".
void registraEditoriRadio();

}  // namespace talven::editors

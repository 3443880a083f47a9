#pragma once
// The two choosers of the Telmod's event transmission time, each the pattern's generic dialog
// over its model: `CDialogPeriodoTelmod` (daily and weekly) and `CDialogRitardoTelmod` (timed).
// registraSceltaTelmod() registers them as the choosers "periodoTelmod" and "ritardoTelmod".

#include <cstdint>

#include "editors/security/TempoTelmod.h"
#include "editors/ui/DialogoEditore.h"

namespace talven::editors {

class CDialogPeriodoTelmod : public DialogoEditore {
    Q_OBJECT
  public:
    // `tempo`: the u16 as stored, its mode bit saying daily or weekly.
    explicit CDialogPeriodoTelmod(uint16_t tempo, QWidget* genitore = nullptr);
    // After OK: the same mode bits with the chosen time.
    uint16_t tempo();
};

class CDialogRitardoTelmod : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogRitardoTelmod(uint16_t minuti, QWidget* genitore = nullptr);
    // After OK: the delay in minutes.
    uint16_t minuti();
};

void registraSceltaTelmod();

}  // namespace talven::editors

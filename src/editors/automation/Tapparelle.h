#pragma once
// Blinds, shutters and similar automations (Korval, `CDialogTendeTapparelle`): four zones, each
// moving down or up on the occasions ticked (system activation and switch-off, dusk, dawn,
// wind, rain) and at up to seven weekly times each way, the anemometer and rain-gauge inputs
// and the function's options. Each weekly time is edited with the weekly timer dialog.

#include <functional>
#include <memory>
#include <vector>

#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/Sezione.h"
#include "editors/pattern/TimerSettimanale.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

inline constexpr Didascalia kTitoloTapparelle{"Controllo Tende Tapparelle Automatismi", 0};
inline constexpr int kNumeroZoneTapparelle = 4;
inline constexpr int kNumeroTimerTapparelle = 7;

// Which weekly times of a zone: "Discese su timer" or "Salite su timer".
enum class Direzione { Discesa, Salita };

// The whole dialog; a zone's fields end with its number ("nome1", "discesaVento2").
DefEditore definizioneTapparelle();
// The weekly times of zone `zona` (0..3) in one direction.
DefTimerSettimanali timerTapparelle(int zona, Direzione d);

std::unique_ptr<ModelloEditore> apriTapparelle(DocumentoTalven& doc,
                                               std::function<void()> segnaModificato);

// "blinds" (the dialog), "blind-down-timers" and "blind-up-timers" (zone/entry: one weekly
// time each), Korval only.
void aggiungiSezioniTapparelle(std::vector<Sezione>& sezioni);

}  // namespace talven::editors

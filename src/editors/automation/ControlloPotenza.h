#pragma once
// Power control of the 230 V mains (Korval, `CDialogControlloPotenza`, "Controllo potenza
// 230Vca"): above the allowed power for longer than the delay the panel switches off up to eight
// loads, signals on two alarm outputs and on the chosen Prisma terminals, and with "Autoriarmo"
// switches the loads back on as their powers allow. OK and Annulla: nothing is written on Annulla,
// not even the terminals chosen meanwhile.

#include <functional>
#include <memory>
#include <vector>

#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/Sezione.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

inline constexpr Didascalia kTitoloControlloPotenza{"Controllo potenza 230Vca", 0};
inline constexpr int kNumeroCarichi = 8;

// A load's fields end with its number ("uscitaCarico3", "nomeCarico3", "potenzaCarico3").
DefEditore definizioneControlloPotenza();
std::unique_ptr<ModelloEditore> apriControlloPotenza(DocumentoTalven& doc,
                                                     std::function<void()> segnaModificato);

// "power-control", Korval only.
void aggiungiSezioniControlloPotenza(std::vector<Sezione>& sezioni);

}  // namespace talven::editors

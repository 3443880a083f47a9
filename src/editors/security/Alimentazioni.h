#pragma once
// How the panel and its input expansions watch their power: the supply and battery voltages with
// their reading delays and outputs (`CDialogAlimentazioniKV`, `CDialogAlimentazioniIbra`) and the
// periodic battery check (`CDialogCheckBatterieKV`, `CDialogCheckBatterieIbra`).

#include <functional>
#include <memory>
#include <vector>

#include "editors/pattern/Sezione.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

inline constexpr const char* kTitoloAlimentazioniKV = "Controllo alimentazioni Korval / Vestra";
inline constexpr const char* kTitoloAlimentazioniIbra = "Controllo alimentazioni Ibo / Ibra";
inline constexpr const char* kTitoloCheckBatterieKV = "Check batterie Korval / Vestra";
inline constexpr const char* kTitoloCheckBatterieIbra = "Check batterie Ibo / Ibra";

// `espansione`: 0 for the main board, else the input expansion's number (shown in the editor).
DefEditore definizioneAlimentazioni(const Pannello& p, int espansione);
DefEditore definizioneCheckBatterie(const Pannello& p, int espansione);

std::unique_ptr<ModelloEditore> apriAlimentazioni(DocumentoTalven& doc, int espansione,
                                                  std::function<void()> segnaModificato);
std::unique_ptr<ModelloEditore> apriCheckBatterie(DocumentoTalven& doc, int espansione,
                                                  std::function<void()> segnaModificato);

// "battery-check" and "power-supplies"; "expansion-battery-check" and
// "expansion-power-supplies" (by input expansion).
void aggiungiSezioniAlimentazioni(std::vector<Sezione>& sezioni);
void aggiungiSezioniAlimentazioniEspansioni(std::vector<Sezione>& sezioni);

}  // namespace talven::editors

#pragma once
// Automatic irrigation (Korval, `CDialogIrrigazione`, "Irrigazione automatica"): the function's
// switches and season, the well water-level and outdoor humidity sensors, the well pump and
// mains-valve outputs, the start warning, up to 28 weekly activations
// (`CDialogIrrigazioneAttivazione`, "Attivazione settimanale irrigazione") and 32 zone valves
// (`CDialogIrrigazioneElettrovalvola`, "Elettrovalvola di zona"), each opened from its list.
//
// The lists change the image at once, as their dialogs' OK and their "Reset" do, and each of
// these marks the document modified. The dialog has an OK button only; its close box answers as
// OK.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/Sezione.h"
#include "editors/pattern/TimerSettimanale.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

inline constexpr Didascalia kTitoloIrrigazione{"Irrigazione automatica", 0};
inline constexpr Didascalia kTitoloElettrovalvola{"Elettrovalvola di zona", 0};
inline constexpr int kNumeroAttivazioniIrrigazione = 28;
inline constexpr int kNumeroElettrovalvole = 32;
inline constexpr int kTempoValvolaPredefinito = 600;  // seconds, after "Reset"

// The weekly activations: a time of the week each, "DISATTIVATO" = 0xFFFF.
DefTimerSettimanali attivazioniIrrigazione();
// The zone valve dialog on valve `valvola` (0-based).
DefEditore definizioneElettrovalvola(int valvola);
std::unique_ptr<ModelloEditore> apriElettrovalvola(const Immagine& immagine, int valvola,
                                                   std::function<void()> segnaModificato);
// A line of the valve list: "5\tuscita Kr out 3\ttempo 600 secondi\tfunzionamento normale".
std::string rigaElettrovalvola(const Immagine& immagine, int valvola);

DefEditore definizioneIrrigazione();
std::unique_ptr<ModelloEditore> apriIrrigazione(DocumentoTalven& doc,
                                                std::function<void()> segnaModificato);

// "irrigation" (the dialog), "irrigation-activations" (1..28: one weekly time each) and
// "irrigation-valves" (1..32: output, time, mains request), Korval only.
void aggiungiSezioniIrrigazione(std::vector<Sezione>& sezioni);

}  // namespace talven::editors

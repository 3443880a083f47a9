#pragma once
// The heating function (Korval, `CDialogRiscaldamento`, "Impostazioni RISCALDAMENTO"): its
// switches, the season in which it runs, the boiler output, the temperature display, the two
// temperature-alarm outputs and, for each of the eight thermostats, its name, summer temperature,
// program return, zone valve, thermal hysteresis and temperature alarms. Each thermostat's button
// "Impostazione temperature" opens its weekly program (ProgrammaTermostato.h).
//
// The dialog has an OK button only; its close box answers as OK, so nothing typed is lost.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/Sezione.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

inline constexpr Didascalia kTitoloRiscaldamento{"Impostazioni RISCALDAMENTO", 0};

// The dialog a thermostat's "Impostazione temperature" opens, registered under this name
// followed by the thermostat's number ("termostato3").
inline constexpr const char* kDialogoTermostato = "termostato";

// The season of a function (heating, irrigation): the boxes "Dal" and "Al", each a day and a
// month list ending "DISATTIVATO" (month first in the image, 255/255 = none; a day 0 stores
// none too) and its "Reset", which shows "DISATTIVATO" and day 0 at once. The fields are
// `dal` and `al`.
void stagione(DefEditore& e, uint32_t meseInizio, const std::string& pagina);

DefEditore definizioneRiscaldamento();
std::unique_ptr<ModelloEditore> apriRiscaldamento(DocumentoTalven& doc,
                                                  std::function<void()> segnaModificato);

// "heating" (the dialog) and "thermostat-programs" (thermostat/day: the 24 hours), Korval only.
void aggiungiSezioniRiscaldamento(std::vector<Sezione>& sezioni);

}  // namespace talven::editors

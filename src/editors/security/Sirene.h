#pragma once
// The network sirens of a Korval panel: the settings of one siren (`CDialogSirena`, on the
// `Sirena` record of the siren chosen in the main view) and the panel outputs switched on siren
// troubles with the two siren options (`CDialogGestioneSirene`). Neither dialog translates its
// texts.

#include <functional>
#include <memory>
#include <vector>

#include "editors/pattern/Sezione.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

inline constexpr const char* kTitoloSirena = "Sirena di rete";
inline constexpr const char* kTitoloGestioneSirene = "Gestione sirene di rete";

DefEditore definizioneSirena(int sirena);
DefEditore definizioneGestioneSirene();

// `sirena` is 1-based; a number the panel does not take is refused (std::out_of_range).
std::unique_ptr<ModelloEditore> apriSirena(DocumentoTalven& doc, int sirena,
                                           std::function<void()> segnaModificato);
std::unique_ptr<ModelloEditore> apriGestioneSirene(DocumentoTalven& doc,
                                                   std::function<void()> segnaModificato);

// "siren-management" and "sirens" (1..8, 1..2 on Korval lite), Korval only.
void aggiungiSezioniGestioneSirene(std::vector<Sezione>& sezioni);
void aggiungiSezioniSirene(std::vector<Sezione>& sezioni);

}  // namespace talven::editors

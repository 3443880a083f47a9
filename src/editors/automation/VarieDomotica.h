#pragma once
// Two home-automation options of a Korval panel that belong to no other function
// (`CDialogVarieDomotica`, "Varie" of the main view's "Domotica" box): outputs commanded by a
// user are switched off when their groups are activated, and the Ibo expansions are polled more
// often.

#include <functional>
#include <memory>
#include <vector>

#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/Sezione.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

inline constexpr const char* kTitoloVarieDomotica = "Programmazioni domotiche varie";

DefEditore definizioneVarieDomotica();
std::unique_ptr<ModelloEditore> apriVarieDomotica(DocumentoTalven& doc,
                                                  std::function<void()> segna);

// "automation-misc" (Korval).
void aggiungiSezioniVarieDomotica(std::vector<Sezione>& sezioni);

}  // namespace talven::editors

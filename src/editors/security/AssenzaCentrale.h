#pragma once
// What an expansion does when it no longer hears the panel: the output it switches and after how
// many minutes (`CDialogAssenzaCentraleIbra` for an input expansion, `CDialogAssenzaCentraleUtra`
// for an output expansion).

#include <functional>
#include <memory>
#include <vector>

#include "editors/pattern/Sezione.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

inline constexpr const char* kTitoloAssenzaCentraleIbra =
    "Segnalazione di assenza centrale Ibo / Ibra";
inline constexpr const char* kTitoloAssenzaCentraleUtra =
    "Segnalazione di assenza centrale Uto / Utra";

DefEditore definizioneAssenzaCentraleIbra(int espansione);
DefEditore definizioneAssenzaCentraleUtra(int espansione);
std::unique_ptr<ModelloEditore> apriAssenzaCentraleIbra(DocumentoTalven& doc, int espansione,
                                                        std::function<void()> segnaModificato);
std::unique_ptr<ModelloEditore> apriAssenzaCentraleUtra(DocumentoTalven& doc, int espansione,
                                                        std::function<void()> segnaModificato);

// "expansion-panel-absence" and "output-expansion-panel-absence".
void aggiungiSezioniAssenzaCentrale(std::vector<Sezione>& sezioni);

}  // namespace talven::editors

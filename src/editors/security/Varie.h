#pragma once
// The panel's miscellaneous settings (`CDialogVarieKV`): language, code display and wrong-code
// handling, the system-state output, programming permission and a few behaviour flags, and on
// Vestra when the Telmod transmits its events; and the power origin of an input expansion
// (`CDialogVarieIbra`).

#include <functional>
#include <memory>
#include <vector>

#include "editors/pattern/Sezione.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

inline constexpr const char* kTitoloVarieKV = "Settaggi vari Korval / Vestra";
inline constexpr const char* kTitoloVarieIbra = "Settaggi vari Ibo / Ibra";

DefEditore definizioneVarieKV(const Pannello& p);
DefEditore definizioneVarieIbra(int espansione);
std::unique_ptr<ModelloEditore> apriVarieKV(DocumentoTalven& doc,
                                            std::function<void()> segnaModificato);
std::unique_ptr<ModelloEditore> apriVarieIbra(DocumentoTalven& doc, int espansione,
                                              std::function<void()> segnaModificato);

// "miscellaneous" and "expansion-miscellaneous".
void aggiungiSezioniVarie(std::vector<Sezione>& sezioni);
void aggiungiSezioniVarieEspansioni(std::vector<Sezione>& sezioni);

}  // namespace talven::editors

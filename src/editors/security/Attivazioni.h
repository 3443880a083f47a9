#pragma once
// What the terminals and codes can switch on by hand: the manual activations
// (`CDialogAttivazioniManuali`) and, on Korval, the sectors each terminal activates with one key,
// totally or partially (`CDialogAttivazioniVeloci`).

#include <functional>
#include <memory>
#include <vector>

#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/Sezione.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

inline constexpr const char* kTitoloAttivazioniManuali = "Impostazione attivazioni manuali";
inline constexpr const char* kTitoloAttivazioniVeloci = "Attivazioni veloci per terminale";

DefEditore definizioneAttivazioniManuali(const Pannello& p);
DefEditore definizioneAttivazioniVeloci(const Pannello& p);

std::unique_ptr<ModelloEditore> apriAttivazioniManuali(DocumentoTalven& doc,
                                                       std::function<void()> segna);
std::unique_ptr<ModelloEditore> apriAttivazioniVeloci(DocumentoTalven& doc,
                                                      std::function<void()> segna);

// "manual-activations" and "fast-activations" (Korval), each where the main view has its button.
void aggiungiSezioniAttivazioniManuali(std::vector<Sezione>& sezioni);
void aggiungiSezioniAttivazioniVeloci(std::vector<Sezione>& sezioni);

}  // namespace talven::editors

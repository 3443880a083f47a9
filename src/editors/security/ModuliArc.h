#pragma once
// The Arc remote modules of a Korval panel (`ModuloArc`, 128 records of 68 bytes): the module
// editor `CDialogArc`, opened on the module typed beside the main view's Arc box.

#include <functional>
#include <memory>
#include <vector>

#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/Sezione.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

inline constexpr const char* kTitoloArc = "Modulo ARC";
// "Funzione": the motor options and the reversal delay count only for "comando motore".
inline constexpr int kFunzioneComandoMotore = 1;

DefEditore definizioneArc(int modulo);
// `modulo` is 1..128.
std::unique_ptr<ModelloEditore> apriArc(DocumentoTalven& doc, int modulo,
                                        std::function<void()> segna);

// "arc" (Korval, modules 1..128).
void aggiungiSezioniArc(std::vector<Sezione>& sezioni);

}  // namespace talven::editors

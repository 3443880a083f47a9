#pragma once
// The direct activation of inputs from pilot codes and pilot inputs: on the main board the user
// codes enabled as pilot codes, the state output of each pilot code, and the pilot code and
// pilot input of each input (`CDialogAttivazioniDiretteKv`); on an input expansion its inputs'
// pilot codes and pilot inputs, shown read-only (`CDialogAttivazioniDiretteIbra`).

#include <functional>
#include <memory>
#include <vector>

#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/Sezione.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

inline constexpr const char* kTitoloAttivazioniDirette = "Attivazioni dirette ingressi";

DefEditore definizioneAttivazioniDiretteKv(const Pannello& p);
DefEditore definizioneAttivazioniDiretteIbra(const Pannello& p, int espansione);

std::unique_ptr<ModelloEditore> apriAttivazioniDiretteKv(DocumentoTalven& doc,
                                                         std::function<void()> segna);
// `espansione` is the 1-based number the main view accepted.
std::unique_ptr<ModelloEditore> apriAttivazioniDiretteIbra(DocumentoTalven& doc, int espansione,
                                                           std::function<void()> segna);

// "direct-activations" (programming box) and "expansion-direct-activations" (one item per
// input expansion, read-only).
void aggiungiSezioniAttivazioniDirette(std::vector<Sezione>& sezioni);
void aggiungiSezioniAttivazioniDiretteIbra(std::vector<Sezione>& sezioni);

}  // namespace talven::editors

#pragma once
// The fuses the panel and its input expansions watch: two outputs per fuse and whether the fuse
// states are shown on the display (`CDialogFusibili`, `CDialogFusibiliIbra`).

#include <functional>
#include <memory>
#include <vector>

#include "editors/pattern/Sezione.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

inline constexpr const char* kTitoloFusibiliKV = "Controllo stato fusibili Korval / Vestra";
inline constexpr const char* kTitoloFusibiliIbra = "Controllo stato fusibili Ibo / Ibra";

// `espansione`: 0 for the main board, else the input expansion's number.
DefEditore definizioneFusibili(const Pannello& p, int espansione);
std::unique_ptr<ModelloEditore> apriFusibili(DocumentoTalven& doc, int espansione,
                                             std::function<void()> segnaModificato);

// "fuses" and "expansion-fuses".
void aggiungiSezioniFusibili(std::vector<Sezione>& sezioni);
void aggiungiSezioniFusibiliEspansioni(std::vector<Sezione>& sezioni);

}  // namespace talven::editors

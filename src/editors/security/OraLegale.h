#pragma once
// The daylight-saving rule of the panel clock `OraLegale` (`CDialogOraLegale`): the weekday, its
// place in the month, the month and the time at which summer time starts and ends, and by how
// many hours the clock moves. The record's twelfth byte is not the editor's and stays as it is.

#include <functional>
#include <memory>
#include <vector>

#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/Sezione.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

inline constexpr Didascalia kTitoloOraLegale{"Impostazione ora legale", 670};

DefEditore definizioneOraLegale(const Pannello& p);
std::unique_ptr<ModelloEditore> apriOraLegale(DocumentoTalven& doc,
                                              std::function<void()> segnaModificato);

// "daylight-saving".
void aggiungiSezioniOraLegale(std::vector<Sezione>& sezioni);

}  // namespace talven::editors

#pragma once
// Reading and writing the peripherals on the panel's bus: input and output expansions,
// terminals (with the Korval Orizzonte records), the Telmod board, the communicator board, the
// network sirens and the Arc modules.

#include <cstdint>

#include "link/Sessione.h"
#include "model/DocumentoTalven.h"
#include "transfer/RecordPeriferiche.h"

namespace talven {

// Moves records `primo`..`ultimo` (1-based; ignored for the Telmod and communicator boards) of
// the peripheral's table. The panel may accept a smaller range; a last number of 0 moves
// nothing. On false `stato` is 0 (stop), 1 (not allowed), 2 (absent: skip silently) or 3.
bool leggiPeriferica(Sessione& s, DocumentoTalven& doc, Periferica p, uint32_t primo,
                     uint32_t ultimo, int& stato);
bool scriviPeriferica(Sessione& s, const DocumentoTalven& doc, Periferica p, uint32_t primo,
                      uint32_t ultimo, int& stato);

// Records the document's table holds for this peripheral and model.
uint32_t capacitaPeriferica(const DocumentoTalven& doc, Periferica p);

}  // namespace talven

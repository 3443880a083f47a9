#pragma once
// Reading and writing the sections of a Vestra panel's programming (serial and modem links).

#include <cstdint>

#include "link/Sessione.h"
#include "model/DocumentoTalven.h"
#include "transfer/SezioniVestra.h"

namespace talven {

// Range sections move records `primo`..`ultimo` (1-based); other sections ignore them. On false
// `stato` is 0 (stop: the message was shown and the link closed), 1 (not allowed by the code)
// or 3 (not in this panel version). A read stores each chunk as it arrives.
bool leggiSezioneVestra(Sessione& s, DocumentoTalven& doc, SezioneVestra sezione, int& stato,
                        uint32_t primo = 1, uint32_t ultimo = 0);
bool scriviSezioneVestra(Sessione& s, const DocumentoTalven& doc, SezioneVestra sezione, int& stato,
                         uint32_t primo = 1, uint32_t ultimo = 0);

// The chunks a write sends, in order (also what the simulated panel expects).
std::vector<std::vector<uint8_t>> blocchiScritturaVestra(const DocumentoTalven& doc,
                                                         SezioneVestra sezione, uint32_t primo,
                                                         uint32_t ultimo);

}  // namespace talven

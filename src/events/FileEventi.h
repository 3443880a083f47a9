#pragma once
// The ".evn" file of an event document, both ways. Little-endian; header, the events in use, then
// the name tables that the counts, the panel model and the version call for.

#include <cstdint>
#include <string>
#include <vector>

#include "events/DocumentoEventi.h"

namespace talven {

inline constexpr uint16_t kMarcatoreFileVestra = 51;
inline constexpr uint16_t kMarcatoreFileKorval = 104;
inline constexpr size_t kIntestazioneFileEventi = 52;

std::vector<uint8_t> codificaFileEventi(const DocumentoEventi& doc);

// Fills `doc` from the bytes of a file. A file cut short, or whose counts exceed the document's
// capacities, gives false with the reason in `errore` and leaves `doc` untouched. Tables the file
// does not hold read as a new document's ('?').
bool decodificaFileEventi(const std::vector<uint8_t>& dati, DocumentoEventi& doc,
                          std::string& errore);

// Saving goes through a temporary file and a rename; loading leaves the document as it was on
// failure. On success the document is no longer modified.
bool salvaFileEventi(const std::string& percorso, DocumentoEventi& doc, std::string& errore);
bool caricaFileEventi(const std::string& percorso, DocumentoEventi& doc, std::string& errore);

// Replaces "%1", "%2", ... in a message text with the given values.
std::string componiMessaggio(std::string testo, std::initializer_list<long long> valori);

}  // namespace talven

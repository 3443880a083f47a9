#pragma once
// The ".evn" file of an event document, both ways. Little-endian; header, the events in use, then
// the name tables that the counts, the panel model and the version call for.

#include <cstddef>
#include <cstdint>
#include <span>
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
// does not hold read as a new document's ('?'). Bytes after what the header calls for are ignored.
bool decodificaFileEventi(std::span<const uint8_t> dati, DocumentoEventi& doc, std::string& errore);

// The length of the file that the header in `dati` calls for (the header's own length while it is
// not all there; 0 when its counts already make the file unreadable).
size_t byteNecessariEventi(std::span<const uint8_t> dati);

// Saving goes through a temporary file and a rename; loading leaves the document as it was on
// failure. On success the document is no longer modified.
bool salvaFileEventi(const std::string& percorso, DocumentoEventi& doc, std::string& errore);
// Loading reads no further than the header calls for, whatever the file's size; `byteLetti`, when
// given, tells how many bytes were taken.
bool caricaFileEventi(const std::string& percorso, DocumentoEventi& doc, std::string& errore,
                      size_t* byteLetti = nullptr);

// Replaces "%1", "%2", ... in a message text with the given values.
std::string componiMessaggio(std::string testo, std::initializer_list<long long> valori);

}  // namespace talven

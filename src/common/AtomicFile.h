#pragma once
// Writes a whole file through a temporary file beside the target and a rename over it, so that a
// failed save never destroys the previous file.

#include <cstdint>
#include <string>
#include <vector>

namespace talven {

// True when every byte reached the disk and the target now holds exactly `dati`.
bool scriviFileAtomico(const std::string& percorso, const std::vector<uint8_t>& dati);

// Reads a whole file; false when it cannot be opened or read.
bool leggiFile(const std::string& percorso, std::vector<uint8_t>& dati);

// Reads a whole document file, telling a file that cannot be opened from one that opens but
// cannot be read. Only a regular file is read: a device or a pipe named like a document could
// feed the reader without end, or block it waiting for a writer; it counts as not openable.
enum class EsitoLettura { Letto, NonApribile, ErroreLettura };
EsitoLettura leggiDocumento(const std::string& percorso, std::vector<uint8_t>& dati);

}  // namespace talven

#pragma once
// Saving a whole file through a temporary file beside it and a rename over it, so that a failed
// save never destroys the previous file; and reading a document file no further than its reader
// needs, so that a huge file costs no more memory than the document it holds.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace talven {

// True when every byte reached the disk and the target now holds exactly `dati`. A symbolic link
// is followed: the file it names is replaced, and the link stays. A target that exists and is not
// a regular file (a device, a pipe, a socket, a folder) is refused and left alone. The new file
// keeps the permissions and, where the system allows, the owner of the file it replaces; a private
// file (settings with a password, the installation register's exports) is readable and writable
// by its owner only from the moment it appears under its name.
enum class Accesso { ComeEra, SoloProprietario };
bool scriviFileAtomico(const std::string& percorso, const std::vector<uint8_t>& dati,
                       Accesso accesso = Accesso::ComeEra);

// Reads a whole file; false when it cannot be opened or read.
bool leggiFile(const std::string& percorso, std::vector<uint8_t>& dati);

// How many bytes the document needs in all, judged from the bytes read so far: a reader walks
// what it has and names the length it would need next; no more than it has once the document is
// whole, or once what it has already shows the file is damaged.
using FabbisognoDocumento = std::function<size_t(std::span<const uint8_t>)>;

// Reads a document file, telling a file that cannot be opened from one that opens but cannot be
// read. Only a regular file is read: a device or a pipe named like a document could feed the
// reader without end, or block it waiting for a writer; it counts as not openable. Reading stops
// as soon as `fabbisogno` asks for no more than is in, or for more than the file holds (the
// reader then finds it short): the bytes after the document are never read.
enum class EsitoLettura { Letto, NonApribile, ErroreLettura };
EsitoLettura leggiDocumento(const std::string& percorso, std::vector<uint8_t>& dati,
                            const FabbisognoDocumento& fabbisogno);

}  // namespace talven

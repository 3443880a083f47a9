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

// Why a save was refused or failed, as a fragment that follows the message ("Impossibile salvare
// il documento: il file è di sola lettura.").
inline constexpr const char* kMotivoSolaLettura = "il file è di sola lettura";
inline constexpr const char* kMotivoNonFile = "non è un file ordinario";

// True when every byte reached the disk and the target now holds exactly `dati`. A symbolic link
// is followed: the file it names is replaced, and the link stays. A target that exists and is not
// a regular file (a device, a pipe, a socket, a folder) is refused and left alone, and so is a
// file its user may not write (as an editor would). The new file keeps the permissions, the
// extended attributes and, where the system allows, the owner of the file it replaces; a private
// file (settings with a password, the installation register's exports) is readable and writable
// by its owner only from the moment it appears under its name.
//
// The new content is written into a file without a name, which gets one only once it is whole:
// a save killed half-way leaves nothing behind. A file with several hard links is rewritten in
// place, so that every link sees the new content; its old content is kept in a copy beside it
// until the new one is on disk, and put back when the write fails.
//
// On failure `motivo` (when given) gets the reason, see conMotivo.
enum class Accesso { ComeEra, SoloProprietario };
bool scriviFileAtomico(const std::string& percorso, const std::vector<uint8_t>& dati,
                       Accesso accesso = Accesso::ComeEra, std::string* motivo = nullptr);

// Whether scriviFileAtomico could save to `percorso` as things stand: an existing regular file
// its user may write, or a new name in a folder that exists. Lets a command refuse a bad target
// before the work that fills it; false with the reason in `motivo`.
bool destinazioneScrivibile(const std::string& percorso, std::string* motivo = nullptr);

// The reason a system error code gives, in the program's words ("spazio esaurito sul disco").
std::string motivoErrore(int codice);

// A message ending in a full stop with the reason after it: "Impossibile salvare il documento."
// and "il file è di sola lettura" give "Impossibile salvare il documento: il file è di sola
// lettura."; without a reason the message as it is.
std::string conMotivo(const std::string& messaggio, const std::string& motivo);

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

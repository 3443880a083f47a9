#pragma once
// The settings file: one fixed 200-byte record, every multi-byte number big-endian, kept at
// $XDG_CONFIG_HOME/talven/Talven.stp (by default ~/.config/talven/Talven.stp).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/Impostazioni.h"

namespace talven {

inline constexpr size_t kByteFileImpostazioni = 200;
inline constexpr const char* kNomeFileImpostazioni = "Talven.stp";

// The devices assigned to port numbers (MappaPorte.h), beside the settings file.
inline constexpr const char* kNomeFileAssegnazioniPorte = "porte.conf";

// The folder of the settings file ($XDG_CONFIG_HOME/talven, or ~/.config/talven).
std::string cartellaImpostazioni();
// The full path of the settings file, and of the port assignments.
std::string percorsoFileImpostazioni();
std::string percorsoFileAssegnazioniPorte();

// The record of the settings: port, link mode, language, IP address, TCP port, network password
// (six bytes, zero padded), network choice, host name (100 bytes, space padded), server mode and
// 83 zero bytes.
std::array<uint8_t, kByteFileImpostazioni> recordImpostazioni(const Impostazioni& impostazioni);

// The settings held by the first `letti` bytes of a record. A setting the bytes do not cover
// entirely keeps its default; the host name and server mode are taken only from a whole record.
// Values are taken as stored, an invalid language included.
Impostazioni impostazioniDaRecord(const uint8_t* record, size_t letti);

// The settings of the file; the defaults when it is missing or cannot be read.
Impostazioni caricaImpostazioni(const std::string& percorso);

// Writes the record through a temporary file and a rename, creating the folder first; the file
// is readable and writable by its owner only (it holds the network password). False when the
// folder or the file could not be written; the previous file then stays as it was.
bool salvaImpostazioni(const Impostazioni& impostazioni, const std::string& percorso);

// Start-up and exit: the process-wide settings, port assignments and preferences from and to
// their files at their usual place.
void caricaImpostazioniProgramma();
bool salvaImpostazioniProgramma();

}  // namespace talven

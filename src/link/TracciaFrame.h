#pragma once
// The frames of the three carriers in the link trace (common/TracciaCollegamento.h), each with
// the protocol's reading: which request a frame opens, how long its payload is, whether its
// checksum holds, what an acknowledgement says. The carriers call these where a frame goes out
// or comes in; nothing is done while the trace is off.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "common/TracciaCollegamento.h"
#include "link/Frame.h"

namespace talven {

inline constexpr const char* kPortanteSeriale = "serial";
inline constexpr const char* kPortanteModem = "modem";
inline constexpr const char* kPortanteRete = "network";

// The next frame sent opens a request: its first payload byte is the request code.
void annunciaRichiesta();
// The user code's four bytes as they travel: kept out of the trace from now on.
void codiceSegreto(std::span<const uint8_t> byte);

// A serial 0xA5 frame (header of 4 bytes for a Vestra, 5 for a Korval request, 4 for a
// Korval answer; 4-byte checksum). `nota`: what went wrong with it, when something did;
// `intero`: false for a frame cut short, whose last bytes are no checksum.
void tracciaSeriale(Verso verso, std::span<const uint8_t> frame, size_t intestazione,
                    const std::string& nota = {}, bool intero = true);
// A modem frame: long (0xAA, address, 2 length bytes, checksum) or short (address, length,
// checksum); a received one starts at its length, the 0xAA already read.
void tracciaModem(Verso verso, std::span<const uint8_t> frame, size_t intestazione,
                  const std::string& nota = {}, bool intero = true);
// A network frame: sent with the password (hidden), received without.
void tracciaRete(Verso verso, std::span<const uint8_t> frame, const std::string& nota = {});
// Network frames received and the bytes outside them, as prendiFrameRete meets them.
extern const OsservaFrameRete kOsservaRicevuti;
// Acknowledgement bytes (0x55, 0xAA, 0xCC, ...) and other bytes outside frames.
void tracciaByte(Verso verso, const char* portante, std::span<const uint8_t> byte,
                 const std::string& lettura);
// A line without bytes; also written to the log under its link category.
void notaCollegamento(const char* portante, const std::string& testo);

}  // namespace talven

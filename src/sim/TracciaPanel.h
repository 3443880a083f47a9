#pragma once
// talven-panel --verbose: the panel's side of every frame in the link trace
// (common/TracciaCollegamento.h), RX what the panel received, TX what it sent (after any fault
// it was asked to inject). A login's code bytes are kept out of the file, and so is the network
// password.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "common/TracciaCollegamento.h"
#include "sim/StatoCentrale.h"

namespace talven::sim {

const char* nomeLinea(Linea linea);

// The parts of a frame: `intestazione` bytes before the payload, `somma` checksum bytes after it
// and `coda` bytes after those.
FormaFrame formaFrame(size_t dimensione, size_t intestazione, size_t somma, size_t coda = 0);

// A request frame with its payload; `nota` says what was wrong with it, when something was.
void tracciaRichiesta(Linea linea, std::span<const uint8_t> frame, const FormaFrame& forma,
                      const std::string& nota = {});
// An answer frame as it went on the line.
void tracciaRisposta(Linea linea, std::span<const uint8_t> frame, const FormaFrame& forma);
// Acknowledgements and other bytes outside frames.
void tracciaByte(Linea linea, Verso verso, std::span<const uint8_t> byte, const char* lettura);

// The codes the panel accepts, as they travel (`chiave`: changed with the network session key,
// all zero on the other carriers), kept out of the trace.
void codiciSegreti(const StatoCentrale& s, const std::array<uint8_t, 4>& chiave);

}  // namespace talven::sim

#pragma once
// The panel's side of each carrier. Each one reads requests from the line, hands them to
// serviRichiesta() and sends the answers in its own frame format. They return when the line is
// gone (a network connection closed); the pseudo-terminal carriers serve for ever.

#include "sim/Filo.h"
#include "sim/StatoCentrale.h"

namespace talven::sim {

// Direct serial: the model byte while idle, 0xA5 frames with a 32-bit checksum, 0x55 0x55 / 0xCC
// 0xCC.
void serviSeriale(StatoCentrale& stato, Filo& filo);
// Behind a modem (the Telmod board): 0xAA frames, short ones on PSTN with a Vestra.
void serviModem(StatoCentrale& stato, Filo& filo, bool corti);
// Network frames on one TCP connection. `gprs`: answers the greeting with 9 bytes, and request 5
// ends the call. Returns false when the call should not be repeated.
void serviRete(StatoCentrale& stato, Filo& filo, bool gprs, std::mt19937& caso);

}  // namespace talven::sim

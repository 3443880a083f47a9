#pragma once
// The modem link: 0xAA frames with an 8-bit checksum and three-byte acknowledgements, short
// frames (PSTN with a Vestra, after a synchronisation byte) or long frames (everything else).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "link/PortaSeriale.h"

namespace talven {

class UserChannel;

enum class EsitoInvioModem;

// Appends the byte; when the buffer reaches the frame's maximum payload (50 short, 540 long) or
// on `last`, sends it as one frame (up to 100 attempts) and empties it.
EsitoInvioModem inviaFrameModemSu(PortaSeriale& porta, uint8_t byte, std::vector<uint8_t>& buffer,
                                  bool last, uint8_t indirizzo, bool corti, UserChannel& canale);
// One answer frame, acknowledged; a bad frame is refused with 0xCC 0xCC 0xCC and awaited again.
bool riceviFrameModemSu(PortaSeriale& porta, std::vector<uint8_t>& buffer, size_t& length,
                        bool corti, UserChannel& canale);

}  // namespace talven

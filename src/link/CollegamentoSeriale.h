#pragma once
// The direct serial link: opening the port, identifying the panel by its model byte, the
// user-code frame, and blocks in 0xA5 frames with acknowledgement and retry.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "link/PortaSeriale.h"

namespace talven {

class UserChannel;

// Baud rate of the port: 38400 for a Korval wired directly, 9600 for a Vestra and for any model
// behind a modem.
int baudPorta(uint8_t tipoCentrale, bool viaModem);

// Opens and configures the port, showing one of the four opening failures under the title
// "Comunicazione seriale impossibile". False leaves the port closed.
bool openSerialPort(PortaSeriale& porta, const std::string& percorso, int baud,
                    UserChannel& canale);

// Waits for the panel's model byte (other bytes and silence are skipped) up to the overall bound
// of the waits; shows the model-mismatch message. False on a failed read, a mismatch, the bound or
// the person's cancel.
bool identifyPanel(PortaSeriale& porta, uint8_t tipoCentrale, UserChannel& canale);

// Identifies the panel and sends the user-code frame until the panel acknowledges it.
bool sendUserCode(PortaSeriale& porta, uint32_t codice, uint8_t tipoCentrale, UserChannel& canale);

// Appends `byte`; sends the buffer as one frame when it reaches the block size or on `last`.
bool sendBlockSeriale(PortaSeriale& porta, uint8_t byte, std::vector<uint8_t>& buffer, bool last,
                      uint8_t tipoCentrale, uint8_t qualificatore);

// Sends an already gathered payload as one frame, with up to 10 (Korval) or 100 (Vestra) attempts.
bool inviaFrameSeriale(PortaSeriale& porta, const uint8_t* payload, size_t n, uint8_t tipoCentrale,
                       uint8_t qualificatore);

// Receives one answer frame: checks it, acknowledges it or asks for it again.
bool receiveBlockSeriale(PortaSeriale& porta, std::vector<uint8_t>& buffer, size_t& length,
                         uint8_t tipoCentrale);

}  // namespace talven

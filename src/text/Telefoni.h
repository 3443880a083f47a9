#pragma once
// Telephone numbers in ten bytes (twenty packed decimal digits, or an IP address or a short text
// in the communicator form), call flags and protocol names.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talven {

inline constexpr size_t kByteNumeroTelefono = 10;

// Stores up to 20 digits of the text, high nibble first, from byte 0; other characters are
// skipped, digits after the twentieth ignored, unused nibbles 0xF.
void numeroDaTesto20(std::string_view testo, uint8_t* dieci);

// Twenty characters, high nibble first: the digit, or "-" for an empty nibble.
std::string testoNumero20(const uint8_t* dieci);

// The communicator form. A text of at least 10 characters beginning with "IP" is an address
// ("IP 10.0.0.1"), stored as 0xEE and the four octets (the rest 0xFF; all ten bytes 0xFF when the
// address does not parse). A text beginning with "J".."O" is stored as its first ten characters
// followed by zero bytes. Anything else stores up to 20 digits, low nibble first, unused nibbles
// 0xF.
void numeroComunicatoreDaTesto(std::string_view testo, uint8_t* dieci);

// The communicator form shown back: "IP a.b.c.d", the stored text, or twenty characters low
// nibble first with "-" for an empty nibble.
std::string testoNumeroComunicatore(const uint8_t* dieci);

// "ABCDEFGHIL": the letter where bit 0..9 is set, "-" elsewhere.
std::string testoAbilitazioniChiamata(uint16_t abilitazioni);

// The communicator protocol name of a code.
std::string nomeProtocollo(int codice);

// Reads one to three decimal digits at the start of the text as an octet value 0..255 and
// returns how many characters it took; nullopt when the text does not start with a digit or the
// number does not fit a byte.
std::optional<size_t> cifreOttetto(std::string_view testo, uint8_t& valore);

}  // namespace talven

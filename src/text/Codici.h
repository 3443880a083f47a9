#pragma once
// User codes (eight packed decimal digits in a u32) and six-digit values packed in three bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talven {

// The value of a user code with no digits at all.
inline constexpr uint32_t kNessunCodice = 0xFFFFFFFF;

// A typed user code as eight nibbles, first digit in the most significant one, unused nibbles
// 0xF. The empty text is "no code" (0xFFFFFFFF). Characters other than digits are skipped; a
// text longer than 8 characters or with fewer than 4 digits is refused (nullopt).
std::optional<uint32_t> codiceDaTesto(std::string_view testo);

// 8 characters, one per nibble from the most significant: the digit, or "-" for 0xF.
std::string testoCodice(uint32_t codice);

// Stores a six-digit value in three bytes, low nibble first: the empty text stores FF FF FF, a
// text of exactly six digits stores them, any other text leaves the bytes unchanged. True when
// the bytes were written.
bool seiCifreDaTesto(std::string_view testo, uint8_t* tre);

// Six characters, low nibble then high nibble of each byte, each as the character 0x30 + nibble
// (an empty nibble 0xF shows as "?").
std::string testoSeiCifre(const uint8_t* tre);

}  // namespace talven

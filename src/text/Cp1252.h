#pragma once
// Windows-1252, the single-byte character set of every text stored in the configuration image,
// and UTF-8, the character set of the interface. Every conversion between the two goes through
// this pair.

#include <string>
#include <string_view>

namespace talven {

// Every byte becomes one character. The five bytes that Windows-1252 leaves unassigned (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same number, so that any byte
// string survives a round trip.
std::string cp1252ToUtf8(std::string_view cp1252);

// Every character becomes one byte; a character that Windows-1252 cannot hold, and every byte of
// a malformed UTF-8 sequence, becomes "?".
std::string utf8ToCp1252(std::string_view utf8);

}  // namespace talven

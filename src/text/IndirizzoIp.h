#pragma once
// IPv4 addresses as the installer types them: "a.b.c.d".

#include <cstdint>
#include <optional>
#include <string>

namespace talven {

inline constexpr const char* kIndirizzoIpNonValido = "Indirizzo IP non valido";

// "a.b.c.d" as the 32-bit address (first number in the high byte), and back; nothing for a text
// that is not four numbers 0..255 separated by dots.
std::optional<uint32_t> indirizzoDaTesto(const std::string& testo);
std::string testoIndirizzo(uint32_t indirizzo);

}  // namespace talven

#pragma once
// Event texts are written in their Korval form; a Vestra document shows them with the panel and
// expansion model words replaced.

#include <cstdint>
#include <string>
#include <string_view>

namespace talven {

inline constexpr uint8_t kCentraleVestra = 1;
inline constexpr uint8_t kCentraleKorval = 2;

// "KORVAL" -> "VESTRA", "Ibo" -> "Ibra", "Uto" -> "Utra"; no other word changes.
std::string formaVestra(std::string_view testoKorval);

}  // namespace talven

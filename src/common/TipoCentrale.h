#pragma once
// The panel model as the documents and the link store it in `tipoCentrale`.

#include <cstdint>

namespace talven {

inline constexpr uint8_t kCentraleVestra = 1;
inline constexpr uint8_t kCentraleKorval = 2;

}  // namespace talven

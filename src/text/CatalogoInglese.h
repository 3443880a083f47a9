#pragma once
// The built-in English catalogue: one text per number 1..798.

#include <array>

namespace talven {

inline constexpr int kNumeroTestiCatalogo = 798;

// Entry n is the English text of catalogue number n, UTF-8; entry 0 and entry 457 are null.
extern const std::array<const char*, kNumeroTestiCatalogo + 1> kCatalogoInglese;

}  // namespace talven

#pragma once
// The Korval panel image and the Volan panel image: 16384 bytes each on the wire, moved in eight
// blocks of 2048, into the blocks ProgKorval and RadioVolan.

#include <cstddef>

#include "transfer/MappaFilo.h"

namespace talven {

inline constexpr size_t kDimensioneImmagineCentrale = 16384;
inline constexpr size_t kDimensioneBloccoCentrale = 2048;
inline constexpr size_t kBlocchiImmagineCentrale = 8;

const MappaFilo& mappaKorval();
const MappaFilo& mappaVolan();

}  // namespace talven

#pragma once
// How many peripherals of each kind a panel model takes: the numbers the main view accepts for
// a peripheral's button, the items of the peripheral sections, the rows of the status view.

namespace talven {

// Input expansions, and output expansions alike.
inline constexpr int espansioniDelModello(bool vestra, bool lite) {
    return vestra ? 256 : lite ? 2 : 16;
}
inline constexpr int terminaliDelModello(bool vestra, bool lite) {
    return vestra ? 256 : lite ? 4 : 32;
}
// Korval only.
inline constexpr int sireneDelModello(bool lite) {
    return lite ? 2 : 8;
}
inline constexpr int kModuliArcKorval = 128;

}  // namespace talven

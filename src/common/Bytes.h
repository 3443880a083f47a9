#pragma once
// Typed access to multi-byte numbers inside byte buffers. The configuration image and the
// document files are little-endian; every panel wire format and the settings file are big-endian.

#include <cstddef>
#include <cstdint>

namespace talven {

inline uint16_t leggiLE16(const uint8_t* p) {
    return uint16_t(p[0] | (p[1] << 8));
}
inline uint32_t leggiLE32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
inline void scriviLE16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
inline void scriviLE32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}

inline uint16_t leggiBE16(const uint8_t* p) {
    return uint16_t((p[0] << 8) | p[1]);
}
inline uint32_t leggiBE32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
inline void scriviBE16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v >> 8);
    p[1] = uint8_t(v);
}
inline void scriviBE32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * (3 - i)));
}

// Reads or writes a little-endian number of 1, 2 or 4 bytes.
inline uint32_t leggiLE(const uint8_t* p, int larghezza) {
    return larghezza == 1 ? p[0] : larghezza == 2 ? leggiLE16(p) : leggiLE32(p);
}
inline void scriviLE(uint8_t* p, int larghezza, uint32_t v) {
    if (larghezza == 1)
        p[0] = uint8_t(v);
    else if (larghezza == 2)
        scriviLE16(p, uint16_t(v));
    else
        scriviLE32(p, v);
}
inline uint32_t leggiBE(const uint8_t* p, int larghezza) {
    return larghezza == 1 ? p[0] : larghezza == 2 ? leggiBE16(p) : leggiBE32(p);
}
inline void scriviBE(uint8_t* p, int larghezza, uint32_t v) {
    if (larghezza == 1)
        p[0] = uint8_t(v);
    else if (larghezza == 2)
        scriviBE16(p, uint16_t(v));
    else
        scriviBE32(p, v);
}

}  // namespace talven

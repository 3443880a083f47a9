#pragma once
// Bit and nibble arrays inside byte buffers, and the big-endian names the transfers use.

#include <cstddef>
#include <cstdint>

#include "common/Bytes.h"

namespace talven {

// Bit n of a bit array is bit n % 8 (least significant first) of byte n / 8.
inline void bitImposta(uint8_t* bit, size_t n) {
    bit[n / 8] = uint8_t(bit[n / 8] | (1u << (n % 8)));
}
inline void bitAzzera(uint8_t* bit, size_t n) {
    bit[n / 8] = uint8_t(bit[n / 8] & ~(1u << (n % 8)));
}
inline bool bitVale(const uint8_t* bit, size_t n) {
    return (bit[n / 8] >> (n % 8)) & 1u;
}

// Nibble n of a nibble array is in byte n / 2: the low nibble for even n, the high one for odd n.
inline uint8_t nibbleVale(const uint8_t* nibble, size_t n) {
    return n % 2 ? uint8_t(nibble[n / 2] >> 4) : uint8_t(nibble[n / 2] & 0x0F);
}
inline void nibbleImposta(uint8_t* nibble, size_t n, uint8_t valore) {
    uint8_t& b = nibble[n / 2];
    b = n % 2 ? uint8_t((b & 0x0F) | ((valore & 0x0F) << 4))
              : uint8_t((b & 0xF0) | (valore & 0x0F));
}

// Big-endian numbers (most significant byte first), as every panel wire format carries them.
inline uint16_t u16BE(const uint8_t* p) {
    return leggiBE16(p);
}
inline uint32_t u32BE(const uint8_t* p) {
    return leggiBE32(p);
}
inline void scriviU16BE(uint8_t* p, uint16_t v) {
    scriviBE16(p, v);
}
inline void scriviU32BE(uint8_t* p, uint32_t v) {
    scriviBE32(p, v);
}

}  // namespace talven

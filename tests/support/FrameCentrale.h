#pragma once
// The panel's side of the frames, written out here apart from the workstation's encoders so that
// a mistake on one side shows up: answer frames of the serial link and of the network link.
// Header only.

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace talven::test {

// Serial answer frame: 0xA5, the Korval's header byte (none for a Vestra), length (2, big-endian),
// payload, and the 32-bit sum of every byte before it (big-endian); appended to `f`.
inline void aggiungiFrameSerialeCentrale(std::vector<uint8_t>& f, bool vestra,
                                         std::span<const uint8_t> payload) {
    const size_t inizio = f.size();
    f.push_back(0xA5);
    if (!vestra) f.push_back(0x0A);
    f.push_back(uint8_t(payload.size() >> 8));
    f.push_back(uint8_t(payload.size()));
    f.insert(f.end(), payload.begin(), payload.end());
    uint32_t s = 0;
    for (size_t k = inizio; k < f.size(); ++k) s += f[k];
    for (int sh = 24; sh >= 0; sh -= 8) f.push_back(uint8_t(s >> sh));
}

inline std::vector<uint8_t> frameSerialeCentrale(bool vestra, const std::vector<uint8_t>& payload) {
    std::vector<uint8_t> f;
    aggiungiFrameSerialeCentrale(f, vestra, payload);
    return f;
}

// Network answer frame: 0xA5, the header byte, length (2, big-endian), payload, the 8-bit sum of
// header byte, length and payload, 0x5A; appended to `f`.
inline void aggiungiFrameReteCentrale(std::vector<uint8_t>& f, std::span<const uint8_t> payload,
                                      uint8_t testa = 0x0A) {
    f.reserve(f.size() + payload.size() + 6);
    f.push_back(0xA5);
    f.push_back(testa);
    f.push_back(uint8_t(payload.size() >> 8));
    f.push_back(uint8_t(payload.size()));
    unsigned s = testa + (payload.size() >> 8) + (payload.size() & 0xFF);
    for (uint8_t b : payload) s += b;
    f.insert(f.end(), payload.begin(), payload.end());
    f.push_back(uint8_t(s));
    f.push_back(0x5A);
}

inline std::vector<uint8_t> frameReteCentrale(const std::vector<uint8_t>& payload,
                                              uint8_t testa = 0x0A) {
    std::vector<uint8_t> f;
    aggiungiFrameReteCentrale(f, payload, testa);
    return f;
}

// The payload of a panel's call to the GPRS server: its type, a zero, then its name cut or padded
// with spaces to 48 characters.
inline std::vector<uint8_t> payloadChiamata(std::string_view nome, uint8_t tipo) {
    std::vector<uint8_t> p(2 + 48, uint8_t(' '));
    p[0] = tipo;
    p[1] = 0;
    std::copy_n(nome.begin(), std::min<size_t>(nome.size(), 48), p.begin() + 2);
    return p;
}

// A panel's call to the GPRS server as its network frame.
inline std::vector<uint8_t> frameChiamata(std::string_view nome, uint8_t tipo = 2) {
    return frameReteCentrale(payloadChiamata(nome, tipo));
}

}  // namespace talven::test

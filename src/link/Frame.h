#pragma once
// The byte layouts of the three carriers, as pure functions: serial 0xA5 frames with a 32-bit
// checksum, modem 0xAA frames with an 8-bit checksum, network 0xA5 ... 0x5A frames with the
// password changed by the session key. The carriers send and check what these build.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace talven {

using Bytes = std::vector<uint8_t>;

// Serial frames.
inline constexpr uint8_t kInizioFrame = 0xA5;
inline constexpr uint8_t kAck = 0x55;
inline constexpr uint8_t kNak = 0xCC;
inline constexpr uint8_t kIdVestra = 0x01;
inline constexpr uint8_t kIdKorval = 0x0A;
inline constexpr size_t kBloccoKorval = 2048;
inline constexpr size_t kBloccoVestra = 1024;

// Sum of the bytes as an unsigned 32-bit value.
uint32_t somma32(const uint8_t* p, size_t n, uint32_t iniziale = 0);
// A request frame: Korval 0xA5 0x0A qualifier len(2) payload sum(4); Vestra 0xA5 0x01 len(2)
// payload sum(4).
Bytes frameRichiestaSeriale(uint8_t tipoCentrale, uint8_t qualificatore, const uint8_t* payload,
                            size_t n);
// The user-code frame: payload 0x01 and the code big-endian.
Bytes frameCodiceUtente(uint8_t tipoCentrale, uint32_t codice);

// Modem frames.
inline constexpr uint8_t kInizioModem = 0xAA;
inline constexpr size_t kMaxCorto = 50;
inline constexpr size_t kMaxLungo = 540;
// Short request: address len(1) payload sum(address + payload). Long request: 0xAA address len(2)
// payload sum(address + lenH + lenL + payload).
Bytes frameModemCorto(uint8_t indirizzo, const uint8_t* payload, size_t n);
Bytes frameModemLungo(uint8_t indirizzo, const uint8_t* payload, size_t n);

// Network frames.
inline constexpr uint8_t kFineFrameRete = 0x5A;
inline constexpr size_t kMaxPayloadRete = 2048;
using Chiave = std::array<uint8_t, 4>;
using Nonce = std::array<uint8_t, 8>;
Chiave derivaChiave(const Nonce& s);
// Adds or subtracts the key bytes in turn (+k0, -k1, +k2, -k3, +k0, -k1, ...), modulo 256.
void applicaChiave(uint8_t* p, size_t n, const Chiave& k);
// 0xA5, the six password bytes changed with the key, 0x01, len(2), payload,
// (1 + lenH + lenL + payload) mod 256, 0x5A.
Bytes frameRete(const std::string& password, const Chiave& k, const uint8_t* payload, size_t n);

// Finds the first complete, good panel frame in the bytes gathered from the stream:
// 0xA5 b len(2) payload sum 0x5A. Bytes before a 0xA5, frames announcing more than 2048 bytes and
// frames with a bad checksum or trailer are skipped.
struct EsitoScansione {
    enum Tipo { Trovato, Incompleto, Niente } tipo = Niente;
    size_t inizio = 0;  // Trovato/Incompleto: offset of the frame's 0xA5
    size_t fine = 0;    // Trovato: offset just past the 0x5A
};
EsitoScansione cercaFrameRete(const uint8_t* p, size_t n);

// Takes the first whole network frame out of the bytes gathered from a stream: true with its
// payload, the bytes up to its end removed. Otherwise false, with what cannot start a frame
// removed: the bytes before the first 0xA5, everything when there is none, and, while `capienza`
// bytes are gathered without a frame, the 0xA5 they start with. `osserva`, when given, is told
// of the whole frame taken and of the bytes thrown away (for the link trace).
struct OsservaFrameRete {
    std::function<void(std::span<const uint8_t> frame)> preso;
    std::function<void(std::span<const uint8_t> scartati)> scartati;
};
bool prendiFrameRete(std::vector<uint8_t>& ricevuti, std::vector<uint8_t>& payload,
                     size_t capienza, const OsservaFrameRete* osserva = nullptr);

// The typed user code as it travels: one BCD nibble per digit, left to right, other characters
// skipped but counted towards 8, 0xF nibbles filling the right. Empty when it has fewer than 4
// digits or more than 8 characters.
std::optional<uint32_t> codificaCodiceUtente(const std::string& testo);

}  // namespace talven

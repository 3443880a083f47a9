#pragma once
// The simulated panel's request handlers, keyed by request code, carrier and panel model. A file
// of src/sim/ adds its handlers at start-up with TALVEN_SIM_GESTORE:
//
//     TALVEN_SIM_GESTORE({.codice = 100, .linee = kSoloSeriale, .modelli = kKorvalEntrambi,
//                         .gestore = [](StatoCentrale& s, const Richiesta& r, std::vector<uint8_t>&
//                         out) {
//                             ...; return Esito::Risposta; }});
//
// The login (code 1), the end of the conversation (41 on modem and network) and the network
// service codes (3, 4, 5) are served by the panel itself before the table is asked.

#include <cstdint>
#include <vector>

#include "sim/StatoCentrale.h"

namespace talven::sim {

inline constexpr uint8_t kSoloSeriale = uint8_t(Linea::Seriale);
inline constexpr uint8_t kSoloModem = uint8_t(Linea::Modem);
inline constexpr uint8_t kSoloRete = uint8_t(Linea::Rete);

// Model masks.
inline constexpr uint8_t kMKorval = 1, kMKorvalLite = 2, kMVestra = 4;
inline constexpr uint8_t kKorvalEntrambi = kMKorval | kMKorvalLite;
inline constexpr uint8_t kTuttiIModelli = kMKorval | kMKorvalLite | kMVestra;

inline uint8_t maschera(Modello m) {
    return m == Modello::Korval ? kMKorval : m == Modello::KorvalLite ? kMKorvalLite : kMVestra;
}

struct VoceGestore {
    uint8_t codice = 0;
    uint8_t linee = kTutteLeLinee;
    uint8_t modelli = kTuttiIModelli;
    Gestore gestore;
};

std::vector<VoceGestore>& tabellaGestori();

// The handler of `codice` for this model and carrier; null when none.
const Gestore* trovaGestore(uint8_t codice, Modello modello, Linea linea);

struct RegistrazioneGestore {
    explicit RegistrazioneGestore(VoceGestore v) { tabellaGestori().push_back(std::move(v)); }
};

}  // namespace talven::sim

#define TALVEN_SIM_CONCAT2(a, b) a##b
#define TALVEN_SIM_CONCAT(a, b) TALVEN_SIM_CONCAT2(a, b)
#define TALVEN_SIM_GESTORE(...)                                                           \
    static ::talven::sim::RegistrazioneGestore TALVEN_SIM_CONCAT(gestore_, __COUNTER__) { \
        ::talven::sim::VoceGestore __VA_ARGS__                                            \
    }

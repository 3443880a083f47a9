#pragma once
// What the simulated panel does with one request, whatever the carrier: the login, the end of
// the conversation, the transfer in progress, then the request-handler table.

#include <cstdint>
#include <vector>

#include "sim/StatoCentrale.h"

namespace talven::sim {

// The opening answers.
inline constexpr uint8_t kNonConsentito = 0;
inline constexpr uint8_t kProcedi = 1;
inline constexpr uint8_t kNonInQuestaVersione = 2;

inline constexpr uint8_t kRichiestaLogin = 1;
inline constexpr uint8_t kRichiestaFine = 41;  // modem and network
// The next block of a reading; a network link may ask with 18 too.
inline constexpr uint8_t kRichiestaProssimo = 7;
inline constexpr uint8_t kRichiestaProssimoRete = 18;

Esito serviRichiesta(StatoCentrale& stato, const Richiesta& r, std::vector<uint8_t>& risposta);

// The panel's model byte: 0x01 Vestra, 0x0A Korval.
inline uint8_t byteModello(const StatoCentrale& s) {
    return s.korval() ? 0x0A : 0x01;
}

}  // namespace talven::sim

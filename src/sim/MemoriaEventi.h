#pragma once
// The simulated panel's event memory: its records, the name tables served beside them and the
// firmware version it reports. Filled from a ".evn" file (--events-file) or generated (--events
// N: a seeded, varied memory that covers every event code), and served by the handlers of
// MemoriaEventi.cpp on every carrier.

#include <string>
#include <vector>

#include "sim/StatoCentrale.h"

namespace talven::sim {

// Takes the event memory options at a[i] (moving i past their values); false when a[i] is not
// one of them. Bad values set `errore`.
bool opzioneEventi(const std::vector<std::string>& a, size_t& i, std::string& errore);
extern const char* const kUsoEventi;

// Lays the event memory into the panel's areas ("eventi", "nomiIngressi", "nomiGruppi",
// "nomiUtenti", "nomiCanaliVolan", "nomiContattiC1", "nomiContattiC2").
bool preparaEventi(StatoCentrale& s, std::string& errore);

}  // namespace talven::sim

#pragma once
// The simulated panel's programming memory: the Korval and Volan images, the Vestra sections,
// every peripheral record with the terminal types, and which sections the panel refuses or
// lacks. It is filled from a configuration document (as if that document had been written to
// the panel) or from the factory defaults, and served by the request handlers of
// MemoriaProgrammazione.cpp and OrologioCentrale.cpp.

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "sim/StatoCentrale.h"

namespace talven::sim {

// Which numbers of a peripheral kind the panel has: absent (status "0, 2"), or numbers da..a
// (a = 0: none, the answer's last number is 0).
struct PresenzaPeriferica {
    bool presente = true;
    uint32_t da = 1;
    uint32_t a = 0;
};

struct ConfigurazioneMemoria {
    std::string fileStato;            // --state FILE.kv
    std::set<std::string> rifiutate;  // --refuse: answered 0 (not allowed by the code)
    std::set<std::string> assenti;    // --absent: answered 2 (not in this version)
    std::map<std::string, PresenzaPeriferica> periferiche;  // --peripherals overrides
    std::vector<uint8_t> tipiTerminali;                     // --terminal-types overrides
};

ConfigurazioneMemoria& configurazioneMemoria();

// Peripheral presence as the memory was laid (after preparaMemoria).
std::map<std::string, PresenzaPeriferica>& presenzePeriferiche();

// Takes the memory options at a[i] (moving i past their values); false when a[i] is not one.
// Bad values set `errore`.
bool opzioneMemoria(const std::vector<std::string>& a, size_t& i, std::string& errore);
extern const char* const kUsoMemoria;

// Lays the memory: from --state or the factory defaults of the model, then the overrides.
bool preparaMemoria(StatoCentrale& s, std::string& errore);

// The answer to an opening for section `nome`: 0 when refused, 2 when absent, else 1.
uint8_t aperturaSezione(const std::string& nome);

}  // namespace talven::sim

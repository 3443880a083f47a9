#pragma once
// What a chooser dialog opens with and narrows the choice by: the kind of chooser (the name it
// is registered under: "input", "output", "outputPanel", "utente", "gruppi", ...), the current
// value, an allowed-kinds mask or whatever else narrows it, a range, and the document's panel.

#include <cstdint>
#include <string>

namespace talven {

struct RichiestaScelta {
    std::string tipo;
    uint32_t valore = 0;
    uint32_t maschera = 0;
    int64_t minimo = 0, massimo = 0;
    bool vestra = false;
    bool lite = false;
    // How many expansions of each kind the document's panel takes (16 on Korval, 2 on Korval lite,
    // 256 on Vestra); 0 when the window does not know the panel, and any number is offered.
    int64_t espansioni = 0;
};

}  // namespace talven

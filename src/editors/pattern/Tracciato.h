#pragma once
// Default and copy of one item of a section, as data: the values that "Default" lays and the
// byte areas that "Copia" moves from the sample item to the target item.

#include <cstdint>
#include <span>
#include <vector>

#include "editors/pattern/Campo.h"

namespace talven::editors {

// A default value: a field of 1, 2 or 4 bytes gets `valore` little-endian; a wider field gets
// `valore` in every byte (a name of "?", an array of zeros).
struct ValorePredefinito {
    Posizione pos;
    uint32_t valore;
};

struct Tracciato {
    std::vector<ValorePredefinito> predefiniti;
    std::vector<Posizione> copia;
};

// Lays the defaults of item `indice` (0-based).
void ripristinaVoce(std::span<uint8_t> blocco, const Tracciato& t, int indice);
// Copies item `da` onto item `a`; copying an item onto itself leaves it unchanged.
void copiaVoce(std::span<uint8_t> blocco, const Tracciato& t, int da, int a);

}  // namespace talven::editors

#pragma once
// Default and copy of one item of a section, as data: the values that "Default" lays and the
// areas that "Copia" moves from the sample item to the target item.

#include <cstdint>
#include <vector>

#include "editors/pattern/Immagine.h"
#include "editors/pattern/Posizione.h"

namespace talven::editors {

// A default value: a number field gets `valore` (its bit field, nibble or table bit included);
// a byte field gets `valore` in every byte (a name of "?", an array of zeros).
struct ValorePredefinito {
    Posizione pos;
    uint32_t valore;
};

struct Tracciato {
    std::vector<ValorePredefinito> predefiniti;
    std::vector<Posizione> copia;
};

// Lays the defaults of item `indice` (0-based).
void ripristinaVoce(const Immagine& img, const Tracciato& t, int indice);
// Copies item `da` onto item `a`; copying an item onto itself leaves it unchanged.
void copiaVoce(const Immagine& img, const Tracciato& t, int da, int a);

}  // namespace talven::editors

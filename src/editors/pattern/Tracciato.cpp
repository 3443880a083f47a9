#include "editors/pattern/Tracciato.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "common/Bytes.h"

namespace talven::editors {

namespace {
uint8_t* area(std::span<uint8_t> blocco, const Posizione& p, int indice) {
    size_t inizio = p.indirizzo(indice);
    if (inizio > blocco.size() || p.larghezza > blocco.size() - inizio)
        throw std::out_of_range("area at " + std::to_string(inizio) + " outside its block");
    return blocco.data() + inizio;
}
}  // namespace

void ripristinaVoce(std::span<uint8_t> blocco, const Tracciato& t, int indice) {
    for (const ValorePredefinito& d : t.predefiniti) {
        uint8_t* p = area(blocco, d.pos, indice);
        if (d.pos.larghezza == 1 || d.pos.larghezza == 2 || d.pos.larghezza == 4)
            scriviLE(p, int(d.pos.larghezza), d.valore);
        else
            std::fill_n(p, d.pos.larghezza, uint8_t(d.valore));
    }
}

void copiaVoce(std::span<uint8_t> blocco, const Tracciato& t, int da, int a) {
    if (da == a) return;
    for (const Posizione& pos : t.copia) {
        const uint8_t* sorgente = area(blocco, pos, da);
        uint8_t* destinazione = area(blocco, pos, a);
        std::memmove(destinazione, sorgente, pos.larghezza);
    }
}

}  // namespace talven::editors

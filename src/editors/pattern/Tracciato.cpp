/*
 * Applies a Tracciato to one item of an image: ripristinaVoce writes each default into item
 * `indice`, and copiaVoce moves each listed position from item `da` to item `a`. Byte fields are
 * handled as raw byte spans, other forms through the image's read and write.
 */
#include "editors/pattern/Tracciato.h"

#include <algorithm>
#include <cstring>

namespace talven::editors {

void ripristinaVoce(const Immagine& img, const Tracciato& t, int indice) {
    for (const ValorePredefinito& d : t.predefiniti) {
        if (d.pos.forma == Forma::Byte) {
            std::span<uint8_t> b = img.byte(d.pos, indice);
            // Each byte gets the low 8 bits of `valore`.
            std::fill(b.begin(), b.end(), uint8_t(d.valore));
        } else {
            img.scrivi(d.pos, indice, d.valore);
        }
    }
}

void copiaVoce(const Immagine& img, const Tracciato& t, int da, int a) {
    if (da == a) return;
    for (const Posizione& pos : t.copia) {
        if (pos.forma == Forma::Byte) {
            std::span<uint8_t> sorgente = img.byte(pos, da);
            std::span<uint8_t> destinazione = img.byte(pos, a);
            // memmove still copies correctly if the two items' spans overlap.
            std::memmove(destinazione.data(), sorgente.data(), sorgente.size());
        } else {
            img.scrivi(pos, a, img.leggi(pos, da));
        }
    }
}

}  // namespace talven::editors

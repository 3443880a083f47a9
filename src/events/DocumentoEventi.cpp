#include "events/DocumentoEventi.h"

#include <cstring>
#include <type_traits>

namespace talven {

void DocumentoEventi::azzeraPerLettura() {
    // One clearing of the whole buffer: a record is plain bytes, and an empty one is all zeros.
    static_assert(std::is_trivially_copyable_v<Evento> && sizeof(Evento) == 12);
    std::memset(static_cast<void*>(eventi.data()), 0, eventi.size() * sizeof(Evento));
    numeroEventi = kEventiDocumentoNuovo;
    codiceFile = 0;
    for (auto* nomi : {&nomiIngressi, &nomiGruppi, &nomiUtenti, &nomiCanaliVolan, &nomiContattiC1,
                       &nomiContattiC2})
        std::memset(nomi->data(), '?', nomi->size());
    numeroNomiIngressi = 0;
    numeroNomiUtenti = 0;
}

bool conNomiCanaliVolan(uint8_t tipoCentrale, uint8_t versione) {
    return tipoCentrale == kCentraleKorval && versione >= 4;
}

bool conNomiContattiVolan(uint8_t tipoCentrale, uint8_t versione, uint8_t sottoversione) {
    return conNomiCanaliVolan(tipoCentrale, versione) && (versione > 4 || sottoversione != 0);
}

}  // namespace talven

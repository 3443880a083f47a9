#include "events/DocumentoEventi.h"

#include <algorithm>

namespace talven {

void DocumentoEventi::azzeraPerLettura() {
    std::fill(eventi.begin(), eventi.end(), Evento{});
    numeroEventi = kEventiDocumentoNuovo;
    codiceFile = 0;
    for (auto* nomi : {&nomiIngressi, &nomiGruppi, &nomiUtenti, &nomiCanaliVolan, &nomiContattiC1,
                       &nomiContattiC2})
        std::fill(nomi->begin(), nomi->end(), uint8_t('?'));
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

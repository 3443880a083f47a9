/*
 * Default behaviours shared by every field kind: refusal by an invalid value's message, a chooser
 * answer stored as its number, and footprint over the field's position.
 */
#include "editors/pattern/TipoCampo.h"

namespace talven::editors {

std::optional<std::string> TipoCampo::errore(const Valore& v, const Contesto&) const {
    if (v.valido) return std::nullopt;
    return v.errore;
}

Valore TipoCampo::risposta(uint32_t scelto, const Valore&, const Contesto&) const {
    Valore v;
    v.numero = scelto;
    return v;
}

void TipoCampo::impronta(Impronta& impronta, const Posizione& p, int indice,
                         const Contesto&) const {
    // Buttons, row lists and computed texts cover no bits.
    if (haValore() && memorizzato()) aggiungiImpronta(impronta, p, indice);
}

}  // namespace talven::editors

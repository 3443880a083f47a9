/*
 * Keeps the handler table in a function-local static, so registrations made while other files are
 * statically initialised find it already constructed, and creates memory areas on first request.
 */
#include "sim/TabellaGestori.h"

namespace talven::sim {

std::vector<VoceGestore>& tabellaGestori() {
    static std::vector<VoceGestore> tabella;
    return tabella;
}

// The first entry in registration order whose code matches and whose line and model masks both
// hold the request's bit wins.
const Gestore* trovaGestore(uint8_t codice, Modello modello, Linea linea) {
    for (auto& v : tabellaGestori())
        if (v.codice == codice && (v.linee & uint8_t(linea)) && (v.modelli & maschera(modello)))
            return &v.gestore;
    return nullptr;
}

std::vector<uint8_t>& StatoCentrale::area(const std::string& nome, size_t dimensione,
                                          uint8_t riempimento) {
    auto it = memoria.find(nome);
    // An existing area keeps its size and contents; `dimensione` and `riempimento` matter only on
    // the first call.
    if (it == memoria.end())
        it = memoria.emplace(nome, std::vector<uint8_t>(dimensione, riempimento)).first;
    return it->second;
}

}  // namespace talven::sim

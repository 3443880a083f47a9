/*
 * Builds test rows for the register: an installation with only name, customer and address set, and
 * an operation of a given type, start and outcome, lasting 1500 ms over 'seriale COM1'.
 */
#pragma once
// Installations and operations for the register's tests.

#include <string>

#include "registro/Impianto.h"

namespace talven::test {

inline Impianto impiantoDiProva(const std::string& nome, const std::string& cliente = {},
                                const std::string& indirizzo = {}) {
    Impianto i;
    i.nome = nome;
    i.cliente = cliente;
    i.indirizzo = indirizzo;
    return i;
}

inline Operazione operazioneDiProva(TipoOperazione tipo, int64_t inizioMs, EsitoOperazione esito) {
    Operazione o;
    o.tipo = tipo;
    o.inizioMs = inizioMs;
    o.durataMs = 1500;
    o.vettore = "seriale COM1";
    o.esito = esito;
    return o;
}

}  // namespace talven::test

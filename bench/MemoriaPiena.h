#pragma once
// A full event memory (32766 records) in which every record differs: the codes 1..165 in turn,
// dates over a century, parameters from a fixed seed, every name table full. The benchmarks of
// the list, the details, the print and the statistics share it.

#include <memory>

#include "events/DocumentoEventi.h"

namespace talven {

inline std::unique_ptr<DocumentoEventi> memoriaPiena(uint8_t tipo) {
    auto d = std::make_unique<DocumentoEventi>();
    d->tipoCentrale = tipo;
    d->versione = 4;
    d->sottoversione = 1;
    d->numeroEventi = kMassimoEventi;
    d->numeroNomiIngressi = kMassimoNomiIngressi;
    d->numeroNomiUtenti = kMassimoNomiUtenti;
    uint32_t x = 12345;
    for (int i = 0; i < kMassimoEventi; ++i) {
        x = x * 1103515245 + 12345;
        CampiEvento c;
        c.giornoSettimana = uint8_t(i % 7);
        c.giorno = uint8_t(1 + i % 28);
        c.mese = uint8_t(1 + i % 12);
        c.anno = uint8_t(i % 100);
        c.ora = uint8_t(i % 24);
        c.minuti = uint8_t(i % 60);
        c.secondi = uint8_t((i * 7) % 60);
        c.codice = uint8_t(1 + i % 165);
        c.parametro1 = uint8_t(x >> 8);
        c.parametro2 = uint8_t(x >> 16);
        c.parametroBreve = uint8_t(x >> 24);
        c.parametroLungo = x;
        d->eventi[size_t(i)] = componiEvento(c);
    }
    return d;
}

}  // namespace talven

/*
 * Helpers shared by the event tests. They build record fields on a fixed date and time, write
 * space-padded names into fixed-width tables, pad strings, and make a document holding one record.
 */
#pragma once
// Small helpers to build event records and documents for the tests.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "LinguaGuard.h"
#include "app/Impostazioni.h"
#include "events/DocumentoEventi.h"
#include "events/Evento.h"

namespace talven::test {

// 7 March 2009, 8:05:00, a Saturday.
inline CampiEvento campi(uint8_t codice, uint8_t p1 = 0, uint8_t p2 = 0, uint32_t pl = 0,
                         uint8_t pb = 0) {
    CampiEvento c;
    c.giornoSettimana = 5;
    c.giorno = 7;
    c.mese = 3;
    c.anno = 9;
    c.ora = 8;
    c.minuti = 5;
    c.secondi = 0;
    c.codice = codice;
    c.parametro1 = p1;
    c.parametro2 = p2;
    c.parametroLungo = pl;
    c.parametroBreve = pb;
    return c;
}

inline void nomina(std::vector<uint8_t>& tabella, int voce, int lunghezza,
                   const std::string& nome) {
    // Entry voce starts at byte voce * lunghezza; for example, user 99 at width 16 starts at 1584.
    // The entry is blanked first, so a short name ends in spaces rather than in whatever the table
    // held before.
    std::memset(&tabella[size_t(voce * lunghezza)], ' ', size_t(lunghezza));
    std::memcpy(&tabella[size_t(voce * lunghezza)], nome.data(), nome.size());
}

inline std::string padded(const std::string& s, size_t n) {
    // Requires n to be at least s.size().
    return s + std::string(n - s.size(), ' ');
}

// A document holding one record at index 0.
inline std::unique_ptr<DocumentoEventi> documentoCon(const CampiEvento& c,
                                                     uint8_t tipo = kCentraleKorval) {
    auto d = std::make_unique<DocumentoEventi>();
    d->tipoCentrale = tipo;
    // The count is set to 1, so only record 0 is part of the document.
    d->numeroEventi = 1;
    d->eventi[0] = componiEvento(c);
    return d;
}

}  // namespace talven::test

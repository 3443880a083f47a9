#pragma once
// A small event memory whose statistics are counted by hand: one or more events of every kind,
// the turn of a year at midnight, a leap day, the hour from midnight, an input with a name and
// one without, users named in each of the ways the codes keep them, two events whose date is not
// a day of the calendar, one whose hour is past 23, and three areas without an event.

#include <memory>

#include "FixtureEventi.h"

namespace talven::test {

struct RecordDiProva {
    uint8_t settimana, giorno, mese, anno, ora, minuti;
    uint8_t codice, p1 = 0, p2 = 0;
    uint32_t pl = 0;
    uint8_t pb = 0;
};

// Weekdays from Monday (0): 31/12/23 was a Sunday, 1/1/24 a Monday, 29/2/24 a Thursday.
inline const RecordDiProva kMemoriaDiProva[] = {
    {6, 31, 12, 23, 23, 59, 2, 4, 131, 1},      // 1  line 5 "Garage": alarm, last minute of 2023
    {0, 1, 1, 24, 0, 0, 97, 4, 118, 1},         // 2  line 5 restored at midnight
    {0, 1, 1, 24, 0, 30, 3, 1, 120, 1, 2},      // 3  line 3 of expansion 2, no name: alarm
    {3, 29, 2, 24, 12, 0, 141, 3, 0, 1},        // 4  Volan channel alarm on a leap day
    {2, 29, 2, 23, 9, 0, 11, 198},              // 5  mains failure on 29/2/23: no such day
    {2, 15, 13, 24, 9, 0, 50, 1, 100},          // 6  expansion 2 mains, month 13: no date
    {4, 1, 3, 24, 8, 0, 17, 2, 0, 4},           // 7  user 5 types his code (PL + 1)
    {4, 1, 3, 24, 8, 1, 165, 4, 0, 0x2005},     // 8  user 5 excludes a line remotely (P1 + 1)
    {4, 1, 3, 24, 8, 2, 10, 1, 0, 0x1243FFFF},  // 9  a wrong code on keypad 2
    {4, 1, 3, 24, 8, 3, 1, 0, 4, 0x3},          // 10 user 5 changes the state (U + 1)
    {4, 1, 3, 24, 8, 4, 43, 0, 7},              // 11 robbery from user 7 (U): an alarm
    {5, 2, 3, 24, 22, 0, 18, 0, 0, 0xFF},       // 12 timer
    {5, 2, 3, 24, 23, 0, 19, 0, 7, 0x1},        // 13 external input
    {5, 2, 3, 24, 23, 30, 114, 0, 1},           // 14 panic from user 2 (U + 1): an alarm
    {6, 3, 3, 24, 10, 0, 20, 0, 1, 0x1},        // 15 remote change by user 2 (U + 1)
    {6, 3, 3, 24, 25, 0, 5, 0},                 // 16 keypad fault at hour 25: an alarm
    {6, 3, 3, 24, 11, 0, 25, 0, 0, 0x3},        // 17 automatic groups
    {6, 3, 3, 24, 11, 5, 115},                  // 18 panel start-up: never selected by type
    {6, 3, 3, 24, 11, 6, 200},                  // 19 a code this version cannot decode
    {0, 0, 0, 0, 0, 0, 0},                      // 20 empty area
    {7, 3, 3, 24, 12, 0, 18},                   // 21 weekday 7: the panel's empty area
    {6, 3, 3, 24, 12, 0, 255},                  // 22 code 255: empty
};

inline std::unique_ptr<DocumentoEventi> memoriaDiProva() {
    auto d = std::make_unique<DocumentoEventi>();
    int i = 0;
    for (const RecordDiProva& r : kMemoriaDiProva) {
        CampiEvento c;
        c.giornoSettimana = r.settimana;
        c.giorno = r.giorno;
        c.mese = r.mese;
        c.anno = r.anno;
        c.ora = r.ora;
        c.minuti = r.minuti;
        c.codice = r.codice;
        c.parametro1 = r.p1;
        c.parametro2 = r.p2;
        c.parametroLungo = r.pl;
        c.parametroBreve = r.pb;
        d->eventi[size_t(i++)] = componiEvento(c);
    }
    d->numeroEventi = uint16_t(i);
    d->numeroNomiIngressi = 48;
    nomina(d->nomiIngressi, 4, kLunghezzaNomeIngresso, "  Garage");
    d->numeroNomiUtenti = 100;
    nomina(d->nomiUtenti, 4, kLunghezzaNomeUtente, "Rossi Mario");
    nomina(d->nomiUtenti, 1, kLunghezzaNomeUtente, "????");
    return d;
}

}  // namespace talven::test

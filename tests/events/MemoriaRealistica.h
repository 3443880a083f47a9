#pragma once
// A full event memory as an installation leaves it, for the statistics view's pictures and speed
// figures: about three months of an office with a dozen users opening in the morning and closing
// in the evening, doors opened by code all day, lights driven by code, timers and automatic
// groups, motion detectors pulsing while people are in, the garage input alarming most nights
// between two and three, the back door now and then, wrong codes from one keypad, a mains
// failure, faults, radio channels and remote connections. Deterministic.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "events/DocumentoEventi.h"
#include "events/Evento.h"

namespace talven::test {

inline std::unique_ptr<DocumentoEventi> memoriaRealistica(int quanti = kMassimoEventi) {
    auto d = std::make_unique<DocumentoEventi>();
    d->tipoCentrale = kCentraleKorval;
    d->versione = 5;
    uint32_t x = 0x9E3779B9u;
    auto caso = [&x](uint32_t n) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        return x % n;
    };
    auto nomina = [](std::vector<uint8_t>& t, int voce, int lunghezza, const char* nome) {
        std::memset(&t[size_t(voce * lunghezza)], ' ', size_t(lunghezza));
        std::memcpy(&t[size_t(voce * lunghezza)], nome, std::strlen(nome));
    };
    const char* ingressi[] = {"Ingresso principale",
                              "Vetrina",
                              "Ufficio",
                              "Magazzino",
                              "Garage",
                              "Retro",
                              "Scale",
                              "Bagno",
                              "Sala riunioni",
                              "Cucina",
                              "Archivio",
                              "Tetto"};
    for (int i = 0; i < 12; ++i) nomina(d->nomiIngressi, i, kLunghezzaNomeIngresso, ingressi[i]);
    nomina(d->nomiIngressi, 16 + 2, kLunghezzaNomeIngresso, "Cantina nord");
    nomina(d->nomiIngressi, 16 + 5, kLunghezzaNomeIngresso, "Cantina sud");
    d->numeroNomiIngressi = 48;
    const char* utenti[] = {"Rossi Mario", "Bianchi Anna", "Verdi Luca",  "Neri Paola",
                            "Gallo Marco", "Costa Sara",   "Fontana Ugo", "Greco Elena",
                            "Conti Piero", "Marino Rita",  "Ricci Dario", "Bruno Carla",
                            "Pulizie",     "Vigilanza"};
    for (int i = 0; i < 14; ++i) nomina(d->nomiUtenti, i, kLunghezzaNomeUtente, utenti[i]);
    d->numeroNomiUtenti = 100;

    int n = 0;
    // 1 January 2024 was a Monday.
    int giorno = 1, mese = 1, anno = 24, settimana = 0;
    static constexpr int kGiorniMese[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    auto aggiungi = [&](int ora, int minuti, uint8_t codice, uint8_t p1 = 0, uint8_t p2 = 0,
                        uint32_t pl = 0, uint8_t pb = 0) {
        if (n >= quanti) return;
        CampiEvento c;
        c.giornoSettimana = uint8_t(settimana);
        c.giorno = uint8_t(giorno);
        c.mese = uint8_t(mese);
        c.anno = uint8_t(anno);
        c.ora = uint8_t(ora);
        c.minuti = uint8_t(minuti);
        c.secondi = uint8_t(caso(60));
        c.codice = codice;
        c.parametro1 = p1;
        c.parametro2 = p2;
        c.parametroLungo = pl;
        c.parametroBreve = pb;
        d->eventi[size_t(n++)] = componiEvento(c);
    };
    while (n < quanti) {
        const bool feriale = settimana < 6;
        aggiungi(6, 0, 18, 0, 0, 0x0);  // the timer switches the perimeter off
        if (feriale) {
            // Opening: a few users type their code and change the state.
            for (int k = 0; k < 3 + int(caso(3)); ++k) {
                const uint32_t u = caso(12);
                const int m = int(caso(50));
                aggiungi(7 + k / 3, m, 17, uint8_t(caso(3)), 0, u);
                aggiungi(7 + k / 3, m, 1, uint8_t(u >> 8), uint8_t(u), 0x0, uint8_t(caso(3)));
            }
            for (int h = 8; h < 19; ++h) {
                // The staff open the doors with their codes, some far more than others...
                for (int k = 0; k < 18 + int(caso(6)); ++k)
                    aggiungi(h, int(caso(60)), 131, uint8_t(caso(2)), 0,
                             std::min(caso(12), caso(12)));
                // ... the motion detectors pulse while people are in...
                for (int k = 0; k < 12 + int(caso(5)); ++k)
                    aggiungi(h, int(caso(60)), 24, uint8_t(1 + caso(9)), 120, 1);
                // ... and the lights and shutters are driven by code.
                if (caso(2) == 0)
                    aggiungi(h, int(caso(60)), 37, uint8_t(caso(3)), uint8_t(caso(2)),
                             caso(12) | (uint32_t(1u << caso(6)) << 16));
                if (caso(4) == 0) aggiungi(h, int(caso(60)), 88, uint8_t(caso(3)), 0, caso(12));
            }
            if (caso(3) == 0) aggiungi(10 + int(caso(6)), int(caso(60)), 10, 2, 0, 0x1243FFFF);
            if (caso(9) == 0) aggiungi(14, int(caso(60)), 3, 0, 118, 1, uint8_t(caso(6)));
            // The cleaners, later.
            aggiungi(19, int(caso(30)), 17, 0, 0, 12);
            aggiungi(19, 40 + int(caso(15)), 17, 0, 0, 12);
            // Closing.
            for (int k = 0; k < 2 + int(caso(2)); ++k) {
                const uint32_t u = caso(12);
                const int m = int(caso(55));
                aggiungi(18, m, 17, uint8_t(caso(3)), 0, u);
                aggiungi(18, m, 1, uint8_t(u >> 8), uint8_t(u), 0xFFFFFFFF, 0);
            }
            aggiungi(20, 0, 25, 0, 0, 0xFFFFFFFF);  // the automatic groups close the rest
        } else if (caso(3) == 0) {
            aggiungi(10, int(caso(60)), 17, 0, 0, 13);  // the guard's round
            aggiungi(10, int(caso(60)), 1, 0, 13, 0xFFFFFFFF, 1);
        }
        aggiungi(22, 0, 18, 0, 0, 0xFFFFFFFF);  // the timer switches everything on
        // The garage alarms most nights between two and three, then restores.
        if (caso(10) < 7) {
            const int m = int(caso(60));
            aggiungi(2, m, 2, 4, 131, 1);
            aggiungi(2, m, 97, 4, 118, 1);
        }
        // The back door now and then at night, and other lines once in a while.
        if (caso(6) == 0) aggiungi(20 + int(caso(4)), int(caso(60)), 2, 5, 131, 1);
        if (caso(12) == 0) aggiungi(int(caso(24)), int(caso(60)), 2, uint8_t(caso(12)), 90, 1);
        if (caso(20) == 0) aggiungi(int(caso(24)), int(caso(60)), 141, uint8_t(caso(4)), 0, 1);
        if (caso(15) == 0) aggiungi(int(caso(24)), int(caso(60)), 20, 0, 13, 0x3);
        if (caso(30) == 0) {
            const int h = int(caso(24));
            aggiungi(h, 5, 11, 198);
            aggiungi(h, 50, 12, 228);
        }
        if (caso(25) == 0) aggiungi(int(caso(24)), int(caso(60)), 118, uint8_t(caso(2)));
        if (caso(40) == 0) aggiungi(int(caso(24)), int(caso(60)), 102);
        settimana = (settimana + 1) % 7;
        if (++giorno > kGiorniMese[mese - 1] + (mese == 2 && anno % 4 == 0)) {
            giorno = 1;
            if (++mese > 12) mese = 1, ++anno;
        }
    }
    d->numeroEventi = uint16_t(n);
    return d;
}

}  // namespace talven::test

/*
 * Implements the shared value choosers: the range the user and expansion choosers accept, the
 * group-text parser, the 32 boxes of the terminal and sector choosers, and the `DefScelta` field
 * definitions. Number fields carry only a 0..massimo range. Set and group fields supply lambdas
 * that turn a stored 32-bit value into the field's text and parse it back.
 */
#include "editors/security/ScelteValori.h"

#include <algorithm>
#include <cctype>

#include "editors/pattern/Numeri.h"
#include "text/Gruppi.h"
#include "text/MessaggioIntervallo.h"

namespace talven::editors {

IntervalloNumero intervalloScelta(const RichiestaScelta& r) {
    // A request range is used only when massimo exceeds minimo, so {0, 0} keeps the default.
    // Example: an expansion request with espansioni 8 gives 0..8.
    IntervalloNumero i{0, r.tipo == kSceltaIbra ? 256 : 2000};
    if (r.massimo > r.minimo) i = {r.minimo, r.massimo};
    // An expansion number stops at the expansions the panel takes, when the panel is known.
    if (r.tipo == kSceltaIbra && r.espansioni > 0) i.massimo = std::min(i.massimo, r.espansioni);
    return i;
}

uint32_t gruppiScelti(std::string_view testo) {
    // Text past 32 characters is dropped, and lower-case letters are raised so they match the
    // group alphabet.
    std::string maiuscolo(testo.substr(0, kLunghezzaGruppi));
    for (char& ch : maiuscolo) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return gruppiDaTesto(maiuscolo);
}

SceltaInsieme SceltaInsieme::terminali(uint32_t valore, bool lite) {
    // All 32 names are filled even on a lite panel; only the count of enabled boxes drops to 4.
    SceltaInsieme s(valore, lite ? 4 : kCaselle);
    for (int k = 0; k < kCaselle; ++k) s.nomi_[size_t(k)] = std::to_string(k + 1);
    return s;
}

SceltaInsieme SceltaInsieme::settori(uint32_t valore) {
    SceltaInsieme s(valore, kCaselle);
    for (int k = 0; k < kCaselle; ++k) s.nomi_[size_t(k)] = std::string(1, letteraGruppo(k));
    return s;
}

void SceltaInsieme::imposta(int k, bool on) {
    // Out-of-range and disabled indices are ignored, so boxes 5..32 of a lite panel keep the bits
    // of the stored value.
    if (k < 0 || k >= kCaselle || !abilitata(k)) return;
    if (on)
        valore_ |= 1u << k;
    else
        valore_ &= ~(1u << k);
}

namespace {

// ".1.5.32", "1,5,32" or "1 5 32" as a set of numbers 1..32; "" or "-" is the empty set.
Valore valoreInsiemeDaTesto(std::string_view t) {
    uint32_t insieme = 0;
    size_t i = 0;
    // Separators may lead or repeat, and each run of digits is one number: ".1.5.32" sets bits 0,
    // 4 and 31. Any other character rejects the whole text; 0 or 33 rejects it with the 1..32
    // range message.
    while (i < t.size()) {
        char ch = t[i];
        if (ch == '.' || ch == ',' || ch == ' ' || ch == '-') {
            ++i;
            continue;
        }
        size_t fine = i;
        while (fine < t.size() && std::isdigit(static_cast<unsigned char>(t[fine]))) ++fine;
        if (fine == i) return testoRifiutato(t);
        auto n = interoDigitato(t.substr(i, fine - i));
        if (!n || *n < 1 || *n > 32) return testoRifiutato(t, messaggioIntervallo(1, 32));
        insieme |= 1u << (*n - 1);
        i = fine;
    }
    return valoreScelto(insieme);
}

DefScelta sceltaNumero(const char* tipo, int64_t massimo) {
    DefScelta s;
    s.tipo = tipo;
    s.minimo = 0;
    s.massimo = massimo;
    return s;
}

DefScelta sceltaInsieme(const char* tipo) {
    DefScelta s;
    s.tipo = tipo;
    s.testo = [](uint32_t v, const Contesto&) { return testoInsieme(v); };
    s.daTesto = [](std::string_view t, const Contesto&) { return valoreInsiemeDaTesto(t); };
    return s;
}

}  // namespace

DefScelta sceltaUtente(int64_t massimo) {
    return sceltaNumero(kSceltaUtente, massimo);
}

DefScelta sceltaIbra() {
    return sceltaNumero(kSceltaIbra, 256);
}

DefScelta sceltaGruppi() {
    DefScelta s;
    s.tipo = kSceltaGruppi;
    s.testo = [](uint32_t v, const Contesto&) { return testoGruppi(v); };
    s.daTesto = [](std::string_view t, const Contesto&) { return valoreScelto(gruppiScelti(t)); };
    return s;
}

DefScelta sceltaTerminali() {
    return sceltaInsieme(kSceltaTerminali);
}

DefScelta sceltaSettori() {
    return sceltaInsieme(kSceltaSettori);
}

}  // namespace talven::editors

#include "text/TabelleCodici.h"

#include <array>
#include <utility>

namespace talven {

namespace {

// Icon code of list positions 1..26.
constexpr std::array<int, 26> kIconeOrizzonte = {18, 19, 20, 21, 22, 23, 24, 4,  26, 8,  30, 6,  3,
                                                 2,  28, 29, 7,  5,  27, 13, 17, 14, 15, 16, 12, 9};

// (stored code, list position) of the terminal list; position 6 has no entry in the list, so a
// code 8 shows no selection.
constexpr std::array<std::pair<int, int>, 6> kCodiciTerminale = {
    {{0, 0}, {3, 1}, {4, 2}, {5, 3}, {6, 4}, {8, 6}}};

// List position -> stored code; any other position stores 0.
constexpr std::array<std::pair<int, int>, 4> kPosizioniTerminale = {
    {{1, 3}, {2, 4}, {3, 5}, {4, 6}}};

}  // namespace

char cifraEsadecimale(std::string_view testo) {
    if (testo.empty()) return '0';
    const char c = testo[0];
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) return c;
    if (c >= 'a' && c <= 'f') return char(c - 'a' + 'A');
    return '0';
}

int posizioneIconaOrizzonte(int codice) {
    for (size_t i = 0; i < kIconeOrizzonte.size(); ++i)
        if (kIconeOrizzonte[i] == codice) return int(i) + 1;
    return 0;
}

int codiceIconaOrizzonte(int posizione) {
    if (posizione < 1 || posizione > int(kIconeOrizzonte.size())) return 0;
    return kIconeOrizzonte[size_t(posizione - 1)];
}

int posizioneListaTerminale(int codice) {
    for (const auto& [c, p] : kCodiciTerminale)
        if (c == codice) return p;
    return -1;
}

int codiceListaTerminale(int posizione) {
    for (const auto& [p, c] : kPosizioniTerminale)
        if (p == posizione) return c;
    return 0;
}

}  // namespace talven

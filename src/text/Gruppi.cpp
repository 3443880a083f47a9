/*
 * Turns group sets and number sets held as u32 bitmasks into text and back. The bit index is
 * either the position of a character in lettereGruppi or a 1-based number.
 */
#include "text/Gruppi.h"

namespace talven {

char letteraGruppo(int k) {
    return k >= 0 && k < 32 ? lettereGruppi[size_t(k)] : ' ';
}

std::string testoGruppi(uint32_t gruppi) {
    std::string testo(32, '-');
    for (int k = 0; k < 32; ++k)
        if (gruppi & (1u << k)) testo[size_t(k)] = letteraGruppo(k);
    return testo;
}

uint32_t gruppiDaTesto(std::string_view testo) {
    uint32_t gruppi = 0;
    for (char c : testo) {
        // The match is case-sensitive, so a lower-case letter sets nothing.
        const size_t k = lettereGruppi.find(c);
        if (k != std::string_view::npos) gruppi |= 1u << k;
    }
    return gruppi;
}

std::string testoInsieme(uint32_t insieme) {
    std::string testo;
    for (int k = 0; k < 32; ++k)
        if (insieme & (1u << k)) {
            testo += '.';
            testo += std::to_string(k + 1);
        }
    return testo;
}

std::optional<uint32_t> insiemeDaTesto(std::string_view testo, int massimo) {
    uint32_t insieme = 0;
    for (size_t i = 0; i < testo.size();) {
        if (testo[i] < '0' || testo[i] > '9') {
            ++i;
            continue;
        }
        int n = 0;
        for (; i < testo.size() && testo[i] >= '0' && testo[i] <= '9'; ++i) {
            n = n * 10 + (testo[i] - '0');
            // Checking after every digit stops a long run before n can overflow.
            if (n > massimo) return std::nullopt;
        }
        // A run of zeros such as "0" or "00" is refused.
        if (n < 1) return std::nullopt;
        insieme |= 1u << (n - 1);
    }
    return insieme;
}

std::string cifreBit(uint8_t byte) {
    std::string testo;
    for (int k = 0; k < 8; ++k)
        if (byte & (1u << k)) testo += char('1' + k);
    return testo;
}

}  // namespace talven

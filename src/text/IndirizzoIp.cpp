/*
 * Parses dotted IPv4 addresses into 32-bit values, first number in the high byte, and formats them
 * back.
 */
#include "text/IndirizzoIp.h"

#include <cstdio>

namespace talven {

std::optional<uint32_t> indirizzoDaTesto(const std::string& testo) {
    unsigned a, b, c, d;
    char resto;
    if (testo.find_first_of("+-") != std::string::npos) return {};
    // %u would accept a sign, hence the check above. The trailing %c matches only when characters
    // follow the fourth number, which makes the count 5.
    if (std::sscanf(testo.c_str(), "%u.%u.%u.%u%c", &a, &b, &c, &d, &resto) != 4) return {};
    if (a > 255 || b > 255 || c > 255 || d > 255) return {};
    return a << 24 | b << 16 | c << 8 | d;
}

std::string testoIndirizzo(uint32_t i) {
    return std::to_string(i >> 24) + "." + std::to_string((i >> 16) & 0xFF) + "." +
           std::to_string((i >> 8) & 0xFF) + "." + std::to_string(i & 0xFF);
}

}  // namespace talven

/*
 * Walks a UTF-8 string one sequence at a time. sequenza decodes and validates a sequence, and
 * controllo classifies its code point. testoVisibile copies accepted sequences unchanged and
 * writes "?" for a control character or for each byte where no valid sequence starts.
 * testoVisibileDaCampo first turns a raw field into text with testoDaCampo.
 */
#include "text/TestoEsterno.h"

#include "text/CampiTesto.h"

namespace talven {

namespace {

// Length of the well-formed UTF-8 sequence at `p` (0 when it is malformed), and its code point.
size_t sequenza(std::string_view s, size_t p, char32_t& c) {
    const auto b = [&](size_t i) { return uint8_t(s[p + i]); };
    // Bytes left from p; a sequence cut off by the end of the string is rejected below.
    const size_t resto = s.size() - p;
    const uint8_t primo = b(0);
    size_t n;
    char32_t minimo;
    if (primo < 0x80) {
        c = primo;
        return 1;
    } else if (primo >= 0xC2 && primo <= 0xDF) {
        n = 2, c = primo & 0x1F, minimo = 0x80;
    } else if (primo >= 0xE0 && primo <= 0xEF) {
        n = 3, c = primo & 0x0F, minimo = 0x800;
    } else if (primo >= 0xF0 && primo <= 0xF4) {
        n = 4, c = primo & 0x07, minimo = 0x10000;
    } else {
        return 0;
    }
    if (resto < n) return 0;
    for (size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return 0;
        c = c << 6 | (b(i) & 0x3F);
    }
    // minimo rejects overlong encodings: E0 80 80 decodes to 0, which is below 0x800. Surrogates
    // and values above U+10FFFF are rejected too.
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return n;
}

bool controllo(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

}  // namespace

std::string testoVisibile(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t p = 0; p < utf8.size();) {
        char32_t c = 0;
        const size_t n = sequenza(utf8, p, c);
        if (n == 0 || controllo(c)) {
            out += '?';
            // A malformed start advances one byte, so the following bytes are tried again as
            // starts. A control character consumes its whole sequence for a single "?".
            p += n == 0 ? 1 : n;
        } else {
            out.append(utf8.substr(p, n));
            p += n;
        }
    }
    return out;
}

std::string testoVisibileDaCampo(const uint8_t* campo, size_t n) {
    return testoVisibile(testoDaCampo(campo, n));
}

}  // namespace talven

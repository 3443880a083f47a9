/*
 * Converts between Windows-1252 bytes and UTF-8 one character at a time. cp1252ToUtf8 maps each
 * byte to a code point, directly or through kDa80, and encodes it with aggiungiUtf8. utf8ToCp1252
 * walks the text with leggiUtf8 and maps each code point back with byteDaCodice. A failed decode
 * and an unmappable code point both become "?".
 */
#include "text/Cp1252.h"

#include <array>
#include <cstdint>

namespace talven {

namespace {

// The code points of bytes 0x80..0x9F; the rest of the set equals Latin-1.
constexpr std::array<char32_t, 32> kDa80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Writes at most three bytes, which is enough here because every code point passed in comes from a
// byte or from kDa80, and all of them are below 0x10000.
void aggiungiUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

char byteDaCodice(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
    // Code points 0x80..0x9F and the signs above 0xFF are found by their position in kDa80: U+20AC
    // gives 0x80.
    for (size_t i = 0; i < kDa80.size(); ++i)
        if (kDa80[i] == c) return char(0x80 + i);
    return '?';
}

// Decodes one UTF-8 character at `i`; returns false (and advances by one byte) when the bytes
// there do not form a well-formed sequence.
bool leggiUtf8(std::string_view s, size_t& i, char32_t& c) {
    const auto b0 = uint8_t(s[i]);
    int seguenti;
    char32_t minimo;
    if (b0 < 0x80) {
        c = b0;
        ++i;
        return true;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        seguenti = 1, minimo = 0x80, c = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        seguenti = 2, minimo = 0x800, c = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        seguenti = 3, minimo = 0x10000, c = b0 & 0x07;
    } else {
        ++i;
        return false;
    }
    for (int k = 1; k <= seguenti; ++k) {
        // A missing continuation byte, including one past the end, consumes only the lead, so each
        // following byte is judged on its own.
        if (i + size_t(k) >= s.size() || (uint8_t(s[i + size_t(k)]) & 0xC0) != 0x80) {
            ++i;
            return false;
        }
        c = (c << 6) | (uint8_t(s[i + size_t(k)]) & 0x3F);
    }
    // Rejects overlong forms, code points past 0x10FFFF and surrogates.
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return false;
    }
    i += size_t(seguenti) + 1;
    return true;
}

}  // namespace

std::string cp1252ToUtf8(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size());
    for (char ch : cp1252) {
        const auto b = uint8_t(ch);
        aggiungiUtf8(out, b >= 0x80 && b < 0xA0 ? kDa80[b - 0x80] : char32_t(b));
    }
    return out;
}

std::string utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t c;
        out += leggiUtf8(utf8, i, c) ? byteDaCodice(c) : '?';
    }
    return out;
}

}  // namespace talven

/*
 * Converts user codes and six-digit values between typed text and their packed nibble form:
 * codiceDaTesto and testoCodice make one round trip, seiCifreDaTesto and testoSeiCifre the other.
 */
#include "text/Codici.h"

#include "text/Cp1252.h"

namespace talven {

std::optional<uint32_t> codiceDaTesto(std::string_view testo) {
    if (testo.empty()) return kNessunCodice;
    const std::string caratteri = utf8ToCp1252(testo);
    // The length counts converted characters, separators included, so "12-34-56-78" is refused
    // even though it has only eight digits.
    if (caratteri.size() > 8) return std::nullopt;
    // Starts with every nibble at 0xF and fills one nibble per digit from the top: "12-34" gives
    // 0x1234FFFF.
    uint32_t codice = kNessunCodice;
    int cifre = 0;
    for (char c : caratteri) {
        if (c < '0' || c > '9') continue;
        const int spostamento = 28 - 4 * cifre;
        codice = (codice & ~(0xFu << spostamento)) | (uint32_t(c - '0') << spostamento);
        ++cifre;
    }
    if (cifre < 4) return std::nullopt;
    return codice;
}

std::string testoCodice(uint32_t codice) {
    std::string testo;
    for (int i = 7; i >= 0; --i) {
        const uint32_t cifra = (codice >> (4 * i)) & 0xF;
        testo += cifra == 0xF ? '-' : char('0' + cifra);
    }
    return testo;
}

bool seiCifreDaTesto(std::string_view testo, uint8_t* tre) {
    if (testo.empty()) {
        tre[0] = tre[1] = tre[2] = 0xFF;
        return true;
    }
    if (testo.size() != 6) return false;
    for (char c : testo)
        if (c < '0' || c > '9') return false;
    for (int i = 0; i < 3; ++i)
        tre[i] = uint8_t((testo[size_t(2 * i)] - '0') | ((testo[size_t(2 * i + 1)] - '0') << 4));
    return true;
}

std::string testoSeiCifre(const uint8_t* tre) {
    std::string testo;
    for (int i = 0; i < 3; ++i) {
        testo += char(0x30 + (tre[i] & 0xF));
        testo += char(0x30 + (tre[i] >> 4));
    }
    return testo;
}

}  // namespace talven

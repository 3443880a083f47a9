/*
 * Converts between text and the ten-byte telephone field in two layouts. The plain layout packs
 * digits high nibble first. The communicator layout packs them low nibble first, or instead holds
 * an IP address marked by a leading 0xEE byte, or a short text whose first byte is 'J'..'O'.
 * impacchettaCifre and mostraCifre do the nibble work for both layouts, and on the way back the
 * first byte alone picks the form. cifreOttetto parses the address octets and is also exported.
 */
#include "text/Telefoni.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "text/Cp1252.h"

namespace talven {

namespace {

constexpr uint8_t kIndirizzoIP = 0xEE;
// Twenty digits, two per byte.
constexpr size_t kCifre = 2 * kByteNumeroTelefono;

bool eCifra(char c) {
    return c >= '0' && c <= '9';
}

char carattereNibble(unsigned nibble) {
    // Nibbles 0..9 become their digit character.
    return nibble >= 0xF ? '-' : char('0' + nibble);
}

// Stores the digits of the text into the twenty nibbles; `altoPrima` puts the first digit of
// each byte into its high nibble.
void impacchettaCifre(std::string_view testo, uint8_t* dieci, bool altoPrima) {
    // Starting from all 0xFF leaves every nibble that is not written empty; each write below keeps
    // the other nibble of its byte.
    std::memset(dieci, 0xFF, kByteNumeroTelefono);
    size_t n = 0;
    for (char c : testo) {
        if (!eCifra(c)) continue;
        if (n == kCifre) break;
        // With altoPrima the even-numbered digits go high: "12" gives byte 0x12, and without it
        // 0x21.
        const bool alto = (n % 2 == 0) == altoPrima;
        uint8_t& b = dieci[n / 2];
        b = alto ? uint8_t((b & 0x0F) | ((c - '0') << 4)) : uint8_t((b & 0xF0) | (c - '0'));
        ++n;
    }
}

std::string mostraCifre(const uint8_t* dieci, bool altoPrima) {
    std::string testo;
    for (size_t i = 0; i < kByteNumeroTelefono; ++i) {
        const unsigned alto = dieci[i] >> 4, basso = dieci[i] & 0xF;
        testo += carattereNibble(altoPrima ? alto : basso);
        testo += carattereNibble(altoPrima ? basso : alto);
    }
    return testo;
}

// "IP" and one separator, then four octets each followed by one separator (the last may end
// the text).
bool leggiIndirizzo(std::string_view testo, std::array<uint8_t, 4>& ottetti) {
    size_t pos = 3;
    for (size_t k = 0; k < 4; ++k) {
        // When pos equals the size, the empty rest makes cifreOttetto fail, so a missing octet is
        // refused.
        if (pos > testo.size()) return false;
        const auto letti = cifreOttetto(testo.substr(pos), ottetti[k]);
        if (!letti) return false;
        pos += *letti + 1;
    }
    return true;
}

}  // namespace

void numeroDaTesto20(std::string_view testo, uint8_t* dieci) {
    impacchettaCifre(testo, dieci, true);
}

std::string testoNumero20(const uint8_t* dieci) {
    return mostraCifre(dieci, true);
}

void numeroComunicatoreDaTesto(std::string_view testo, uint8_t* dieci) {
    const std::string caratteri = utf8ToCp1252(testo);
    if (caratteri.size() >= 10 && caratteri.starts_with("IP")) {
        std::array<uint8_t, 4> ottetti{};
        std::memset(dieci, 0xFF, kByteNumeroTelefono);
        if (leggiIndirizzo(caratteri, ottetti)) {
            // Byte 0 becomes 0xEE only after all four octets have parsed.
            dieci[0] = kIndirizzoIP;
            std::memcpy(dieci + 1, ottetti.data(), ottetti.size());
        }
        return;
    }
    if (!caratteri.empty() && caratteri[0] >= 'J' && caratteri[0] <= 'O') {
        // Its first ten characters, zero padded: a longer text never reaches the next field.
        std::memset(dieci, 0, kByteNumeroTelefono);
        std::memcpy(dieci, caratteri.data(), std::min(caratteri.size(), kByteNumeroTelefono));
        return;
    }
    impacchettaCifre(caratteri, dieci, false);
}

std::string testoNumeroComunicatore(const uint8_t* dieci) {
    // Only bytes 1..4 are read in the address form.
    if (dieci[0] == kIndirizzoIP) {
        return "IP " + std::to_string(dieci[1]) + "." + std::to_string(dieci[2]) + "." +
               std::to_string(dieci[3]) + "." + std::to_string(dieci[4]);
    }
    if (dieci[0] >= 'J' && dieci[0] <= 'O') {
        // The text ends at its terminating zero byte, or at the end of the field.
        size_t n = 0;
        while (n < kByteNumeroTelefono && dieci[n] >= 32) ++n;
        return cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(dieci), n));
    }
    return mostraCifre(dieci, false);
}

std::string testoAbilitazioniChiamata(uint16_t abilitazioni) {
    constexpr std::string_view kLettere = "ABCDEFGHIL";
    std::string testo;
    for (size_t k = 0; k < kLettere.size(); ++k)
        testo += abilitazioni & (1u << k) ? kLettere[k] : '-';
    return testo;
}

std::string nomeProtocollo(int codice) {
    static constexpr std::array<const char*, 5> kNomi = {"NOX", "Contact ID", "DTMF 4-1",
                                                         "DTMF 4-2", "Tono allarme"};
    // Codes 0..4 index the table; every other code, negatives included, is shown as "Vocale".
    if (codice >= 0 && size_t(codice) < kNomi.size()) return kNomi[size_t(codice)];
    return "Vocale";
}

std::optional<size_t> cifreOttetto(std::string_view testo, uint8_t& valore) {
    size_t n = 0;
    unsigned v = 0;
    while (n < 3 && n < testo.size() && eCifra(testo[n])) v = v * 10 + unsigned(testo[n++] - '0');
    // Three digits from 256 to 999 fail rather than wrap.
    if (n == 0 || v > 255) return std::nullopt;
    valore = uint8_t(v);
    return n;
}

}  // namespace talven

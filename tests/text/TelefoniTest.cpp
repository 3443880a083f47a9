/*
 * Checks how phone numbers and communicator entries are packed into ten-byte fields and shown
 * again, with a round trip for each case. Also checks call flags, protocol names and the parsing
 * of octets.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "text/Telefoni.h"

using namespace talven;

using Dieci = std::array<uint8_t, 10>;

namespace {
// A field of ten 0xFF bytes, which is the empty form.
Dieci ff() {
    Dieci d;
    d.fill(0xFF);
    return d;
}
}  // namespace

TEST(Telefoni, TwentyDigitsHighNibbleFirst) {
    struct Caso {
        const char* testo;
        Dieci byte;
        const char* mostrato;
    };
    // Stores up to 20 digits, two per byte, with the first digit in the high nibble. Non-digits
    // are skipped, digits past the twentieth are dropped, and unused nibbles stay F and are shown
    // as dashes.
    const Caso casi[] = {
        {"", ff(), "--------------------"},
        {"0521-123",
         {0x05, 0x21, 0x12, 0x3F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
         "0521123-------------"},
        {"1234567890123456789012",
         {0x12, 0x34, 0x56, 0x78, 0x90, 0x12, 0x34, 0x56, 0x78, 0x90},
         "12345678901234567890"},
        {"nessuno", ff(), "--------------------"},
    };
    for (const auto& c : casi) {
        Dieci d{};
        numeroDaTesto20(c.testo, d.data());
        EXPECT_EQ(d, c.byte) << c.testo;
        EXPECT_EQ(testoNumero20(d.data()), c.mostrato);
        Dieci ancora{};
        // Parsing the shown text, dashes included, must rebuild the same bytes.
        numeroDaTesto20(testoNumero20(d.data()), ancora.data());
        EXPECT_EQ(ancora, d) << c.testo;
    }
}

TEST(Telefoni, CommunicatorForm) {
    struct Caso {
        const char* testo;
        Dieci byte;
        const char* mostrato;
    };
    // "IP" followed by four octets stores 0xEE and then the octets. A bad or missing octet leaves
    // the field empty. A text starting with a letter is kept as up to ten characters padded with
    // zeros, and its multibyte character becomes a single byte. Digits here go into the low nibble
    // first, so 0521 starts with 0x50.
    const Caso casi[] = {
        {"IP 10.0.0.1", {0xEE, 10, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "IP 10.0.0.1"},
        {"IP 192.168.1.10",
         {0xEE, 192, 168, 1, 10, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
         "IP 192.168.1.10"},
        {"IP:1.2.3.4", {0xEE, 1, 2, 3, 4, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "IP 1.2.3.4"},
        {"IP 10.0.0.x", ff(), "--------------------"},   // an octet that does not parse
        {"IP 300.1.1.1", ff(), "--------------------"},  // an octet beyond a byte
        {"IP 10.0.0.", ff(), "--------------------"},    // only three octets
        {"IP 1.2",
         {0x21, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
         "12------------------"},  // too short to be an address: its digits
        {"Mario", {'M', 'a', 'r', 'i', 'o', 0, 0, 0, 0, 0}, "Mario"},
        {"OFFICE1234", {'O', 'F', 'F', 'I', 'C', 'E', '1', '2', '3', '4'}, "OFFICE1234"},
        // A longer text keeps its first ten characters: nothing spills into the next number.
        {"LINEA-ALLARMI-2", {'L', 'I', 'N', 'E', 'A', '-', 'A', 'L', 'L', 'A'}, "LINEA-ALLA"},
        {"Jo\xC3\xAB", {'J', 'o', 0xEB, 0, 0, 0, 0, 0, 0, 0}, "Jo\xC3\xAB"},
        {"Pietro", ff(), "--------------------"},  // "P" is past "O": digits, and there are none
        {"", ff(), "--------------------"},
        {"0521 123",
         {0x50, 0x12, 0x21, 0xF3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
         "0521123-------------"},
        {"123456789012345678901",
         {0x21, 0x43, 0x65, 0x87, 0x09, 0x21, 0x43, 0x65, 0x87, 0x09},
         "12345678901234567890"},
    };
    for (const auto& c : casi) {
        Dieci d{};
        numeroComunicatoreDaTesto(c.testo, d.data());
        EXPECT_EQ(d, c.byte) << c.testo;
        EXPECT_EQ(testoNumeroComunicatore(d.data()), c.mostrato) << c.testo;
        // What is shown parses back to the same bytes.
        Dieci ancora{};
        numeroComunicatoreDaTesto(testoNumeroComunicatore(d.data()), ancora.data());
        EXPECT_EQ(ancora, d) << c.testo;
    }
}

TEST(Telefoni, StoredTextStopsAtTheFieldEnd) {
    // Ten characters with no zero are shown whole, and display stops at the first zero or control
    // byte.
    const Dieci pieno = {'K', 'K', 'K', 'K', 'K', 'K', 'K', 'K', 'K', 'K'};
    EXPECT_EQ(testoNumeroComunicatore(pieno.data()), "KKKKKKKKKK");
    const Dieci conControllo = {'L', 'a', 0x01, 'x', 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(testoNumeroComunicatore(conControllo.data()), "La");
}

TEST(Telefoni, CallFlagsAndProtocols) {
    // There are ten flags, from bit 0 as A to bit 9 as L, with no J; higher bits are ignored.
    EXPECT_EQ(testoAbilitazioniChiamata(0), "----------");
    EXPECT_EQ(testoAbilitazioniChiamata(0x3FF), "ABCDEFGHIL");
    EXPECT_EQ(testoAbilitazioniChiamata(0x201 | 0xFC00), "A--------L");
    const std::vector<std::pair<int, const char*>> protocolli = {
        {0, "NOX"},          {1, "Contact ID"}, {2, "DTMF 4-1"}, {3, "DTMF 4-2"},
        {4, "Tono allarme"}, {5, "Vocale"},     {255, "Vocale"}, {-1, "Vocale"}};
    for (const auto& [codice, nome] : protocolli) EXPECT_EQ(nomeProtocollo(codice), nome);
}

TEST(Telefoni, OctetDigits) {
    struct Caso {
        const char* testo;
        std::optional<size_t> letti;
        uint8_t valore;
    };
    // At most three leading digits are read, and their count is returned, so 1234 reads 123. A
    // value over 255, or text with no leading digit, gives no count.
    const Caso casi[] = {
        {"0", 1, 0},           {"10.0", 2, 10},          {"255", 3, 255},
        {"1234", 3, 123},      {"256", std::nullopt, 0}, {"999.", std::nullopt, 0},
        {"", std::nullopt, 0}, {".1", std::nullopt, 0},  {"x", std::nullopt, 0},
    };
    for (const auto& c : casi) {
        uint8_t v = 0;
        EXPECT_EQ(cifreOttetto(c.testo, v), c.letti) << c.testo;
        if (c.letti) {
            EXPECT_EQ(v, c.valore) << c.testo;
        }
    }
}

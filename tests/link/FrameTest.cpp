// Byte layouts of the three carriers against vectors worked out by hand from the frame rules.

#include <gtest/gtest.h>

#include "FrameCentrale.h"
#include "link/Frame.h"

namespace talven {
namespace {

TEST(FrameSeriale, UserCodeFramesOfAFourDigitCode) {
    // For type 2, 0x0A follows 0xA5, and the first ten bytes sum to 762 = 0x2FA, written
    // big-endian in four bytes. Type 1 drops the 0x0A, so the sum falls by 10 to 0x2F0.
    EXPECT_EQ(frameCodiceUtente(2, 0x1234FFFF), (Bytes{0xA5, 0x0A, 0x01, 0x00, 0x05, 0x01, 0x12,
                                                       0x34, 0xFF, 0xFF, 0x00, 0x00, 0x02, 0xFA}));
    EXPECT_EQ(frameCodiceUtente(1, 0x1234FFFF), (Bytes{0xA5, 0x01, 0x00, 0x05, 0x01, 0x12, 0x34,
                                                       0xFF, 0xFF, 0x00, 0x00, 0x02, 0xF0}));
}

TEST(FrameSeriale, EmptyPayloadRequestFrames) {
    // With no payload the sum is the header alone: 0xA5 + 0x0A + 0x01 = 0xB0 for type 2 and 0xA5 +
    // 0x01 = 0xA6 for type 1.
    EXPECT_EQ(frameRichiestaSeriale(2, 1, nullptr, 0),
              (Bytes{0xA5, 0x0A, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0xB0}));
    EXPECT_EQ(frameRichiestaSeriale(1, 1, nullptr, 0),
              (Bytes{0xA5, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0xA6}));
}

TEST(FrameSeriale, ChecksumIsThirtyTwoBitsAndCarriesTheQualifier) {
    Bytes ff(2048, 0xFF);
    Bytes f = frameRichiestaSeriale(2, 1, ff.data(), ff.size());
    ASSERT_EQ(f.size(), 2048u + 9);
    // 0xA5 + 0x0A + 1 + 0x08 + 0x00 + 2048 × 0xFF = 0x0007F8B8: its upper bytes are not zero.
    EXPECT_EQ(Bytes(f.end() - 4, f.end()), (Bytes{0x00, 0x07, 0xF8, 0xB8}));
    EXPECT_EQ(f[2], 1);
    // Byte 2 carries whatever qualifier is given, here 5.
    EXPECT_EQ(frameRichiestaSeriale(2, 5, nullptr, 0)[2], 5);
}

TEST(FrameModem, ShortAndLongFrames) {
    const uint8_t login[] = {0x01, 0x40, 0x27, 0x15, 0x93};
    // The short frame's last byte, 0x11, is the low byte of type 0x01 plus the payload sum 0x110;
    // the length byte 0x05 is not included. The long frame's 0x16 adds 0x00 and 0x05 as well,
    // giving 0x116.
    EXPECT_EQ(frameModemCorto(1, login, 5),
              (Bytes{0x01, 0x05, 0x01, 0x40, 0x27, 0x15, 0x93, 0x11}));
    EXPECT_EQ(frameModemLungo(1, login, 5),
              (Bytes{0xAA, 0x01, 0x00, 0x05, 0x01, 0x40, 0x27, 0x15, 0x93, 0x16}));
    // The long frame's sum takes in both length bytes.
    Bytes grande(540, 0x01);
    Bytes f = frameModemLungo(1, grande.data(), grande.size());
    // 540 is 0x021C, written big-endian in bytes 2 and 3.
    EXPECT_EQ(f[2], 0x02);
    EXPECT_EQ(f[3], 0x1C);
    // uint8_t keeps only the low byte: 1 + 2 + 28 + 540 = 571 = 0x23B, giving 0x3B.
    EXPECT_EQ(f.back(), uint8_t(1 + 0x02 + 0x1C + 540));
}

TEST(FrameRete, KeyAndFrameFromAKnownNonce) {
    Nonce n{0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};
    Chiave k = derivaChiave(n);
    EXPECT_EQ(k, (Chiave{0xDD, 0x66, 0x33, 0x77}));
    const uint8_t fine[] = {41};
    // Thirteen bytes: 0xA5, the six changed password bytes, 0x01, the length 0x0001, the payload
    // 41 (0x29) and two trailing bytes.
    EXPECT_EQ(frameRete("TALVEN", k, fine, 1), (Bytes{0xA5, 0x31, 0xDB, 0x7F, 0xDF, 0x22, 0xE8,
                                                      0x01, 0x00, 0x01, 0x29, 0x2B, 0x5A}));
    // Before any greeting the key is zero and the password goes as it is.
    Bytes f = frameRete("TALVEN", Chiave{}, fine, 1);
    EXPECT_EQ(std::string(f.begin() + 1, f.begin() + 7), "TALVEN");
    // The user code of a login is changed with the same key: +k0 -k1 +k2 -k3.
    uint8_t codice[] = {0x40, 0x27, 0x15, 0x93};
    // Worked modulo 256: 0x40 + 0xDD = 0x11D gives 0x1D, 0x27 − 0x66 wraps to 0xC1, 0x15 + 0x33 =
    // 0x48 and 0x93 − 0x77 = 0x1C.
    applicaChiave(codice, 4, k);
    EXPECT_EQ(Bytes(codice, codice + 4), (Bytes{0x1D, 0xC1, 0x48, 0x1C}));
}

TEST(FrameRete, ScanningTheStream) {
    Bytes buono = test::frameReteCentrale({1, 2, 3});
    struct Caso {
        const char* nome;
        Bytes flusso;
        EsitoScansione::Tipo tipo;
        size_t inizio;
    };
    Bytes conSpazzatura{0x00, 0x13, 0x5A};
    conSpazzatura.insert(conSpazzatura.end(), buono.begin(), buono.end());
    Bytes troppoLungo{0xA5, 0x0A, 0x08, 0x01};  // announces 2049 bytes
    troppoLungo.insert(troppoLungo.end(), buono.begin(), buono.end());
    Bytes sommaErrata = buono;
    sommaErrata[7] ^= 1;
    sommaErrata.insert(sommaErrata.end(), buono.begin(), buono.end());
    Bytes codaErrata = buono;
    codaErrata.back() = 0x00;
    codaErrata.insert(codaErrata.end(), buono.begin(), buono.end());
    const Caso casi[] = {
        {"good frame", buono, EsitoScansione::Trovato, 0},
        {"junk before", conSpazzatura, EsitoScansione::Trovato, 3},
        {"no start byte", {0x01, 0x02, 0x5A}, EsitoScansione::Niente, 0},
        {"cut short", Bytes(buono.begin(), buono.end() - 1), EsitoScansione::Incompleto, 0},
        {"length over 2048 skipped", troppoLungo, EsitoScansione::Trovato, 4},
        {"bad checksum skipped", sommaErrata, EsitoScansione::Trovato, buono.size()},
        {"bad trailer skipped", codaErrata, EsitoScansione::Trovato, buono.size()},
    };
    for (const auto& c : casi) {
        // For Trovato, inizio and fine must bound exactly one good frame. A bad length, sum or
        // trailer makes the scan move past that start and find the good copy behind it.
        EsitoScansione e = cercaFrameRete(c.flusso.data(), c.flusso.size());
        EXPECT_EQ(e.tipo, c.tipo) << c.nome;
        if (e.tipo == EsitoScansione::Trovato) {
            EXPECT_EQ(e.inizio, c.inizio) << c.nome;
            EXPECT_EQ(e.fine, c.inizio + buono.size()) << c.nome;
        }
    }
}

TEST(CodiceUtente, Encoding) {
    struct Caso {
        const char* testo;
        std::optional<uint32_t> atteso;
    };
    const Caso casi[] = {
        {"1234", 0x1234FFFF},
        {"40271593", 0x40271593},
        {"12a34", 0x1234FFFF},
        {"123", std::nullopt},
        {"123456789", std::nullopt},
        {"1234567a9", std::nullopt},
        {"", std::nullopt},
        // Other characters count towards eight: seven digits and a letter fill seven nibbles.
        {"1234567x", 0x1234567F},
        {"abcd1234", 0x1234FFFF},
    };
    // Digits fill the nibbles from the top in order and unused nibbles are F, so "1234" gives
    // 0x1234FFFF. "123", the empty string and both nine-character texts give no value.
    for (const auto& c : casi) EXPECT_EQ(codificaCodiceUtente(c.testo), c.atteso) << c.testo;
}

}  // namespace
}  // namespace talven

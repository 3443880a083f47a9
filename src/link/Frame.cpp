/*
 * Builds and parses the byte frames of the serial, modem and network carriers, each checksum being
 * a byte sum from somma32 over a carrier-specific span. The builders return a fresh vector each
 * time. prendiFrameRete runs cercaFrameRete on a receive buffer and consumes from its front, so
 * the caller keeps appending stream bytes to the same buffer between calls.
 */
#include "link/Frame.h"

#include "common/Bytes.h"

namespace talven {

uint32_t somma32(const uint8_t* p, size_t n, uint32_t iniziale) {
    uint32_t s = iniziale;
    for (size_t i = 0; i < n; ++i) s += p[i];
    return s;
}

Bytes frameRichiestaSeriale(uint8_t tipoCentrale, uint8_t qualificatore, const uint8_t* payload,
                            size_t n) {
    Bytes f;
    f.reserve(n + 9);
    f.push_back(kInizioFrame);
    // Model 1 carries no qualifier byte; for the others it follows the id. The 32-bit sum covers
    // every byte from 0xA5 to the end of the payload, header included.
    if (tipoCentrale == 1) {
        f.push_back(kIdVestra);
    } else {
        f.push_back(kIdKorval);
        f.push_back(qualificatore);
    }
    f.push_back(uint8_t(n >> 8));
    f.push_back(uint8_t(n));
    f.insert(f.end(), payload, payload + n);
    uint32_t s = somma32(f.data(), f.size());
    f.resize(f.size() + 4);
    scriviBE32(f.data() + f.size() - 4, s);
    return f;
}

Bytes frameCodiceUtente(uint8_t tipoCentrale, uint32_t codice) {
    uint8_t p[5] = {0x01};
    scriviBE32(p + 1, codice);
    return frameRichiestaSeriale(tipoCentrale, 1, p, 5);
}

Bytes frameModemCorto(uint8_t indirizzo, const uint8_t* payload, size_t n) {
    Bytes f;
    f.reserve(n + 3);
    f.push_back(indirizzo);
    f.push_back(uint8_t(n));
    f.insert(f.end(), payload, payload + n);
    // The short frame's sum starts from the address and leaves out the length byte.
    f.push_back(uint8_t(somma32(payload, n, indirizzo)));
    return f;
}

Bytes frameModemLungo(uint8_t indirizzo, const uint8_t* payload, size_t n) {
    Bytes f;
    f.reserve(n + 5);
    f.push_back(kInizioModem);
    f.push_back(indirizzo);
    f.push_back(uint8_t(n >> 8));
    f.push_back(uint8_t(n));
    f.insert(f.end(), payload, payload + n);
    f.push_back(uint8_t(somma32(payload, n, uint32_t(indirizzo) + uint8_t(n >> 8) + uint8_t(n))));
    return f;
}

Chiave derivaChiave(const Nonce& s) {
    return {uint8_t((s[7] ^ s[0]) | (s[1] ^ s[6])), uint8_t(s[5] | (s[6] & s[1])),
            uint8_t((s[1] ^ s[0]) & (s[2] | s[5])), uint8_t((s[4] ^ s[3]) | (s[2] ^ s[3]))};
}

void applicaChiave(uint8_t* p, size_t n, const Chiave& k) {
    for (size_t i = 0; i < n; ++i)
        p[i] = (i % 2 == 0) ? uint8_t(p[i] + k[i % 4]) : uint8_t(p[i] - k[i % 4]);
}

Bytes frameRete(const std::string& password, const Chiave& k, const uint8_t* payload, size_t n) {
    Bytes f;
    f.reserve(n + 12);
    f.push_back(kInizioFrame);
    uint8_t pw[6];
    for (size_t i = 0; i < 6; ++i)
        pw[i] = i < password.size() ? uint8_t(password[i]) : uint8_t(' ');
    applicaChiave(pw, 6, k);
    f.insert(f.end(), pw, pw + 6);
    f.push_back(0x01);
    f.push_back(uint8_t(n >> 8));
    f.push_back(uint8_t(n));
    f.insert(f.end(), payload, payload + n);
    // The sum leaves out 0xA5 and the password: payload 10 20 with n = 2 gives 1 + 0 + 2 + 0x10 +
    // 0x20 = 0x33.
    f.push_back(uint8_t(somma32(payload, n, 1u + uint8_t(n >> 8) + uint8_t(n))));
    f.push_back(kFineFrameRete);
    return f;
}

EsitoScansione cercaFrameRete(const uint8_t* p, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        if (p[i] != kInizioFrame) continue;
        // Four bytes are needed to read the length; a candidate too short for that, or for its
        // announced len + 6 bytes, stops the scan at that 0xA5 as Incompleto.
        if (n - i < 4) return {EsitoScansione::Incompleto, i, 0};
        size_t len = leggiBE16(p + i + 2);
        if (len > kMaxPayloadRete) continue;
        if (n - i < len + 6) return {EsitoScansione::Incompleto, i, 0};
        // The received sum starts from the byte after 0xA5 plus the two length bytes; a bad sum or
        // trailer moves the scan on to the next 0xA5.
        uint8_t s = uint8_t(somma32(p + i + 4, len, uint32_t(p[i + 1]) + p[i + 2] + p[i + 3]));
        if (p[i + 4 + len] == s && p[i + 5 + len] == kFineFrameRete)
            return {EsitoScansione::Trovato, i, i + 6 + len};
    }
    return {};
}

bool prendiFrameRete(std::vector<uint8_t>& r, std::vector<uint8_t>& payload, size_t capienza,
                     const OsservaFrameRete* osserva) {
    auto scarta = [&](size_t n) {
        if (osserva && osserva->scartati && n > 0) osserva->scartati(std::span(r.data(), n));
        r.erase(r.begin(), r.begin() + long(n));
    };
    for (;;) {
        const EsitoScansione e = cercaFrameRete(r.data(), r.size());
        if (e.tipo == EsitoScansione::Trovato) {
            scarta(e.inizio);
            const size_t fine = e.fine - e.inizio;
            if (osserva && osserva->preso) osserva->preso(std::span(r.data(), fine));
            const size_t n = leggiBE16(r.data() + 2);
            payload.assign(r.begin() + 4, r.begin() + long(4 + n));
            r.erase(r.begin(), r.begin() + long(fine));
            return true;
        }
        if (e.tipo == EsitoScansione::Niente) {
            scarta(r.size());
            return false;
        }
        if (e.inizio > 0) {
            scarta(e.inizio);
            return false;
        }
        // A 0xA5 at the front that still has no whole frame once capienza bytes are gathered is
        // dropped and the scan repeated, so a false start byte cannot hold the buffer forever.
        if (r.size() < capienza) return false;
        scarta(1);
    }
}

std::optional<uint32_t> codificaCodiceUtente(const std::string& testo) {
    if (testo.size() > 8) return std::nullopt;
    uint32_t v = 0;
    int cifre = 0;
    for (char c : testo) {
        if (c < '0' || c > '9') continue;
        v = (v << 4) | uint32_t(c - '0');
        ++cifre;
    }
    if (cifre < 4) return std::nullopt;
    // Missing digits are filled with 0xF nibbles: "12-34" has four digits and gives 0x1234FFFF.
    for (int i = cifre; i < 8; ++i) v = (v << 4) | 0xF;
    return v;
}

}  // namespace talven

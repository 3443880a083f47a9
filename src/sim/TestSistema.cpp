// The simulated panel's system test: voltages of the panel and of each Ibo expansion, open inputs
// that change from one poll to the next, output commands and the communicator's test event. The
// requests need no login (request 2 on the serial link, 3 on modem and network, where the output
// command and the communicator test carry the user code). The records are laid out here on their
// own, apart from the workstation's reader.
//
// Poll k of the open inputs (k = 0 for the first one the panel serves) reports:
//   main board: mask 0x8001 rotated left by k (inputs 1 and 16 first);
//   Ibo expansion j (1-based): input ((k + 3 (j - 1)) mod 16) + 1;
//   Volan: channel (7k mod 160) + 1 open, its contact 1 on even polls, contact 2 of channel 9 on
//   odd polls.

#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/Log.h"
#include "sim/MemoriaProgrammazione.h"
#include "sim/TabellaGestori.h"

namespace talven::sim {

namespace {

constexpr uint8_t kTensioni = 1, kAperture = 2, kUscita = 3, kComunicatore = 4;
constexpr size_t kLinee = 16;
constexpr size_t kCanaliVolan = 160;
constexpr size_t kBitmapVolan = kCanaliVolan / 8;
constexpr size_t kMaxEspansioni = 16;
// Where the panel keeps its count of input expansions in its 16384-byte programming image.
constexpr size_t kPosNumEspansioniInput = 10048;

// Counters of the polls served, kept with the panel's state.
uint32_t prossimoPasso(StatoCentrale& s, size_t quale) {
    auto& a = s.area("test-sistema", 8);
    uint32_t v = uint32_t(a[4 * quale]) << 24 | uint32_t(a[4 * quale + 1]) << 16 |
                 uint32_t(a[4 * quale + 2]) << 8 | a[4 * quale + 3];
    uint32_t w = v + 1;
    for (int i = 0; i < 4; ++i) a[4 * quale + size_t(i)] = uint8_t(w >> (24 - 8 * i));
    return v;
}

size_t espansioniInput(const StatoCentrale& s) {
    auto it = s.memoria.find("korval");
    if (it == s.memoria.end() || it->second.size() <= kPosNumEspansioniInput) return 0;
    return std::min<size_t>(it->second[kPosNumEspansioniInput], kMaxEspansioni);
}

void aggiungiBE16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}

void aperture(StatoCentrale& s, std::vector<uint8_t>& out) {
    const uint32_t k = prossimoPasso(s, 0);
    const unsigned r = k % kLinee;
    aggiungiBE16(out, uint16_t(r == 0 ? 0x8001 : (0x8001u << r | 0x8001u >> (16 - r))));
    out.push_back(0);
    const size_t e = espansioniInput(s);
    for (size_t j = 0; j < e; ++j) aggiungiBE16(out, uint16_t(1u << ((k + 3 * j) % kLinee)));
    // The three Volan bitmaps follow on a panel with Volan (all but --absent volan); a
    // workstation without Volan channels reads none of them.
    if (aperturaSezione("volan") == 2) return;
    std::vector<uint8_t> canali(kBitmapVolan), contatto1(kBitmapVolan), contatto2(kBitmapVolan);
    const size_t c = (7 * k) % kCanaliVolan;
    canali[c / 8] |= uint8_t(1u << (c % 8));
    if (k % 2 == 0)
        contatto1[c / 8] |= uint8_t(1u << (c % 8));
    else
        contatto2[1] |= 1;  // channel 9
    for (auto* b : {&canali, &contatto1, &contatto2}) out.insert(out.end(), b->begin(), b->end());
}

void tensioni(StatoCentrale& s, uint8_t n, std::vector<uint8_t>& out) {
    const uint32_t k = prossimoPasso(s, 1);
    for (size_t i = 0; i < kLinee; ++i) {
        out.push_back(uint8_t(110 + (i + k + n) % 5));  // measured, in tenths of a volt
        out.push_back(130);                             // maximum balanced
        out.push_back(90);                              // minimum balanced
    }
    const uint8_t alimentatore = uint8_t(138 + k % 2);
    if (n == 0) {
        // Supply, battery output, supply outputs, siren output, board, closing minimum, opening
        // maximum, tamper maximum.
        out.insert(out.end(), {alimentatore, 136, 135, 134, 50, 30, 90, 140});
    } else {
        out.insert(out.end(), {alimentatore, 136, 135, 30, 90, 140});
    }
}

bool codiceValido(const StatoCentrale& s, const Richiesta& r, size_t pos) {
    if (r.linea == Linea::Seriale) return true;
    if (r.payload.size() < pos + 4) return false;
    return s.codiciAccettati.count(s.codiceDalFilo(r.payload.data() + pos, r.linea)) > 0;
}

Esito test(StatoCentrale& s, const Richiesta& r, std::vector<uint8_t>& out) {
    const auto& p = r.payload;
    if (p.size() < 2) {
        out = {0};
        return Esito::Risposta;
    }
    const bool conCodice = r.linea != Linea::Seriale;
    switch (p[1]) {
        case kTensioni:
            tensioni(s, p.size() > 2 ? p[2] : 0, out);
            return Esito::Risposta;
        case kAperture:
            aperture(s, out);
            return Esito::Risposta;
        case kUscita: {
            const size_t pos = conCodice ? 6 : 2;
            if (!codiceValido(s, r, 2) || p.size() < pos + 3) {
                log::info(log::kPanel, "comando uscita rifiutato");
                out = {0};
                return Esito::Risposta;
            }
            unsigned uscita = unsigned(p[pos]) << 8 | p[pos + 1];
            log::info(log::kPanel, log::formato("uscita %04X %s", uscita,
                                                p[pos + 2] ? "attivata" : "disattivata"));
            out = {1};
            return Esito::Risposta;
        }
        case kComunicatore:
            if (!codiceValido(s, r, 2)) {
                log::info(log::kPanel, "test comunicatore rifiutato");
                out = {0};
                return Esito::Risposta;
            }
            log::info(log::kPanel, "evento di test del comunicatore");
            out = {1};
            return Esito::Risposta;
        default:
            out = {0};
            return Esito::Risposta;
    }
}

}  // namespace

TALVEN_SIM_GESTORE(
    {.codice = 2, .linee = kSoloSeriale, .modelli = kKorvalEntrambi, .gestore = test});
TALVEN_SIM_GESTORE(
    {.codice = 3, .linee = kModemERete, .modelli = kKorvalEntrambi, .gestore = test});

}  // namespace talven::sim

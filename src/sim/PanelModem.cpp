// The simulated panel behind a modem: its Telmod board speaks 0xAA frames with an 8-bit sum.
// Long frames: 0xAA, length (2), payload, sum, acknowledged with 0x55 × 3. Short frames (PSTN with
// a Vestra): the workstation first sends 0xAA and waits for any byte; a request is address, length
// (1), payload, sum, acknowledged with 0xAA × 3; an answer is announced with 0xAA, and sent as
// length (1), payload, sum once the workstation replies 0x00.

#include <chrono>
#include <cstdio>
#include <vector>

#include "common/Log.h"
#include "sim/Centrale.h"
#include "sim/TracciaPanel.h"
#include "sim/Trasporti.h"

namespace talven::sim {

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using std::chrono::steady_clock;

constexpr uint8_t kAA = 0xAA, k55 = 0x55, kCC = 0xCC;
constexpr uint8_t kIndirizzo = 0x01;
constexpr uint8_t kRispostaSincronia = 0x00;
constexpr size_t kMaxLungo = 540, kMaxCorto = 50;
constexpr int kAttesaByteModemMs = 500;
constexpr int kAttesaVerdettoModemMs = 1000;
constexpr int kSilenziMassimi = 5;
constexpr auto kSilenzioFine = seconds(3);  // no request for this long: the conversation is over

uint8_t somma8(const std::vector<uint8_t>& b, size_t da = 0) {
    unsigned s = 0;
    for (size_t i = da; i < b.size(); ++i) s += b[i];
    return uint8_t(s);
}

// Reads up to two more copies of a three-byte verdict.
void consumaCopie(Filo& l, uint8_t v) {
    for (int i = 0; i < 2; ++i) {
        int b = l.leggi(100);
        if (b < 0) return;
        if (b != v) {
            l.rimetti(uint8_t(b));
            return;
        }
    }
}

// A long request frame after its 0xAA; false when it is not good (no acknowledgement: the
// workstation sends it again).
bool riceviLungo(Filo& l, std::vector<uint8_t>& payload) {
    std::vector<uint8_t> f{kAA};
    auto scarta = [&](const char* nota) {
        tracciaRichiesta(Linea::Modem, f, formaFrame(f.size(), 4, 1), nota);
        return false;
    };
    if (!l.aggiungi(f, 3, kAttesaByteModemMs)) return scarta("cut short");  // address, length
    size_t n = size_t(f[2]) << 8 | f[3];
    if (n == 0 || n > kMaxLungo) return scarta("length out of range");
    if (!l.aggiungi(f, n + 1, kAttesaByteModemMs)) return scarta("cut short");
    if (somma8(std::vector<uint8_t>(f.begin() + 1, f.end() - 1)) != f.back())
        return scarta("checksum wrong");
    tracciaRichiesta(Linea::Modem, f, formaFrame(f.size(), 4, 1));
    payload.assign(f.begin() + 4, f.end() - 1);
    return true;
}

// A short request frame from its address byte.
bool riceviCorto(Filo& l, std::vector<uint8_t>& payload) {
    std::vector<uint8_t> f{kIndirizzo};
    auto scarta = [&](const char* nota) {
        tracciaRichiesta(Linea::Modem, f, formaFrame(f.size(), 2, 1), nota);
        return false;
    };
    if (!l.aggiungi(f, 1, kAttesaByteModemMs)) return scarta("cut short");
    size_t n = f[1];
    if (n == 0 || n > kMaxCorto) return scarta("length out of range");
    if (!l.aggiungi(f, n + 1, kAttesaByteModemMs)) return scarta("cut short");
    unsigned s = kIndirizzo;
    for (size_t i = 2; i < f.size() - 1; ++i) s += f[i];
    if (uint8_t(s) != f.back()) return scarta("checksum wrong");
    tracciaRichiesta(Linea::Modem, f, formaFrame(f.size(), 2, 1));
    payload.assign(f.begin() + 2, f.end() - 1);
    return true;
}

void consegnaLunga(Filo& l, const std::vector<uint8_t>& payload) {
    std::vector<uint8_t> f{kAA, uint8_t(payload.size() >> 8), uint8_t(payload.size())};
    f.insert(f.end(), payload.begin(), payload.end());
    f.push_back(somma8(f, 1));
    // A frame whose start byte was lost gets no verdict at all: after a silence, send it again.
    const FormaFrame forma = formaFrame(f.size(), 3, 1);
    int silenzi = 0;
    for (int tentativo = 0; tentativo < 100; ++tentativo) {
        l.rispondiFrame(f, &forma);
        for (;;) {
            int b = l.leggi(kAttesaVerdettoModemMs);
            if (b == Filo::kChiusa) return;
            if (b == Filo::kScaduto) {
                if (++silenzi >= kSilenziMassimi) return;
                break;
            }
            if (b == k55) {
                consumaCopie(l, k55);
                return;
            }
            if (b == kCC) {
                consumaCopie(l, kCC);
                log::info(log::kPanel, "NAK, ritrasmissione");
                break;
            }
            if (b == kAA) {  // the next request: the answer was taken
                l.rimetti(kAA);
                return;
            }
        }
    }
}

void consegnaCorta(Filo& l, const std::vector<uint8_t>& payload) {
    std::vector<uint8_t> f{uint8_t(payload.size())};
    f.insert(f.end(), payload.begin(), payload.end());
    f.push_back(somma8(payload));
    // Announce the answer until the workstation replies 0x00.
    bool pronto = false;
    for (int i = 0; i < 40 && !pronto; ++i) {
        l.rispondi({kAA});
        auto fine = steady_clock::now() + milliseconds(300);
        while (!pronto && steady_clock::now() < fine) {
            int b = l.leggi(50);
            if (b == Filo::kChiusa) return;
            pronto = b == kRispostaSincronia;
        }
    }
    if (!pronto) return;
    const FormaFrame forma = formaFrame(f.size(), 1, 1);
    for (int tentativo = 0; tentativo < 100; ++tentativo) {
        l.rispondiFrame(f, &forma);
        int b = l.leggi(kAttesaVerdettoModemMs);
        while (b >= 0 && b != kAA && b != kCC && b != kRispostaSincronia)
            b = l.leggi(kAttesaVerdettoModemMs);
        if (b < 0) return;
        if (b == kAA) {
            consumaCopie(l, kAA);
            return;
        }
        if (b == kCC) consumaCopie(l, kCC);
        log::info(log::kPanel, "NAK, ritrasmissione");
    }
}

}  // namespace

void serviModem(StatoCentrale& s, Filo& l, bool corti) {
    auto ultimo = steady_clock::now();
    for (;;) {
        int b = l.leggi(200);
        if (b == Filo::kChiusa) return;
        if (b == Filo::kScaduto) {
            if (s.autenticato && steady_clock::now() - ultimo > kSilenzioFine)
                s.fineConversazione();
            continue;
        }
        std::vector<uint8_t> payload;
        if (corti) {
            if (b == kAA) {  // synchronisation: any byte will do
                l.rispondi({kRispostaSincronia});
                continue;
            }
            if (b != kIndirizzo || !riceviCorto(l, payload)) continue;
            tracciaByte(Linea::Modem, Verso::Inviato, std::vector<uint8_t>{kAA, kAA, kAA},
                        "acknowledgement");
            l.rispondi({kAA, kAA, kAA});
        } else {
            if (b != kAA || !riceviLungo(l, payload)) continue;
            tracciaByte(Linea::Modem, Verso::Inviato, std::vector<uint8_t>{k55, k55, k55},
                        "acknowledgement");
            l.rispondi({k55, k55, k55});
        }
        ultimo = steady_clock::now();
        Richiesta r;
        r.payload = std::move(payload);
        r.linea = Linea::Modem;
        std::vector<uint8_t> risposta;
        if (serviRichiesta(s, r, risposta) == Esito::Risposta) {
            if (corti)
                consegnaCorta(l, risposta);
            else
                consegnaLunga(l, risposta);
        }
        ultimo = steady_clock::now();
    }
}

}  // namespace talven::sim

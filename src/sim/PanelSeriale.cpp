// The direct serial side of the simulated panel. The frame layout is written out here on its own,
// apart from the workstation's encoder, so that a mistake on one side shows up as a failed
// exchange.

#include <chrono>
#include <vector>

#include "common/Log.h"
#include "sim/Centrale.h"
#include "sim/TracciaPanel.h"
#include "sim/Trasporti.h"

namespace talven::sim {

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr uint8_t kInizioFrameSeriale = 0xA5, kSi = 0x55, kNo = 0xCC;
constexpr int kAttesaByteSerialeMs = 500;  // longest pause inside a request frame
constexpr int kAttesaVerdettoSerialeMs = 3000;
constexpr auto kFineConversazione =
    milliseconds(500);  // silence after which the panel is idle again

uint32_t somma(const std::vector<uint8_t>& b) {
    uint32_t s = 0;
    for (uint8_t x : b) s += x;
    return s;
}

// Korval: A5, model byte, length (2, BE), payload, sum (4, BE). Vestra: without the model byte.
std::vector<uint8_t> frameRispostaSeriale(const StatoCentrale& s,
                                          const std::vector<uint8_t>& payload) {
    std::vector<uint8_t> f{kInizioFrameSeriale};
    if (s.korval()) f.push_back(byteModello(s));
    f.push_back(uint8_t(payload.size() >> 8));
    f.push_back(uint8_t(payload.size() & 0xFF));
    f.insert(f.end(), payload.begin(), payload.end());
    uint32_t c = somma(f);
    for (int sh = 24; sh >= 0; sh -= 8) f.push_back(uint8_t(c >> sh));
    return f;
}

// Sends the answer until the workstation takes it (0x55 0x55) or stops asking for it again.
void consegna(Filo& l, const std::vector<uint8_t>& frame, size_t testa) {
    const FormaFrame forma = formaFrame(frame.size(), testa, 4);
    for (int tentativo = 0; tentativo < 100; ++tentativo) {
        l.rispondiFrame(frame, &forma);
        for (;;) {
            int b = l.leggi(kAttesaVerdettoSerialeMs);
            if (b < 0) return;
            if (b == kSi || b == kNo) {
                const uint8_t coppia[2] = {uint8_t(b), uint8_t(b)};
                tracciaByte(Linea::Seriale, Verso::Ricevuto, coppia, b == kSi ? "ACK" : "NAK");
            }
            if (b == kSi) {
                l.leggi(200);
                return;
            }
            if (b == kNo) {
                l.leggi(200);
                log::info(log::kPanel, "NAK, ritrasmissione");
                break;
            }
            if (b == kInizioFrameSeriale) {  // the next request already: the answer was taken
                l.rimetti(kInizioFrameSeriale);
                return;
            }
        }
    }
}

}  // namespace

void serviSeriale(StatoCentrale& s, Filo& l) {
    const uint8_t id = byteModello(s);
    const size_t testa = s.korval() ? 4 : 3;  // after 0xA5: address, [qualifier], length (2)
    bool conversazione = false;
    auto ultimo = steady_clock::now();
    for (;;) {
        int b = l.leggi(20);
        if (b == Filo::kChiusa) return;
        if (b == Filo::kScaduto) {
            if (conversazione && steady_clock::now() - ultimo > kFineConversazione) {
                conversazione = false;
                s.fineConversazione();
            }
            if (!conversazione) l.inattivo(id);
            continue;
        }
        if (b != kInizioFrameSeriale) continue;
        conversazione = true;
        ultimo = steady_clock::now();
        std::vector<uint8_t> f{kInizioFrameSeriale};
        if (!l.aggiungi(f, testa, kAttesaByteSerialeMs) || f[1] != id) continue;
        size_t n = size_t(f[testa - 1]) << 8 | f[testa];
        const auto verdetto = [&](bool buono) {
            const uint8_t v = buono ? kSi : kNo;
            const std::vector<uint8_t> coppia{v, v};
            tracciaByte(Linea::Seriale, Verso::Inviato, coppia, buono ? "ACK" : "NAK");
            l.rispondi(coppia);
        };
        if (!l.aggiungi(f, n + 4, kAttesaByteSerialeMs)) {
            tracciaRichiesta(Linea::Seriale, f, formaFrame(f.size(), testa + 1, 0), "cut short");
            verdetto(false);
            continue;
        }
        std::vector<uint8_t> corpo(f.begin(), f.end() - 4);
        uint32_t atteso = uint32_t(f[f.size() - 4]) << 24 | uint32_t(f[f.size() - 3]) << 16 |
                          uint32_t(f[f.size() - 2]) << 8 | f[f.size() - 1];
        const bool buono = somma(corpo) == atteso;
        tracciaRichiesta(Linea::Seriale, f, formaFrame(f.size(), testa + 1, 4),
                         buono ? "" : "checksum wrong");
        if (!buono) {
            verdetto(false);
            continue;
        }
        verdetto(true);
        Richiesta r;
        r.payload.assign(corpo.begin() + long(testa) + 1, corpo.end());
        r.qualificatore = s.korval() ? f[2] : 1;
        r.linea = Linea::Seriale;
        std::vector<uint8_t> risposta;
        if (serviRichiesta(s, r, risposta) == Esito::Risposta)
            consegna(l, frameRispostaSeriale(s, risposta), s.korval() ? 4 : 3);
        ultimo = steady_clock::now();
    }
}

}  // namespace talven::sim

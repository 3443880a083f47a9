// The simulated panel's network side: frames from the workstation are 0xA5, the password changed
// with the session key (6), 0x01, length (2), payload, sum, 0x5A; the panel answers 0xA5, its
// model byte, length (2), payload, sum, 0x5A. The greeting (request 3) hands out a fresh nonce.

#include <array>
#include <cstdio>
#include <random>
#include <vector>

#include "common/Log.h"
#include "sim/Centrale.h"
#include "sim/TracciaPanel.h"
#include "sim/Trasporti.h"

namespace talven::sim {

namespace {

constexpr uint8_t kInizioFrameRete = 0xA5, kFineFrameRete = 0x5A;
constexpr uint8_t kSaluto = 3, kChiusura = 4, kFineGprs = 5;
constexpr int kAttesaByteReteMs = 2000;
constexpr int kAttesaRichiestaMs = 1000;

std::array<uint8_t, 4> chiaveDa(const std::array<uint8_t, 8>& n) {
    std::array<uint8_t, 4> k;
    k[0] = uint8_t((n[0] ^ n[7]) | (n[6] ^ n[1]));
    k[1] = uint8_t((n[1] & n[6]) | n[5]);
    k[2] = uint8_t((n[0] ^ n[1]) & (n[5] | n[2]));
    k[3] = uint8_t((n[3] ^ n[4]) | (n[3] ^ n[2]));
    return k;
}

std::vector<uint8_t> frameRispostaRete(const StatoCentrale& s,
                                       const std::vector<uint8_t>& payload) {
    std::vector<uint8_t> f;
    f.reserve(payload.size() + 8);
    f.push_back(kInizioFrameRete);
    f.push_back(byteModello(s));
    f.push_back(uint8_t(payload.size() >> 8));
    f.push_back(uint8_t(payload.size()));
    f.insert(f.end(), payload.begin(), payload.end());
    unsigned c = 0;
    for (size_t i = 1; i < f.size(); ++i) c += f[i];
    f.push_back(uint8_t(c));
    f.push_back(kFineFrameRete);
    return f;
}

bool passwordGiusta(const StatoCentrale& s, const std::vector<uint8_t>& pw) {
    for (size_t i = 0; i < 6; ++i) {
        uint8_t chiaro = i < s.password.size() ? uint8_t(s.password[i]) : uint8_t(' ');
        uint8_t k = s.chiaveSessione[i % 4];
        uint8_t atteso = (i % 2 == 0) ? uint8_t(chiaro + k) : uint8_t(chiaro - k);
        if (pw[i] != atteso) return false;
    }
    return true;
}

}  // namespace

void serviRete(StatoCentrale& s, Filo& l, bool gprs, std::mt19937& caso) {
    s.fineConversazione();
    for (;;) {
        int b = l.leggi(kAttesaRichiestaMs);
        if (b == Filo::kChiusa) return;
        if (b != kInizioFrameRete) continue;
        std::vector<uint8_t> f;
        bool completo = true;
        for (int i = 0; i < 9 && completo; ++i) {  // password (6), 0x01, length (2)
            int x = l.leggi(kAttesaByteReteMs);
            completo = x >= 0;
            f.push_back(uint8_t(x));
        }
        if (!completo || f[6] != 0x01) continue;
        size_t n = size_t(f[7]) << 8 | f[8];
        std::vector<uint8_t> payload;
        for (size_t i = 0; i < n + 2 && completo; ++i) {
            int x = l.leggi(kAttesaByteReteMs);
            completo = x >= 0;
            payload.push_back(uint8_t(x));
        }
        // The frame as it came, for the trace: 0xA5, password (6), 0x01, length (2) ...
        std::vector<uint8_t> visto{kInizioFrameRete};
        visto.insert(visto.end(), f.begin(), f.end());
        visto.insert(visto.end(), payload.begin(), payload.end());
        FormaFrame forma = formaFrame(visto.size(), 10, 1, 1);
        forma.inizioNascosto = 1;
        forma.lunghezzaNascosto = 6;
        if (!completo) {
            visto.pop_back();  // the read that failed
            tracciaRichiesta(Linea::Rete, visto, forma, "cut short");
            continue;
        }
        uint8_t fine = payload.back();
        payload.pop_back();
        uint8_t somma = payload.back();
        payload.pop_back();
        unsigned c = 1u + f[7] + f[8];
        for (uint8_t x : payload) c += x;
        if (fine != kFineFrameRete || uint8_t(c) != somma || payload.empty()) {
            tracciaRichiesta(Linea::Rete, visto, forma, "not a good frame");
            continue;
        }
        tracciaRichiesta(Linea::Rete, visto, forma);

        std::vector<uint8_t> risposta;
        if (payload.size() == 1 && payload[0] == kSaluto) {
            // The greeting carries the previous session's key, which this panel does not check.
            std::array<uint8_t, 8> nonce;
            for (auto& x : nonce) x = uint8_t(caso());
            s.chiaveSessione = chiaveDa(nonce);
            codiciSegreti(s, s.chiaveSessione);
            s.fineConversazione();
            risposta.assign(nonce.begin(), nonce.end());
            if (gprs) risposta.push_back(0x01);
            const auto frame = frameRispostaRete(s, risposta);
            const FormaFrame formaRisposta = formaFrame(frame.size(), 4, 1, 1);
            l.rispondiFrame(frame, &formaRisposta);
            continue;
        }
        if (!passwordGiusta(s, std::vector<uint8_t>(f.begin(), f.begin() + 6))) {
            log::info(log::kPanel, "password di rete errata, connessione chiusa");
            return;
        }
        // Inside a logged-in conversation 4 and 5 are event memory requests (user and input
        // names); the closing requests come after the end of the conversation.
        if ((payload[0] == kChiusura || payload[0] == kFineGprs) && !s.autenticato) {
            s.fineConversazione();
            return;
        }
        Richiesta r;
        r.payload = std::move(payload);
        r.linea = Linea::Rete;
        if (serviRichiesta(s, r, risposta) == Esito::Risposta) {
            const auto frame = frameRispostaRete(s, risposta);
            const FormaFrame formaRisposta = formaFrame(frame.size(), 4, 1, 1);
            l.rispondiFrame(frame, &formaRisposta);
        }
    }
}

}  // namespace talven::sim

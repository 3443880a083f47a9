#include "link/CollegamentoModem.h"

#include <algorithm>
#include <chrono>

#include "common/UserChannel.h"
#include "link/Frame.h"
#include "link/Sessione.h"
#include "link/TracciaFrame.h"

namespace talven {

namespace {

constexpr uint8_t kAckCorto = 0xAA;
constexpr uint8_t kAckLungo = 0x55;
constexpr uint8_t kRifiuto = 0xCC;
// Short frames: our answer to the panel's 0xAA, asking for the frame.
constexpr uint8_t kSiInvii = 0x00;

// Our verdict on a frame received: three acknowledgement bytes, or three refusals.
bool scriviVerdettoModem(PortaSeriale& porta, bool buono, uint8_t ack) {
    const uint8_t b = buono ? ack : kRifiuto;
    const uint8_t tre[3] = {b, b, b};
    tracciaByte(Verso::Inviato, kPortanteModem, tre, buono ? "acknowledgement" : "refusal");
    return porta.scrivi(tre, 3);
}

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// A run of reads or attempts is bounded by its count and by the time that count of silent
// time-outs would take; the product's time is the same, a scaled test link ends sooner.
steady_clock::time_point scadenzaDi(const PortaSeriale& porta, int volte, const ProfiloTempi& p,
                                    int byte) {
    return steady_clock::now() +
           milliseconds(porta.tempi().ms(int64_t(volte) * (p.moltLettura * byte + p.costLettura)));
}

// Discards what is on the line after a bad frame: up to 541 bytes, then the sending time-outs.
void svuotaModem(PortaSeriale& porta) {
    porta.profilo(kProfiloModemSvuotamento);
    uint8_t b;
    for (int i = 0; i < 541; ++i)
        if (porta.leggi(&b, 1) != 1) break;
    porta.profilo(kProfiloModemInvio);
}

// Short frames: writes 0xAA until the modem answers with any byte. Bounded, and cancellable.
bool sincronizza(PortaSeriale& porta, UserChannel& canale) {
    auto scadenza =
        steady_clock::now() + milliseconds(porta.tempi().ms(porta.tempi().limiteAttesaMs));
    while (steady_clock::now() < scadenza && !canale.annullato()) {
        uint8_t b = kInizioModem;
        if (!porta.scrivi(&b, 1)) return false;
        int r = porta.leggi(&b, 1);
        if (r < 0) return false;
        if (r == 1) return true;
    }
    return false;
}

}  // namespace

EsitoInvioModem inviaFrameModemSu(PortaSeriale& porta, uint8_t byte, std::vector<uint8_t>& buffer,
                                  bool last, uint8_t indirizzo, bool corti, UserChannel& canale) {
    buffer.push_back(byte);
    if (buffer.size() < (corti ? kMaxCorto : kMaxLungo) && !last) return EsitoInvioModem::Accodato;
    porta.profilo(kProfiloModemInvio);
    porta.svuotaEntrambe();
    if (corti && !sincronizza(porta, canale)) {
        buffer.clear();
        return EsitoInvioModem::Fallito;
    }
    Bytes frame = corti ? frameModemCorto(indirizzo, buffer.data(), buffer.size())
                        : frameModemLungo(indirizzo, buffer.data(), buffer.size());
    buffer.clear();
    const uint8_t atteso = corti ? kAckCorto : kAckLungo;
    auto scadenza = scadenzaDi(porta, 100, kProfiloModemInvio, 3);
    for (int t = 0; t < 100 && !canale.annullato() && steady_clock::now() < scadenza; ++t) {
        porta.svuotaEntrambe();
        tracciaModem(Verso::Inviato, frame, corti ? 2 : 4,
                     t > 0 ? "attempt " + std::to_string(t + 1) : std::string());
        if (!porta.scrivi(frame.data(), frame.size())) return EsitoInvioModem::Fallito;
        uint8_t r[3];
        int k = porta.leggi(r, 3);
        if (k < 0) return EsitoInvioModem::Fallito;
        const bool confermato = std::find(r, r + k, atteso) != r + k;
        if (k > 0)
            tracciaByte(Verso::Ricevuto, kPortanteModem, std::span(r, size_t(k)),
                        confermato ? "acknowledgement" : "no acknowledgement");
        else
            tracciaCollegamento().nota(kPortanteModem, "no acknowledgement: time-out");
        if (confermato) return EsitoInvioModem::Inviato;
    }
    tracciaCollegamento().nota(kPortanteModem, "frame not acknowledged: given up");
    return EsitoInvioModem::Fallito;
}

namespace {

bool riceviLungo(PortaSeriale& porta, std::vector<uint8_t>& buffer, size_t& length) {
    porta.profilo(kProfiloModemAttesa);
    auto scadenza = scadenzaDi(porta, 600, kProfiloModemAttesa, 1);
    for (int letture = 0; letture < 600 && steady_clock::now() < scadenza; ++letture) {
        uint8_t b;
        int r = porta.leggi(&b, 1);
        if (r < 0) return false;
        if (r == 0 || b != kInizioModem) continue;
        porta.profilo(kProfiloModemFrame);
        uint8_t l[2];
        bool buono = false;
        Bytes resto;
        size_t n = 0;
        // The frame as it came, for the trace.
        Bytes visto{kInizioModem};
        bool intero = false;
        std::string nota = "length bytes missing";
        if (const int k = porta.leggi(l, 2); k > 0) visto.insert(visto.end(), l, l + k);
        if (visto.size() == 3) {
            n = size_t(l[0]) << 8 | l[1];
            nota = "length out of range";
            if (n >= 1 && n <= kMaxLungo) {
                resto.resize(n + 1);
                const int k = porta.leggi(resto.data(), resto.size());
                visto.insert(visto.end(), resto.begin(), resto.begin() + std::max(k, 0));
                nota = "cut short";
                if (k == int(resto.size())) {
                    intero = true;
                    buono = uint8_t(somma32(resto.data(), n, uint32_t(l[0]) + l[1])) == resto[n];
                    nota = buono ? "" : "checksum wrong";
                }
            }
        }
        tracciaModem(Verso::Ricevuto, visto, 3, nota, intero);
        if (buono) {
            if (!scriviVerdettoModem(porta, true, kAckLungo)) return false;
            buffer.assign(resto.begin(), resto.begin() + long(n));
            length = n;
            return true;
        }
        svuotaModem(porta);
        if (!scriviVerdettoModem(porta, false, kAckLungo)) return false;
        porta.profilo(kProfiloModemAttesa);
    }
    tracciaCollegamento().nota(kPortanteModem, "no frame: time-out");
    return false;
}

bool riceviCorto(PortaSeriale& porta, std::vector<uint8_t>& buffer, size_t& length) {
    // What is waiting on the line is kept: a short answer follows the panel's acknowledgement of
    // the request at once, and a modem hands both over together. Throwing them away lost the
    // panel's 0xAA, which it sends again only after a pause of its own: that pause, once per
    // frame, made a PSTN read five times slower than the line. Whatever else is waiting is no
    // 0xAA (the sending step emptied the queue before the request went out) and is skipped.
    porta.profilo(kProfiloModemAttesa);
    auto scadenza = scadenzaDi(porta, 599, kProfiloModemAttesa, 1);
    for (int letture = 0; letture < 599 && steady_clock::now() < scadenza; ++letture) {
        uint8_t b;
        int r = porta.leggi(&b, 1);
        if (r < 0) return false;
        if (r == 0 || b != kInizioModem) continue;
        tracciaByte(Verso::Ricevuto, kPortanteModem, std::span(&b, 1), "frame ready");
        tracciaByte(Verso::Inviato, kPortanteModem, std::span(&kSiInvii, 1), "send it");
        if (!porta.scrivi({kSiInvii})) return false;
        for (int t = 0; t < 100; ++t) {
            uint8_t n;
            if (porta.leggi(&n, 1) != 1) {
                tracciaCollegamento().nota(kPortanteModem, "no frame: time-out");
                return false;
            }
            Bytes resto;
            bool buono = false;
            Bytes visto{n};
            bool intero = false;
            std::string nota = "length out of range";
            if (n >= 1 && n <= kMaxCorto) {
                resto.resize(size_t(n) + 1);
                const int k = porta.leggi(resto.data(), resto.size());
                visto.insert(visto.end(), resto.begin(), resto.begin() + std::max(k, 0));
                nota = "cut short";
                if (k == int(resto.size())) {
                    intero = true;
                    buono = uint8_t(somma32(resto.data(), n)) == resto[n];
                    nota = buono ? "" : "checksum wrong";
                }
            }
            tracciaModem(Verso::Ricevuto, visto, 1, nota, intero);
            if (buono) {
                if (!scriviVerdettoModem(porta, true, kAckCorto)) return false;
                buffer.assign(resto.begin(), resto.begin() + n);
                length = n;
                return true;
            }
            svuotaModem(porta);
            if (!scriviVerdettoModem(porta, false, kAckCorto)) return false;
            porta.profilo(kProfiloModemAttesa);
        }
        tracciaCollegamento().nota(kPortanteModem, "frame refused 100 times: given up");
        return false;
    }
    tracciaCollegamento().nota(kPortanteModem, "no frame: time-out");
    return false;
}

}  // namespace

bool riceviFrameModemSu(PortaSeriale& porta, std::vector<uint8_t>& buffer, size_t& length,
                        bool corti, UserChannel& /*canale*/) {
    buffer.clear();
    return corti ? riceviCorto(porta, buffer, length) : riceviLungo(porta, buffer, length);
}

}  // namespace talven

#pragma once
// What the fuzz targets of the link and of the transfers share. The fake line is a socket pair
// whose far end has already sent the panel's bytes (the fuzz input, or frames built from it) and
// closed its sending side: the real reading code runs on those bytes and meets the end of the
// line where they end, so no input waits for a time-out. What the workstation writes back piles
// up in the far end and goes with it.

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "FrameCentrale.h"
#include "common/UserChannel.h"
#include "link/CollegamentoRete.h"
#include "link/Sessione.h"
#include "model/DocumentoTalven.h"

namespace talven::fuzz {

class LineaFinta {
  public:
    explicit LineaFinta(std::span<const uint8_t> panel) {
        int s[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s) != 0) return;
        vicino_ = s[0];
        lontano_ = s[1];
        // Room for every byte either way, so that no write ever waits.
        const int spazio = 4 << 20;
        for (int fd : s) {
            ::setsockopt(fd, SOL_SOCKET, SO_SNDBUFFORCE, &spazio, sizeof spazio);
            ::setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &spazio, sizeof spazio);
        }
        for (size_t fatti = 0; fatti < panel.size();) {
            const ssize_t n = ::send(lontano_, panel.data() + fatti, panel.size() - fatti,
                                     MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n <= 0) break;
            fatti += size_t(n);
        }
        ::shutdown(lontano_, SHUT_WR);
    }
    ~LineaFinta() {
        if (vicino_ >= 0) ::close(vicino_);
        if (lontano_ >= 0) ::close(lontano_);
    }
    LineaFinta(const LineaFinta&) = delete;
    LineaFinta& operator=(const LineaFinta&) = delete;

    // The workstation's end; the callers that take it over get a copy.
    int fd() const { return vicino_; }
    int copia() const { return ::dup(vicino_); }

  private:
    int vicino_ = -1, lontano_ = -1;
};

// Answers nothing, keeps nothing.
class CanaleMuto : public UserChannel {
  public:
    void messaggio(const std::string&, const std::string& testo, Icona) override { ultimo = testo; }
    bool domanda(const std::string&, const std::string&) override { return false; }
    std::string ultimo;
};

// The fuzz input as the payloads of the panel's answers: a length byte (255: the next two bytes
// give it, big-endian), then that many bytes; the last payload takes what is left. Views into the
// input, nothing copied.
using Risposte = std::vector<std::span<const uint8_t>>;
inline Risposte risposte(std::span<const uint8_t> d) {
    Risposte r;
    size_t i = 0;
    while (i < d.size()) {
        size_t n = d[i++];
        if (n == 255 && i + 2 <= d.size()) {
            n = size_t(d[i]) << 8 | d[i + 1];
            i += 2;
        }
        n = std::min(n, d.size() - i);
        r.push_back(d.subspan(i, n));
        i += n;
    }
    return r;
}

// Long modem answer frame: 0xAA, length (1 to 540; an empty answer sends one zero byte), payload,
// the 8-bit sum of length and payload.
inline void aggiungiFrameModem(std::vector<uint8_t>& f, std::span<const uint8_t> p) {
    static constexpr uint8_t kZero[1] = {0};
    if (p.empty()) p = kZero;
    p = p.first(std::min<size_t>(p.size(), 540));
    f.insert(f.end(), {0xAA, uint8_t(p.size() >> 8), uint8_t(p.size())});
    unsigned somma = (p.size() >> 8) + (p.size() & 0xFF);
    for (uint8_t b : p) somma += b;
    f.insert(f.end(), p.begin(), p.end());
    f.push_back(uint8_t(somma));
}

inline constexpr uint8_t kCodiceAccettato[] = {1};
inline constexpr uint8_t kRispostaSaluto[] = {0x31, 0x41, 0x59, 0x26, 0x53, 0x58, 0x97, 0x93, 0x23};

// Room for every frame of a conversation at once.
inline size_t spazio(const Risposte& r) {
    size_t n = 64;
    for (const auto& p : r) n += p.size() + 16;
    return n;
}

// The panel's bytes of a serial conversation: its model byte, for a Vestra the ten bytes the
// workstation discards before the code, the acknowledgement and the answer accepting the code;
// then every answer, acknowledging the request before it.
inline std::vector<uint8_t> conversazioneSeriale(bool vestra, const Risposte& r) {
    const uint8_t id = vestra ? 0x01 : 0x0A;
    std::vector<uint8_t> f;
    f.reserve(spazio(r));
    f.push_back(id);
    if (vestra) f.insert(f.end(), 10, id);
    auto rispondi = [&](std::span<const uint8_t> payload) {
        f.insert(f.end(), {0x55, 0x55});
        test::aggiungiFrameSerialeCentrale(f, vestra, payload);
    };
    rispondi(kCodiceAccettato);
    for (const auto& p : r) rispondi(p);
    return f;
}

// The panel's bytes of a network conversation: the greeting answer (9 bytes: GPRS), the answer
// accepting the code, then every answer.
inline std::vector<uint8_t> conversazioneRete(const Risposte& r) {
    std::vector<uint8_t> f;
    f.reserve(spazio(r));
    test::aggiungiFrameReteCentrale(f, kRispostaSaluto);
    test::aggiungiFrameReteCentrale(f, kCodiceAccettato);
    for (const auto& p : r) test::aggiungiFrameReteCentrale(f, p);
    return f;
}

// The panel's bytes of a conversation behind a modem (long frames): every frame the workstation
// sends is acknowledged and answered with one frame, the login's with the accepting answer.
inline std::vector<uint8_t> conversazioneModem(const Risposte& r) {
    std::vector<uint8_t> f;
    f.reserve(spazio(r));
    auto rispondi = [&](std::span<const uint8_t> payload) {
        f.insert(f.end(), {0x55, 0x55, 0x55});
        aggiungiFrameModem(f, payload);
    };
    rispondi(kCodiceAccettato);
    for (const auto& p : r) rispondi(p);
    return f;
}

// The carriers a conversation can take.
enum class Vettore { Seriale, Modem, Rete };

// The panel's bytes of requests that need no login (the system test): on the serial link the
// identification byte before each answer, on the network link a greeting before each (every
// request connects anew).
inline std::vector<uint8_t> conversazioneSenzaLogin(Vettore v, const Risposte& r) {
    std::vector<uint8_t> f;
    f.reserve(spazio(r) * 2);
    for (const auto& p : r) {
        if (v == Vettore::Rete) {
            test::aggiungiFrameReteCentrale(f, kRispostaSaluto);
            test::aggiungiFrameReteCentrale(f, p);
        } else {
            f.insert(f.end(), {0x0A, 0x55, 0x55});
            test::aggiungiFrameSerialeCentrale(f, false, p);
        }
    }
    return f;
}

// A logged-in conversation of the model on its usual line, the answers' payloads taken from the
// fuzz input: a Korval over the network link, a Vestra over the serial link (it has no network
// transfers); or a Korval over the line named.
// The settings and the session options make the procedures talk over the fake line.
struct Conversazione {
    Conversazione(bool vestra, std::span<const uint8_t> ingresso)
        : Conversazione(vestra ? Vettore::Seriale : Vettore::Rete, vestra, ingresso) {}
    Conversazione(Vettore v, bool vestra, std::span<const uint8_t> ingresso)
        : linea(v == Vettore::Seriale ? conversazioneSeriale(vestra, risposte(ingresso))
                : v == Vettore::Modem ? conversazioneModem(risposte(ingresso))
                                      : conversazioneRete(risposte(ingresso))) {
        imp.modoCollegamento = v == Vettore::Seriale ? Seriale
                               : v == Vettore::Modem ? ModemGsm
                                                     : Rete;
        opzioni.linea = linea.fd();
        statoRete() = StatoRete{};
    }
    LineaFinta linea;
    Impostazioni imp;
    OpzioniSessione opzioni;
    CanaleMuto canale;
};

// A document of the model at factory values for every input, so that a run never depends on the
// one before it.
inline DocumentoTalven& documentoDiFabbrica(bool vestra) {
    static const auto fabbrica = [] {
        auto d = std::make_unique<DocumentoTalven>();
        d->ripristina();
        return d;
    }();
    static auto doc = std::make_unique<DocumentoTalven>();
    *doc = *fabbrica;
    doc->tipoCentrale = vestra ? kCentraleVestra : kCentraleKorval;
    return *doc;
}

}  // namespace talven::fuzz

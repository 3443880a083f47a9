#pragma once
// The GPRS server: the program listens on the configured port and the panel's GPRS communicator
// calls in. One panel at a time is served; its connection stays across procedures until
// "Stop connessione GPRS" or the program's exit.
//
// Callers are examined side by side: every caller gets a short bound for its call-in frame
// (TempiCollegamento::limiteChiamataMs), and its frame is judged as soon as it is whole, so the
// expected panel is served within its own call time whatever else is connected (silent callers,
// callers that trickle or send garbage). Who may call in at all is narrowed by a FiltroChiamate
// (allowed source addresses, expected identity); a refused caller is closed and logged, never
// served. While a panel is served every other caller is closed at once.

#include <sys/socket.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Impostazioni.h"
#include "link/CollegamentoRete.h"
#include "link/FiltroChiamate.h"

namespace talven {

class UserChannel;

class ServerGprs {
  public:
    ServerGprs();
    ~ServerGprs();

    // Listens on `porta`, on every address unless `indirizzo` names one.
    // Shows "Connessione di rete non possibile" or "Impossibile mettere il server in attesa".
    bool avvia(const Impostazioni& imp, uint16_t porta, UserChannel& canale,
               const std::string& indirizzo = {});
    // The acceptance check of the 200-ms timers, which never waits: when listening with no panel
    // connected, takes every call pending, reads what each caller has sent, and judges each
    // call-in frame that is whole. A frame shorter than its fixed part (type, one byte, 48 of
    // name) or of another type is refused with "La centrale non è una Korval. Sconnessione.", a
    // caller whose frame is not whole within its bound with "Errore di comunicazione. Korval non
    // in connessione." (title "Timeout"); an accepted call shows "Comunicatore Vocalis-kr in
    // connessione" and its name. Accettata when a panel was accepted now, Rifiutata when callers
    // were refused and none accepted.
    enum class Chiamata { Nessuna, Accettata, Rifiutata };
    Chiamata controllaAccettazione(const Impostazioni& imp, UserChannel& canale);
    // A connection already accepted (or a socket a test or a fuzzer plays the caller on), from
    // address `da`: examined as any caller, waited for until it is judged.
    Chiamata esaminaChiamata(int fd, const Impostazioni& imp, UserChannel& canale,
                             const sockaddr_storage* da = nullptr);
    // Waits up to `ms` for something to examine: a call pending, or bytes from a caller.
    bool attendiChiamata(int ms) const;
    // Sends request 5 to a connected panel and stops listening.
    void ferma();

    bool inAscolto() const { return ascolto_ >= 0; }
    bool connesso() const { return panel_ && panel_->connesso(); }
    // The bound port (useful when 0 asked the system for a free one).
    uint16_t portaInAscolto() const { return porta_; }
    // The connection of the panel that called in, or null.
    CollegamentoRete* panel() { return connesso() ? panel_.get() : nullptr; }
    void tempi(const TempiCollegamento& t) { tempi_ = t; }
    const TempiCollegamento& tempi() const { return tempi_; }
    // Who may call in; by default anyone.
    void filtro(FiltroChiamate f) { filtro_ = std::move(f); }
    const FiltroChiamate& filtro() const { return filtro_; }
    // Where the server logs each caller it refuses or accepts (one line each; by default
    // standard error).
    void registro(std::function<void(const std::string&)> r) { registro_ = std::move(r); }
    // Callers being examined now.
    size_t inEsame() const { return chiamanti_.size(); }

  private:
    // A caller being examined: its connection, where it calls from, when its call-in frame must
    // be whole (steady ms) and what it sent so far.
    struct Chiamante {
        int fd = -1;
        sockaddr_storage da{};
        int64_t fine = 0;
        std::vector<uint8_t> ricevuti;
    };
    void accettaInAttesa();
    // Reads and judges every caller; the outcome as controllaAccettazione's.
    Chiamata esamina(const Impostazioni& imp, UserChannel& canale);
    void chiudiChiamanti();
    void annota(const Chiamante& c, const std::string& esito);

    int ascolto_ = -1;
    uint16_t porta_ = 0;
    TempiCollegamento tempi_;
    std::unique_ptr<CollegamentoRete> panel_;
    std::vector<Chiamante> chiamanti_;
    FiltroChiamate filtro_;
    std::function<void(const std::string&)> registro_;
};

// The process-wide server.
ServerGprs& serverGprs();

// "Stop connessione GPRS": request 5 to the panel over a new client connection or through the
// server, with its three outcomes.
void stopConnessioneGprs(Impostazioni& imp, UserChannel& canale,
                         const TempiCollegamento& tempi = {});
// At exit: a connected panel gets request 5 and the server stops listening.
void arrestoGprsUscita(const Impostazioni& imp);

}  // namespace talven

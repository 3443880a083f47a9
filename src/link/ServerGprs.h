#pragma once
// The GPRS server: the program listens on the configured port and the panel's GPRS communicator
// calls in. One panel at a time is served; its connection stays across procedures until
// "Stop connessione GPRS" or the program's exit. A caller that is refused or stays silent is
// closed and the server goes on listening; while one caller is served (its call-in frame awaited,
// or its procedures running) every other caller is closed at once, so a crowd of them neither
// queues up nor slows the one being served.

#include <cstdint>
#include <memory>
#include <string>

#include "app/Impostazioni.h"
#include "link/CollegamentoRete.h"

namespace talven {

class UserChannel;

class ServerGprs {
  public:
    // Listens on `porta` (backlog 5), on every address unless `indirizzo` names one.
    // Shows "Connessione di rete non possibile" or "Impossibile mettere il server in attesa".
    bool avvia(const Impostazioni& imp, uint16_t porta, UserChannel& canale,
               const std::string& indirizzo = {});
    // The acceptance check of the 200-ms timers: when listening, with no panel connected and a
    // call pending, accepts it and reads the call-in frame (60-s inactivity limit, frame bound);
    // shows its outcome. A frame shorter than its fixed part (type, one byte, 48 of name) or
    // of another type is refused.
    enum class Chiamata { Nessuna, Accettata, Rifiutata };
    Chiamata controllaAccettazione(const Impostazioni& imp, UserChannel& canale);
    // The same check on a connection already accepted (or a socket a test or a fuzzer plays the
    // caller on), which the server takes over.
    Chiamata esaminaChiamata(int fd, const Impostazioni& imp, UserChannel& canale);
    // Waits up to `ms` for a call to be pending; true when one is.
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

  private:
    int ascolto_ = -1;
    uint16_t porta_ = 0;
    TempiCollegamento tempi_;
    std::unique_ptr<CollegamentoRete> panel_;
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

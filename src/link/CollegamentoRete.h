#pragma once
// The network link: one TCP connection carrying network frames, as a client of the panel's
// network interface or as the connection the GPRS server accepted. Every blocking call ends when
// nothing happened for the inactivity limit (60 s), or when the person cancels; a frame being
// received also ends when it is not whole within the frame bound (10 s from its first byte).

#include <sys/socket.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/Impostazioni.h"
#include "link/Frame.h"
#include "link/TempiCollegamento.h"

namespace talven {

class UserChannel;

// An IPv4 or IPv6 address as text, without its port ("192.168.0.10", "::1").
std::string testoHost(const sockaddr_storage& indirizzo);

// Process-wide network state: kept from one greeting to the next.
struct StatoRete {
    uint8_t versioneRete = 0;  // 0 none, 1 local network (8-byte greeting answer), 2 GPRS (9 bytes)
    Nonce nonce{};
    Chiave chiaveSessione{};
};
StatoRete& statoRete();

class CollegamentoRete {
  public:
    CollegamentoRete(const Impostazioni& imp, const TempiCollegamento& tempi, UserChannel* canale);
    ~CollegamentoRete() { chiudiSocket(); }
    CollegamentoRete(const CollegamentoRete&) = delete;
    CollegamentoRete& operator=(const CollegamentoRete&) = delete;

    void canale(UserChannel* c) { canale_ = c; }
    UserChannel* canale() const { return canale_; }
    void tempi(const TempiCollegamento& t) { tempi_ = t; }
    // The inactivity limit in ms as used (scaled).
    int limiteInattivita() const { return tempi_.ms(tempi_.inattivitaReteMs); }
    // While set, every wait of this connection also takes the calls pending on the GPRS server's
    // listening socket and closes them at once: one caller is served at a time, and the others
    // neither queue behind it nor slow it down. -1 clears it.
    void rifiutaChiamate(int ascolto) { ascoltoDaRifiutare_ = ascolto; }

    // Client: connects to the configured address (or, when the address is 0, the dynamic-DNS
    // name: a host name or an IPv4 or IPv6 address, every address of a name tried in turn) and
    // port, retrying a refused connection for the inactivity limit, then greets the panel.
    bool connetti(bool mostraMessaggi);
    // Greets the connected panel with request 3 and derives the session key from its answer;
    // `server` requires the 9-byte GPRS answer.
    bool saluta(bool mostraMessaggi, bool server);
    // Takes over an accepted connection (GPRS server).
    void adotta(int fd);
    bool connesso() const { return fd_ >= 0; }
    int fd() const { return fd_; }

    bool inviaStream(const std::vector<uint8_t>& payload);
    bool riceviStream(std::vector<uint8_t>& buffer);
    bool riceviBlocco(std::vector<uint8_t>& buffer, size_t size);
    bool riceviBloccoContato(std::vector<uint8_t>& buffer);
    bool inviaLungo(const std::vector<uint8_t>& buffer);
    // GPRS client: request 4, then wait up to 10 s for the panel to close the connection.
    void chiudi();
    // GPRS: request 5, no answer.
    void fineGprs();
    void chiudiSocket();

  private:
    // One connection attempt to one address: 0 when connected (fd_ set), -1 when no socket of
    // its family could be made, otherwise the error.
    int provaConnessione(const sockaddr* indirizzo, socklen_t lunghezza);
    // Waits for the socket, up to the inactivity limit and the absolute time `fine` (steady ms).
    bool attendi(short eventi, int64_t fine = INT64_MAX);
    void chiudiChiamateInAttesa();
    void mostra(bool si, const char* testo);

    const Impostazioni& imp_;
    TempiCollegamento tempi_;
    UserChannel* canale_;
    int fd_ = -1;
    int ascoltoDaRifiutare_ = -1;
    int64_t ultimaAttivita_ = 0;  // steady clock, ms
    // The last wait shown: since which activity, and how many seconds.
    std::pair<int64_t, int> attesaMostrata_{-1, 0};
    std::vector<uint8_t> ricevuti_;  // bytes gathered from the stream, at most 4096
};

}  // namespace talven

/*
 * Runs the server side of the GPRS link, where the panel's communicator calls in. avvia opens a
 * listening socket. Each controllaAccettazione (or a loop inside esaminaChiamata) accepts pending
 * connections into chiamanti_, then esamina reads each caller without blocking and judges its
 * call-in frame once it is whole or its bound in Chiamante::fine has passed. The first acceptable
 * caller becomes panel_ and every other caller is closed. ferma and the two free functions end the
 * panel's conversation and stop listening. All this state lives in the one process-wide object
 * that serverGprs returns.
 */
#include "link/ServerGprs.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>

#include "common/UserChannel.h"
#include "link/MessaggiCollegamento.h"
#include "link/TracciaFrame.h"
#include "text/TestoEsterno.h"

namespace talven {

namespace {

// Payload bytes 3..50 of the call-in frame: the communicator's text. A shorter frame is no call.
constexpr size_t kInizioNome = 2;
// Example: the name takes payload indexes 2 to 49, so an acceptable payload holds at least 2 + 48
// = 50 bytes.
constexpr size_t kLunghezzaNome = 48;
// The value the payload's first byte must have for the frame to count as a call-in.
constexpr uint8_t kComunicatoreKorval = 2;
// The connections waiting in the system's queue: a crowd of callers must not push the panel's
// own connection out of it before the next acceptance check takes them.
constexpr int kCodaAscolto = 128;
// Callers examined at once; past it the one waiting longest makes room for the newcomer.
constexpr size_t kMaxChiamanti = 512;
// No call-in frame needs more bytes than one network frame can hold.
constexpr size_t kBufferChiamata = 4096;

}  // namespace

// A function-local static: built on the first call and destroyed at exit, when its destructor
// closes the callers and the listening socket.
ServerGprs& serverGprs() {
    static ServerGprs server;
    return server;
}

ServerGprs::ServerGprs()
    : registro_([](const std::string& riga) { std::fprintf(stderr, "%s\n", riga.c_str()); }) {}

// Only closes descriptors; ferma is the path that also ends a connected panel's conversation.
ServerGprs::~ServerGprs() {
    chiudiChiamanti();
    if (ascolto_ >= 0) ::close(ascolto_);
}

namespace {

// A listening socket on `porta`: on every address of both families (an IPv6 socket that also
// takes IPv4 calls; IPv4 alone where the system has no IPv6), or on the one address `indirizzo`
// names (IPv4 or IPv6, or a host name). -1 when it cannot be made; `senzaSocket` tells when
// not even a socket could be had.
int socketInAscolto(const std::string& indirizzo, uint16_t porta, bool& senzaSocket) {
    // Stays false on every path except a failed IPv4 socket, so a failed getaddrinfo or bind is
    // reported as "cannot listen", not as "no network".
    senzaSocket = false;
    // Closes the descriptor itself on failure, so each caller only has to check for -1.
    auto ascolta = [](int fd, const sockaddr* a, socklen_t l) {
        int uno = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &uno, sizeof uno);
        if (::bind(fd, a, l) == 0 && ::listen(fd, kCodaAscolto) == 0) return fd;
        ::close(fd);
        return -1;
    };
    // Not blocking: pending calls are taken until none is left.
    constexpr int kTipo = SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK;
    if (indirizzo.empty()) {
        // The IPv4 fallback runs only when no IPv6 socket can be created; an IPv6 socket whose
        // bind or listen fails makes the whole call return -1.
        if (int fd = ::socket(AF_INET6, kTipo, 0); fd >= 0) {
            // Clearing IPV6_V6ONLY lets the one IPv6 socket take IPv4 callers as well.
            int zero = 0;
            ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &zero, sizeof zero);
            sockaddr_in6 a{};
            a.sin6_family = AF_INET6;
            a.sin6_port = htons(porta);
            a.sin6_addr = in6addr_any;
            return ascolta(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        }
        int fd = ::socket(AF_INET, kTipo, 0);
        senzaSocket = fd < 0;
        if (fd < 0) return -1;
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(porta);
        a.sin_addr.s_addr = htonl(INADDR_ANY);
        return ascolta(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    }
    std::string host = indirizzo;
    // Strips the brackets of an IPv6 literal, e.g. "[::1]" becomes "::1"; a bare "[]" is left as
    // it is.
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    addrinfo suggerimenti{};
    suggerimenti.ai_family = AF_UNSPEC;
    suggerimenti.ai_socktype = SOCK_STREAM;
    suggerimenti.ai_flags = AI_PASSIVE;
    addrinfo* trovati = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(porta).c_str(), &suggerimenti, &trovati) != 0)
        return -1;
    int fd = -1;
    // Takes the first resolved address on which socket, bind and listen all succeed.
    for (addrinfo* a = trovati; a && fd < 0; a = a->ai_next) {
        const int s = ::socket(a->ai_family, kTipo, 0);
        if (s >= 0) fd = ascolta(s, a->ai_addr, a->ai_addrlen);
    }
    ::freeaddrinfo(trovati);
    return fd;
}

}  // namespace

bool ServerGprs::avvia(const Impostazioni& imp, uint16_t porta, UserChannel& canale,
                       const std::string& indirizzo) {
    // A restart first drops any previous listener, callers and panel.
    ferma();
    bool senzaSocket = false;
    const int fd = socketInAscolto(indirizzo, porta, senzaSocket);
    if (fd < 0) {
        notaCollegamento(kPortanteRete,
                         "GPRS server: cannot listen on " +
                             (indirizzo.empty() ? std::string("every address") : indirizzo) +
                             " port " + std::to_string(porta));
        // senzaSocket chooses between the "network not possible" text and the "server cannot wait"
        // text.
        canale.messaggio("", senzaSocket ? msg::kReteNonPossibile : msg::kServerNonInAttesa,
                         Icona::Nessuna);
        return false;
    }
    sockaddr_storage a{};
    socklen_t l = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &l);
    // The port the system actually bound: asking for port 0 gets a free one, and this reads it
    // back.
    porta_ = ntohs(a.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(a).sin6_port
                                           : reinterpret_cast<sockaddr_in&>(a).sin_port);
    ascolto_ = fd;
    // A fresh, unadopted connection object replaces any previous panel.
    panel_ = std::make_unique<CollegamentoRete>(imp, tempi_, nullptr);
    notaCollegamento(kPortanteRete,
                     "GPRS server listening on " +
                         (indirizzo.empty() ? std::string("every address") : indirizzo) + " port " +
                         std::to_string(porta_));
    return true;
}

// Returns true either when poll sees input, or when a caller's bound cut the wait short, so the
// next esamina can time that caller out.
bool ServerGprs::attendiChiamata(int ms) const {
    std::vector<pollfd> p;
    // The listening socket is watched only while no panel is served.
    if (inAscolto() && !connesso()) p.push_back({ascolto_, POLLIN, 0});
    for (const Chiamante& c : chiamanti_) p.push_back({c.fd, POLLIN, 0});
    if (p.empty()) return false;
    // A caller's bound may run out before anything arrives.
    int64_t attesa = ms;
    // Example: ms = 100 and a caller's bound ends in 30 ms, so poll waits 30 ms; even with nothing
    // arriving, attesa < ms makes the result true.
    for (const Chiamante& c : chiamanti_) attesa = std::min(attesa, c.fine - adessoMs());
    return ::poll(p.data(), p.size(), int(std::max<int64_t>(attesa, 0))) > 0 || attesa < ms;
}

// Each outcome goes to two places: the registro_ sink (Italian text) and the link trace (English
// text).
void ServerGprs::annota(const Chiamante& c, const std::string& esito) {
    if (registro_) registro_("chiamata GPRS da " + testoIndirizzo(c.da) + ": " + esito);
    notaCollegamento(kPortanteRete, "GPRS call from " + testoIndirizzo(c.da) + ": " + esito);
}

// The listening socket is non-blocking, so the loop ends at the first failed accept4, usually when
// no connection is left pending.
void ServerGprs::accettaInAttesa() {
    for (;;) {
        Chiamante c;
        socklen_t l = sizeof c.da;
        c.fd = ::accept4(ascolto_, reinterpret_cast<sockaddr*>(&c.da), &l,
                         SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (c.fd < 0) return;
        // A refused address is closed before it takes a place in the list.
        if (!filtro_.consente(c.da)) {
            annota(c, "rifiutata, indirizzo non consentito");
            ::close(c.fd);
            continue;
        }
        // Callers are appended in arrival order, so the front is the one that has waited longest;
        // e.g. the 513th caller evicts the first.
        if (chiamanti_.size() >= kMaxChiamanti) {
            annota(chiamanti_.front(), "chiusa, troppe chiamate in esame");
            ::close(chiamanti_.front().fd);
            chiamanti_.erase(chiamanti_.begin());
        }
        c.fine = adessoMs() + tempi_.ms(tempi_.limiteChiamataMs);
        chiamanti_.push_back(std::move(c));
    }
}

void ServerGprs::chiudiChiamanti() {
    for (Chiamante& c : chiamanti_) ::close(c.fd);
    chiamanti_.clear();
}

// Does nothing while server mode is off, while not listening, or while a panel is already served.
ServerGprs::Chiamata ServerGprs::controllaAccettazione(const Impostazioni& imp,
                                                       UserChannel& canale) {
    if (!imp.modoServer || !inAscolto() || connesso()) return Chiamata::Nessuna;
    accettaInAttesa();
    return esamina(imp, canale);
}

// Puts a connection from outside through the same path as an accepted one; without da, its address
// stays zero-filled for the filter.
ServerGprs::Chiamata ServerGprs::esaminaChiamata(int fd, const Impostazioni& imp,
                                                 UserChannel& canale, const sockaddr_storage* da) {
    Chiamante c;
    c.fd = fd;
    if (da) c.da = *da;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    if (!filtro_.consente(c.da)) {
        annota(c, "rifiutata, indirizzo non consentito");
        ::close(fd);
        return Chiamata::Rifiutata;
    }
    c.fine = adessoMs() + tempi_.ms(tempi_.limiteChiamataMs);
    chiamanti_.push_back(std::move(c));
    Chiamata esito = Chiamata::Nessuna;
    // Until this caller is judged (it leaves the list), or the person gives up.
    auto inEsame = [&] {
        for (const Chiamante& x : chiamanti_)
            if (x.fd == fd) return true;
        return false;
    };
    // Each round may judge other callers too; esito keeps the last outcome that was not Nessuna.
    while (inEsame() && !canale.annullato()) {
        attendiChiamata(100);
        const Chiamata e = esamina(imp, canale);
        if (e != Chiamata::Nessuna) esito = e;
    }
    // Acceptance of any caller closes all the others, this one included, so connesso() rather than
    // esito tells whether a panel is now served.
    return connesso() ? Chiamata::Accettata : esito;
}

ServerGprs::Chiamata ServerGprs::esamina(const Impostazioni& imp, UserChannel& canale) {
    Chiamata esito = Chiamata::Nessuna;
    std::vector<uint8_t> chiamata;
    // i advances only for a caller left waiting; after an erase, the next caller has moved into
    // slot i.
    for (size_t i = 0; i < chiamanti_.size();) {
        Chiamante& c = chiamanti_[i];
        // Everything the caller has sent so far, without waiting.
        bool chiusa = false;
        uint8_t blocco[kBufferChiamata];
        // Reads at most kBufferChiamata bytes in all per caller, stopping when the socket has
        // nothing more for now.
        while (c.ricevuti.size() < kBufferChiamata) {
            const ssize_t k = ::recv(c.fd, blocco, kBufferChiamata - c.ricevuti.size(), 0);
            if (k > 0) {
                c.ricevuti.insert(c.ricevuti.end(), blocco, blocco + k);
                continue;
            }
            // errno is read only when k <= 0: an orderly close or a real error marks the caller
            // closed, EAGAIN just ends this read, and EINTR retries.
            chiusa = k == 0 || (errno != EAGAIN && errno != EINTR);
            if (k < 0 && errno == EINTR) continue;
            break;
        }
        const bool frame = prendiFrameRete(c.ricevuti, chiamata, kBufferChiamata, &kOsservaRicevuti);
        const char* rifiuto = nullptr;
        const char* titolo = nullptr;
        std::string perche;
        if (frame) {
            if (chiamata.size() < kInizioNome + kLunghezzaNome ||
                chiamata[0] != kComunicatoreKorval) {
                titolo = msg::kTitoloErrore;
                rifiuto = msg::kNonUnaKorval;
            } else if (const std::string nome(
                           reinterpret_cast<const char*>(chiamata.data() + kInizioNome),
                           kLunghezzaNome);
                       !filtro_.identitaAttesa(nome)) {
                // A wrong identity is logged and closed but shows the person no message box, since
                // rifiuto stays null.
                perche = "rifiutata, si presenta come \"" +
                         testoVisibileDaCampo(chiamata.data() + kInizioNome, kLunghezzaNome) + "\"";
            }
        } else if (chiusa || adessoMs() >= c.fine) {
            titolo = msg::kTitoloTimeout;
            rifiuto = msg::kKorvalNonInConnessione;
        } else {
            ++i;
            continue;
        }
        if (rifiuto || !perche.empty()) {
            annota(c, perche.empty() ? std::string("rifiutata, ") + rifiuto : perche);
            if (rifiuto) canale.messaggio(titolo, rifiuto, Icona::Nessuna);
            ::close(c.fd);
            chiamanti_.erase(chiamanti_.begin() + long(i));
            esito = Chiamata::Rifiutata;
            continue;
        }
        // The panel: served from now on, and every other caller is closed.
        annota(c, "accettata");
        const int fd = c.fd;
        // Removed from the list before chiudiChiamanti, so the panel's own descriptor is not
        // closed with the rest.
        chiamanti_.erase(chiamanti_.begin() + long(i));
        chiudiChiamanti();
        panel_ = std::make_unique<CollegamentoRete>(imp, tempi_, nullptr);
        panel_->adotta(fd);
        panel_->rifiutaChiamate(ascolto_);
        // The name comes from the caller: shown without its control characters.
        canale.messaggio(msg::kTitoloSuccesso,
                         msg::kComunicatoreInConnessione +
                             testoVisibileDaCampo(chiamata.data() + kInizioNome, kLunghezzaNome),
                         Icona::Nessuna);
        // Returns at once: chiudiChiamanti has already emptied the list this loop walks.
        return Chiamata::Accettata;
    }
    return esito;
}

void ServerGprs::ferma() {
    chiudiChiamanti();
    // The connected panel gets its end request before its socket is closed.
    if (connesso()) panel_->fineGprs();
    if (panel_) {
        panel_->rifiutaChiamate(-1);
        panel_->chiudiSocket();
    }
    if (ascolto_ >= 0) ::close(ascolto_);
    ascolto_ = -1;
}

void stopConnessioneGprs(Impostazioni& imp, UserChannel& canale, const TempiCollegamento& tempi) {
    auto& stato = statoRete();
    // Only a network link whose versioneRete is 2 has a GPRS connection to stop.
    if (imp.modoCollegamento != Rete || stato.versioneRete != 2) {
        canale.messaggio(msg::kTitoloNonEseguibile, msg::kNessunaGprs, Icona::Errore);
        return;
    }
    auto& server = serverGprs();
    if (imp.modoServer) {
        if (!server.inAscolto()) {
            canale.messaggio(msg::kTitoloNonEseguibile, msg::kNessunaGprs, Icona::Errore);
            return;
        }
        server.ferma();
    } else {
        CollegamentoRete cliente(imp, tempi, &canale);
        // Client mode opens a new connection just to send the end request; a failed connection
        // also resets versioneRete to 0.
        if (!cliente.connetti(true)) {
            stato.versioneRete = 0;
            canale.messaggio(msg::kTitoloInsuccesso, msg::kErroreChiusuraGprs, Icona::Errore);
            return;
        }
        cliente.fineGprs();
        cliente.chiudiSocket();
    }
    canale.messaggio(msg::kTitoloSuccesso, msg::kGprsChiusa, Icona::Informazione);
}

// Same conditions as stopConnessioneGprs in server mode, but with no messages at exit.
void arrestoGprsUscita(const Impostazioni& imp) {
    if (imp.modoServer && imp.modoCollegamento == Rete && statoRete().versioneRete == 2 &&
        serverGprs().inAscolto())
        serverGprs().ferma();
}

}  // namespace talven

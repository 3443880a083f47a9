#include "link/ServerGprs.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "common/UserChannel.h"
#include "link/MessaggiCollegamento.h"
#include "link/TracciaFrame.h"
#include "text/TestoEsterno.h"

namespace talven {

namespace {

// Payload bytes 3..50 of the call-in frame: the communicator's text. A shorter frame is no call.
constexpr size_t kInizioNome = 2;
constexpr size_t kLunghezzaNome = 48;
constexpr uint8_t kComunicatoreKorval = 2;

}  // namespace

ServerGprs& serverGprs() {
    static ServerGprs server;
    return server;
}

namespace {

// A listening socket on `porta`: on every address of both families (an IPv6 socket that also
// takes IPv4 calls; IPv4 alone where the system has no IPv6), or on the one address `indirizzo`
// names (IPv4 or IPv6, or a host name). -1 when it cannot be made; `senzaSocket` tells when
// not even a socket could be had.
int socketInAscolto(const std::string& indirizzo, uint16_t porta, bool& senzaSocket) {
    senzaSocket = false;
    auto ascolta = [](int fd, const sockaddr* a, socklen_t l) {
        int uno = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &uno, sizeof uno);
        if (::bind(fd, a, l) == 0 && ::listen(fd, 5) == 0) return fd;
        ::close(fd);
        return -1;
    };
    // Not blocking: pending calls are taken until none is left.
    constexpr int kTipo = SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK;
    if (indirizzo.empty()) {
        if (int fd = ::socket(AF_INET6, kTipo, 0); fd >= 0) {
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
    ferma();
    bool senzaSocket = false;
    const int fd = socketInAscolto(indirizzo, porta, senzaSocket);
    if (fd < 0) {
        notaCollegamento(kPortanteRete,
                         "GPRS server: cannot listen on " +
                             (indirizzo.empty() ? std::string("every address") : indirizzo) +
                             " port " + std::to_string(porta));
        canale.messaggio("", senzaSocket ? msg::kReteNonPossibile : msg::kServerNonInAttesa,
                         Icona::Nessuna);
        return false;
    }
    sockaddr_storage a{};
    socklen_t l = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &l);
    porta_ = ntohs(a.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(a).sin6_port
                                           : reinterpret_cast<sockaddr_in&>(a).sin_port);
    ascolto_ = fd;
    panel_ = std::make_unique<CollegamentoRete>(imp, tempi_, nullptr);
    notaCollegamento(kPortanteRete,
                     "GPRS server listening on " +
                         (indirizzo.empty() ? std::string("every address") : indirizzo) + " port " +
                         std::to_string(porta_));
    return true;
}

bool ServerGprs::attendiChiamata(int ms) const {
    if (!inAscolto()) return false;
    pollfd p{ascolto_, POLLIN, 0};
    return ::poll(&p, 1, ms) > 0;
}

ServerGprs::Chiamata ServerGprs::controllaAccettazione(const Impostazioni& imp,
                                                       UserChannel& canale) {
    if (!imp.modoServer || !inAscolto() || connesso()) return Chiamata::Nessuna;
    if (!attendiChiamata(0)) return Chiamata::Nessuna;  // no call pending
    sockaddr_storage chi{};
    socklen_t l = sizeof chi;
    int fd = ::accept4(ascolto_, reinterpret_cast<sockaddr*>(&chi), &l, SOCK_CLOEXEC);
    if (fd < 0) return Chiamata::Nessuna;
    notaCollegamento(kPortanteRete, "GPRS server: call from " + testoIndirizzo(chi));
    return esaminaChiamata(fd, imp, canale);
}

ServerGprs::Chiamata ServerGprs::esaminaChiamata(int fd, const Impostazioni& imp,
                                                 UserChannel& canale) {
    panel_ = std::make_unique<CollegamentoRete>(imp, tempi_, &canale);
    panel_->adotta(fd);
    // From now on this caller is the one served: whoever else calls is closed at once.
    panel_->rifiutaChiamate(ascolto_);
    auto rifiuta = [&](const char* titolo, const char* testo) {
        notaCollegamento(kPortanteRete, std::string("GPRS call refused: ") + testo);
        canale.messaggio(titolo, testo, Icona::Nessuna);
        panel_->chiudiSocket();
        return Chiamata::Rifiutata;
    };
    std::vector<uint8_t> chiamata;
    if (!panel_->riceviStream(chiamata))
        return rifiuta(msg::kTitoloTimeout, msg::kKorvalNonInConnessione);
    if (chiamata.size() < kInizioNome + kLunghezzaNome || chiamata[0] != kComunicatoreKorval)
        return rifiuta(msg::kTitoloErrore, msg::kNonUnaKorval);
    // The name comes from the caller: shown without its control characters.
    canale.messaggio(msg::kTitoloSuccesso,
                     msg::kComunicatoreInConnessione +
                         testoVisibileDaCampo(chiamata.data() + kInizioNome, kLunghezzaNome),
                     Icona::Nessuna);
    panel_->canale(nullptr);
    notaCollegamento(kPortanteRete, "GPRS call accepted");
    return Chiamata::Accettata;
}

void ServerGprs::ferma() {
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

void arrestoGprsUscita(const Impostazioni& imp) {
    if (imp.modoServer && imp.modoCollegamento == Rete && statoRete().versioneRete == 2 &&
        serverGprs().inAscolto())
        serverGprs().ferma();
}

}  // namespace talven

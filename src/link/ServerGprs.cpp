#include "link/ServerGprs.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "common/UserChannel.h"
#include "link/MessaggiCollegamento.h"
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

bool ServerGprs::avvia(const Impostazioni& imp, uint16_t porta, UserChannel& canale,
                       const std::string& indirizzo) {
    ferma();
    // Not blocking: pending calls are taken until none is left.
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        canale.messaggio("", msg::kReteNonPossibile, Icona::Nessuna);
        return false;
    }
    int uno = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &uno, sizeof uno);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(porta);
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    if (!indirizzo.empty() && ::inet_pton(AF_INET, indirizzo.c_str(), &a.sin_addr) != 1) {
        ::close(fd);
        canale.messaggio("", msg::kServerNonInAttesa, Icona::Nessuna);
        return false;
    }
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 5) != 0) {
        ::close(fd);
        canale.messaggio("", msg::kServerNonInAttesa, Icona::Nessuna);
        return false;
    }
    socklen_t l = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &l);
    porta_ = ntohs(a.sin_port);
    ascolto_ = fd;
    panel_ = std::make_unique<CollegamentoRete>(imp, tempi_, nullptr);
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
    int fd = ::accept4(ascolto_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return Chiamata::Nessuna;
    return esaminaChiamata(fd, imp, canale);
}

ServerGprs::Chiamata ServerGprs::esaminaChiamata(int fd, const Impostazioni& imp,
                                                 UserChannel& canale) {
    panel_ = std::make_unique<CollegamentoRete>(imp, tempi_, &canale);
    panel_->adotta(fd);
    // From now on this caller is the one served: whoever else calls is closed at once.
    panel_->rifiutaChiamate(ascolto_);
    auto rifiuta = [&](const char* titolo, const char* testo) {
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

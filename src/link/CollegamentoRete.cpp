#include "link/CollegamentoRete.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <thread>

#include "common/Bytes.h"
#include "common/UserChannel.h"
#include "link/CodiciRichiesta.h"
#include "link/MessaggiCollegamento.h"

namespace talven {

namespace {

constexpr size_t kBufferRicezione = 4096;
constexpr size_t kPezzoGprs = 540;
constexpr int kFettaMs = 100;
constexpr int kAttesaChiusuraMs = 10000;

void nonBloccante(int fd) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// The destination host: the IP address setting as dotted decimal, or the dynamic-DNS name up to
// its first space when the address is 0.
std::string destinazione(const Impostazioni& imp) {
    if (imp.indirizzoIP != 0) {
        uint32_t a = imp.indirizzoIP;
        return std::to_string(a >> 24) + "." + std::to_string((a >> 16) & 255) + "." +
               std::to_string((a >> 8) & 255) + "." + std::to_string(a & 255);
    }
    return imp.nomeDns.substr(0, imp.nomeDns.find(' '));
}

}  // namespace

StatoRete& statoRete() {
    static StatoRete stato;
    return stato;
}

CollegamentoRete::CollegamentoRete(const Impostazioni& imp, const TempiCollegamento& tempi,
                                   UserChannel* canale)
    : imp_(imp), tempi_(tempi), canale_(canale) {}

void CollegamentoRete::mostra(bool si, const char* testo) {
    if (si && canale_) canale_->messaggio("", testo, Icona::Nessuna);
}

void CollegamentoRete::chiudiSocket() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    ricevuti_.clear();
}

void CollegamentoRete::adotta(int fd) {
    chiudiSocket();
    fd_ = fd;
    nonBloccante(fd_);
    ultimaAttivita_ = adessoMs();
}

// Waits for the socket to be ready, up to the inactivity limit since the last activity.
bool CollegamentoRete::attendi(short eventi, int64_t fine) {
    for (;;) {
        if (fd_ < 0 || (canale_ && canale_->annullato())) return false;
        const int64_t ora = adessoMs();
        int64_t resta = std::min(ultimaAttivita_ + limiteInattivita(), fine) - ora;
        if (resta <= 0) return false;
        // A panel that keeps the program waiting for its answer: the wait shown second by second.
        if (canale_ && (eventi & POLLIN)) {
            const int secondi = int((ora - ultimaAttivita_) / 1000);
            if (secondi >= 1 &&
                (attesaMostrata_.first != ultimaAttivita_ || attesaMostrata_.second != secondi)) {
                attesaMostrata_ = {ultimaAttivita_, secondi};
                canale_->attesaCentrale(secondi, limiteInattivita() / 1000);
            }
        }
        pollfd p[2] = {{fd_, eventi, 0}, {ascoltoDaRifiutare_, POLLIN, 0}};
        int r =
            ::poll(p, ascoltoDaRifiutare_ >= 0 ? 2 : 1, int(std::min<int64_t>(resta, kFettaMs)));
        if (r < 0 && errno != EINTR) return false;
        if (r > 0 && p[1].revents) chiudiChiamateInAttesa();
        if (r > 0 && p[0].revents) return true;
    }
}

void CollegamentoRete::chiudiChiamateInAttesa() {
    for (;;) {
        const int altro =
            ::accept4(ascoltoDaRifiutare_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (altro < 0) return;
        ::close(altro);
    }
}

bool CollegamentoRete::connetti(bool mostraMessaggi) {
    chiudiSocket();
    std::string host = destinazione(imp_);
    addrinfo suggerimenti{};
    suggerimenti.ai_family = AF_INET;
    suggerimenti.ai_socktype = SOCK_STREAM;
    addrinfo* indirizzi = nullptr;
    if (host.empty() || ::getaddrinfo(host.c_str(), std::to_string(imp_.portaIP).c_str(),
                                      &suggerimenti, &indirizzi) != 0) {
        mostra(mostraMessaggi, msg::kErroreConnessione);
        return false;
    }
    sockaddr_in dest = *reinterpret_cast<sockaddr_in*>(indirizzi->ai_addr);
    ::freeaddrinfo(indirizzi);

    int64_t inizio = adessoMs();
    for (;;) {
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            mostra(mostraMessaggi, msg::kReteNonPossibile);
            return false;
        }
        nonBloccante(fd);
        int errore = 0;
        if (::connect(fd, reinterpret_cast<sockaddr*>(&dest), sizeof dest) != 0) {
            errore = errno;
            if (errore == EINPROGRESS) {
                fd_ = fd;
                ultimaAttivita_ = adessoMs();
                errore = ETIMEDOUT;
                if (attendi(POLLOUT)) {
                    socklen_t l = sizeof errore;
                    ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &errore, &l);
                }
                fd_ = -1;
            }
        }
        if (errore == 0) {
            fd_ = fd;
            int uno = 1;
            ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &uno, sizeof uno);
            ultimaAttivita_ = adessoMs();
            break;
        }
        ::close(fd);
        // A refused connection means the panel is busy with someone else: try again for the
        // inactivity limit.
        if (errore == ECONNREFUSED && adessoMs() - inizio < limiteInattivita() &&
            !(canale_ && canale_->annullato())) {
            std::this_thread::sleep_for(
                std::chrono::milliseconds(std::min(200, limiteInattivita() / 10 + 1)));
            continue;
        }
        mostra(mostraMessaggi,
               errore == ECONNREFUSED ? msg::kAltroUtente : msg::kErroreConnessione);
        return false;
    }
    return saluta(mostraMessaggi, false);
}

bool CollegamentoRete::saluta(bool mostraMessaggi, bool server) {
    auto& stato = statoRete();
    if (server) stato.versioneRete = 2;
    if (!inviaStream({codici::kSaluto})) {
        mostra(mostraMessaggi, msg::kFallitoInvio);
        return false;
    }
    std::vector<uint8_t> risposta;
    bool ok = riceviStream(risposta) && (risposta.size() == 9 || (!server && risposta.size() == 8));
    if (!ok) {
        mostra(mostraMessaggi, msg::kFallitaRicezione);
        return false;
    }
    if (!server) stato.versioneRete = risposta.size() == 9 ? 2 : 1;
    std::copy(risposta.begin(), risposta.begin() + 8, stato.nonce.begin());
    stato.chiaveSessione = derivaChiave(stato.nonce);
    return true;
}

bool CollegamentoRete::inviaStream(const std::vector<uint8_t>& payload) {
    if (fd_ < 0 || payload.size() > 0xFFFF) return false;
    Bytes frame =
        frameRete(imp_.passwordLan, statoRete().chiaveSessione, payload.data(), payload.size());
    ultimaAttivita_ = adessoMs();
    size_t inviati = 0;
    while (inviati < frame.size()) {
        ssize_t k = ::send(fd_, frame.data() + inviati, frame.size() - inviati, MSG_NOSIGNAL);
        if (k > 0) {
            inviati += size_t(k);
            ultimaAttivita_ = adessoMs();
            continue;
        }
        if (k < 0 && errno != EAGAIN && errno != EINTR) return false;
        if (!attendi(POLLOUT)) return false;
    }
    return true;
}

bool CollegamentoRete::riceviStream(std::vector<uint8_t>& buffer) {
    buffer.clear();
    if (fd_ < 0) return false;
    ultimaAttivita_ = adessoMs();
    // The frame bound runs from the first byte of this receive (or from now, when part of a frame
    // is already in): a peer that keeps the line alive a byte at a time is not answering.
    constexpr int64_t kNessunByte = INT64_MAX;
    int64_t fineFrame = ricevuti_.empty() ? kNessunByte : ultimaAttivita_ + tempi_.limiteFrame();
    for (;;) {
        // Scan what was gathered so far: a frame left over from an earlier receive comes first.
        if (prendiFrameRete(ricevuti_, buffer, kBufferRicezione)) return true;
        if (!attendi(POLLIN, fineFrame)) return false;
        uint8_t blocco[kBufferRicezione];
        ssize_t k = ::recv(fd_, blocco, kBufferRicezione - ricevuti_.size(), 0);
        if (k == 0) return false;  // the panel closed the connection
        if (k < 0) {
            if (errno == EAGAIN || errno == EINTR) continue;
            return false;
        }
        ultimaAttivita_ = adessoMs();
        if (fineFrame == kNessunByte) fineFrame = ultimaAttivita_ + tempi_.limiteFrame();
        ricevuti_.insert(ricevuti_.end(), blocco, blocco + k);
    }
}

bool CollegamentoRete::riceviBlocco(std::vector<uint8_t>& buffer, size_t size) {
    buffer.clear();
    std::vector<uint8_t> pezzo;
    while (buffer.size() < size) {
        if (!inviaStream({codici::kProssimoPezzo}) || !riceviStream(pezzo) || pezzo.empty())
            return false;
        buffer.insert(buffer.end(), pezzo.begin(), pezzo.end());
    }
    return true;
}

bool CollegamentoRete::riceviBloccoContato(std::vector<uint8_t>& buffer) {
    buffer.clear();
    std::vector<uint8_t> pezzo;
    size_t totale = 0;
    do {
        if (!inviaStream({codici::kProssimoPezzo}) || !riceviStream(pezzo) || pezzo.empty())
            return false;
        if (buffer.empty()) totale = size_t(pezzo[0]) * 12 + 1;
        buffer.insert(buffer.end(), pezzo.begin(), pezzo.end());
    } while (buffer.size() < totale);
    return true;
}

bool CollegamentoRete::inviaLungo(const std::vector<uint8_t>& buffer) {
    std::vector<uint8_t> risposta;
    if (statoRete().versioneRete == 1 || buffer.size() <= kPezzoGprs)
        return inviaStream(buffer) && riceviStream(risposta);
    for (size_t i = 0; i < buffer.size(); i += kPezzoGprs) {
        std::vector<uint8_t> pezzo(buffer.begin() + long(i),
                                   buffer.begin() + long(std::min(buffer.size(), i + kPezzoGprs)));
        if (!inviaStream(pezzo) || !riceviStream(risposta)) return false;
    }
    return true;
}

void CollegamentoRete::chiudi() {
    if (statoRete().versioneRete == 2 && fd_ >= 0 && inviaStream({codici::kChiusura})) {
        // Wait for the panel to close, at most 10 s.
        int64_t fine = adessoMs() + tempi_.ms(kAttesaChiusuraMs);
        for (;;) {
            int64_t resta = fine - adessoMs();
            if (resta <= 0 || (canale_ && canale_->annullato())) break;
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, int(std::min<int64_t>(resta, kFettaMs))) > 0) {
                uint8_t b[256];
                ssize_t k = ::recv(fd_, b, sizeof b, 0);
                if (k == 0 || (k < 0 && errno != EAGAIN && errno != EINTR)) break;
            }
        }
    }
    chiudiSocket();
}

void CollegamentoRete::fineGprs() {
    if (statoRete().versioneRete == 2) inviaStream({codici::kFineGprs});
}

}  // namespace talven

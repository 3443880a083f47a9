/*
 * Runs the network link over one non-blocking TCP socket: connecting as a client or taking over an
 * accepted connection, greeting the panel, sending framed payloads and gathering received bytes
 * into whole frames. Every wait goes through attendi, which polls in short slices. Those slices
 * give cancellation, the inactivity limit (counted from ultimaAttivita_), an optional absolute
 * bound and the refusal of extra GPRS callers their turn. The greeting stores the network version,
 * nonce and session key in the process-wide StatoRete, which every later frame and the choice of
 * chunked sending or closing behaviour read. connetti or adotta must come before any send or
 * receive; each returns false while fd_ is -1.
 */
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
#include <cstring>
#include <thread>
#include <vector>

#include "common/Bytes.h"
#include "common/UserChannel.h"
#include "link/CodiciRichiesta.h"
#include "link/MessaggiCollegamento.h"
#include "link/TracciaFrame.h"

namespace talven {

namespace {

// Upper bound on bytes held in ricevuti_ awaiting a whole frame, and the maximum frame handed to
// prendiFrameRete.
constexpr size_t kBufferRicezione = 4096;
// Largest payload inviaLungo sends in one stream frame to a version 2 peer.
constexpr size_t kPezzoGprs = 540;
// Unscaled wait for the panel to close after request 4; tempi_.ms scales it before use.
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
    // A host name, or an IPv4 or IPv6 address; an IPv6 address may come in brackets.
    std::string host = imp.nomeDns.substr(0, imp.nomeDns.find(' '));
    // Only a bracketed name longer than "[]" is unwrapped, so "[::1]" becomes "::1" while "[]"
    // stays as it is.
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    return host;
}

}  // namespace

// Gives "?" for any family other than IPv4 or IPv6, because the buffer starts with that text and
// is only overwritten by inet_ntop.
std::string testoHost(const sockaddr_storage& indirizzo) {
    char testo[INET6_ADDRSTRLEN] = "?";
    if (indirizzo.ss_family == AF_INET6)
        ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(indirizzo).sin6_addr, testo,
                    sizeof testo);
    else if (indirizzo.ss_family == AF_INET)
        ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(indirizzo).sin_addr, testo,
                    sizeof testo);
    return testo;
}

// A function-local static, so there is one state for the whole process, created on first use and
// shared by every CollegamentoRete.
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
    // Clearing ricevuti_ with the socket stops leftover bytes of one connection from being taken
    // as a frame on the next.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    ricevuti_.clear();
}

// Any earlier socket is closed first, and the inactivity clock restarts, so the accepted caller
// gets a full limit before its first byte.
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
        // The wait ends at whichever comes first, the inactivity limit or `fine`. With a 60000 ms
        // limit, last activity at 1000 and now 31000, resta is 30000 unless `fine` is sooner.
        int64_t resta = std::min(ultimaAttivita_ + limiteInattivita(), fine) - ora;
        if (resta <= 0) return false;
        // A panel that keeps the program waiting for its answer: the wait shown second by second.
        if (canale_ && (eventi & POLLIN)) {
            // Whole seconds since the last activity. The pair check below reports each second
            // once, even though several poll slices fall within it.
            const int secondi = int((ora - ultimaAttivita_) / 1000);
            if (secondi >= 1 &&
                (attesaMostrata_.first != ultimaAttivita_ || attesaMostrata_.second != secondi)) {
                attesaMostrata_ = {ultimaAttivita_, secondi};
                canale_->attesaCentrale(secondi, limiteInattivita() / 1000);
            }
        }
        // The second entry is polled only while a listening socket is set; its revents are read
        // only when r > 0.
        pollfd p[2] = {{fd_, eventi, 0}, {ascoltoDaRifiutare_, POLLIN, 0}};
        int r = ::poll(p, ascoltoDaRifiutare_ >= 0 ? 2 : 1,
                       int(std::min<int64_t>(resta, kFettaAttesaMs)));
        // EINTR just repeats the loop, which rechecks cancellation and the time left.
        if (r < 0 && errno != EINTR) return false;
        if (r > 0 && p[1].revents) chiudiChiamateInAttesa();
        if (r > 0 && p[0].revents) return true;
    }
}

// Accepts and closes at once until accept fails, so every call queued on the listening socket is
// dropped in one pass.
void CollegamentoRete::chiudiChiamateInAttesa() {
    for (;;) {
        const int altro =
            ::accept4(ascoltoDaRifiutare_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (altro < 0) return;
        ::close(altro);
    }
}

int CollegamentoRete::provaConnessione(const sockaddr* indirizzo, socklen_t lunghezza) {
    int fd = ::socket(indirizzo->sa_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    nonBloccante(fd);
    int errore = 0;
    if (::connect(fd, indirizzo, lunghezza) != 0) {
        errore = errno;
        if (errore == EINPROGRESS) {
            // fd_ is set for the duration of the wait only so attendi polls this socket and
            // applies the inactivity limit to it. It is reset before the socket can be closed.
            fd_ = fd;
            ultimaAttivita_ = adessoMs();
            // Preset so that a wait ended by the limit or by cancelling reports a time-out. When
            // the socket becomes writable, SO_ERROR replaces it with the real outcome of connect.
            errore = ETIMEDOUT;
            if (attendi(POLLOUT)) {
                socklen_t l = sizeof errore;
                ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &errore, &l);
            }
            fd_ = -1;
        }
    }
    if (errore != 0) {
        ::close(fd);
        return errore;
    }
    fd_ = fd;
    // Disables Nagle's algorithm so short request frames leave at once instead of waiting to be
    // coalesced.
    int uno = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &uno, sizeof uno);
    ultimaAttivita_ = adessoMs();
    return 0;
}

bool CollegamentoRete::connetti(bool mostraMessaggi) {
    chiudiSocket();
    // An IPv4 or IPv6 address, or a host name with every address it has, tried in the order
    // the resolver gives them.
    const std::string host = destinazione(imp_);
    addrinfo suggerimenti{};
    suggerimenti.ai_family = AF_UNSPEC;
    suggerimenti.ai_socktype = SOCK_STREAM;
    addrinfo* trovati = nullptr;
    if (host.empty() || ::getaddrinfo(host.c_str(), std::to_string(imp_.portaIP).c_str(),
                                      &suggerimenti, &trovati) != 0) {
        notaCollegamento(kPortanteRete, "host " + host + " not found");
        mostra(mostraMessaggi, msg::kErroreConnessione);
        return false;
    }
    std::vector<std::pair<sockaddr_storage, socklen_t>> indirizzi;
    for (addrinfo* a = trovati; a; a = a->ai_next) {
        // An address too large for sockaddr_storage is skipped rather than copied.
        if (a->ai_addrlen > sizeof(sockaddr_storage)) continue;
        sockaddr_storage s{};
        std::memcpy(&s, a->ai_addr, a->ai_addrlen);
        indirizzi.emplace_back(s, a->ai_addrlen);
    }
    ::freeaddrinfo(trovati);

    int64_t inizio = adessoMs();
    for (;;) {
        // Refused by one address and unreachable on another: the panel is there, and busy.
        int errore = -1;
        for (const auto& [indirizzo, lunghezza] : indirizzi) {
            const int e =
                provaConnessione(reinterpret_cast<const sockaddr*>(&indirizzo), lunghezza);
            if (e == 0) {
                notaCollegamento(kPortanteRete, "connected to " + testoHost(indirizzo) + " port " +
                                                    std::to_string(imp_.portaIP));
                return saluta(mostraMessaggi, false);
            }
            // Once any address refuses, errore stays ECONNREFUSED for this pass. A refusal wins
            // over other errors, and -1 (no socket) never overwrites a real error.
            if (errore != ECONNREFUSED && e != -1) errore = e;
        }
        // Still -1 only when the list was empty or no address family allowed a socket.
        if (errore == -1) {
            notaCollegamento(kPortanteRete, "no socket for " + host);
            mostra(mostraMessaggi, msg::kReteNonPossibile);
            return false;
        }
        // A refused connection means the panel is busy with someone else: try again for the
        // inactivity limit.
        if (errore == ECONNREFUSED && adessoMs() - inizio < limiteInattivita() &&
            !(canale_ && canale_->annullato())) {
            // Pause between passes: 200 ms with a 60000 ms limit, 101 ms with a 1000 ms limit.
            std::this_thread::sleep_for(
                std::chrono::milliseconds(std::min(200, limiteInattivita() / 10 + 1)));
            continue;
        }
        notaCollegamento(kPortanteRete, "cannot connect to " + host + " port " +
                                            std::to_string(imp_.portaIP) + ": " +
                                            std::strerror(errore));
        mostra(mostraMessaggi,
               errore == ECONNREFUSED ? msg::kAltroUtente : msg::kErroreConnessione);
        return false;
    }
}

bool CollegamentoRete::saluta(bool mostraMessaggi, bool server) {
    auto& stato = statoRete();
    // A server's version is fixed to 2 before the greeting; a client learns it from the answer
    // length below.
    if (server) stato.versioneRete = 2;
    if (!inviaStream({codici::kSaluto})) {
        mostra(mostraMessaggi, msg::kFallitoInvio);
        return false;
    }
    std::vector<uint8_t> risposta;
    // A 9-byte answer is always accepted; an 8-byte one only as a client. In both cases the first
    // 8 bytes become the nonce from which the session key is derived.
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
    // Payloads over 65535 bytes, or no socket, fail without sending anything.
    if (fd_ < 0 || payload.size() > 0xFFFF) return false;
    Bytes frame =
        frameRete(imp_.passwordLan, statoRete().chiaveSessione, payload.data(), payload.size());
    tracciaRete(Verso::Inviato, frame);
    // The clock is renewed on every partial send, so a slow transfer that keeps moving is not cut
    // off by the inactivity limit.
    ultimaAttivita_ = adessoMs();
    size_t inviati = 0;
    while (inviati < frame.size()) {
        // MSG_NOSIGNAL turns a send to a closed peer into an EPIPE error instead of a SIGPIPE
        // signal.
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
    // With nothing buffered, only the inactivity limit applies until bytes arrive. With a 10000 ms
    // frame bound and the first chunk at 5000, the frame must be whole by 15000.
    int64_t fineFrame = ricevuti_.empty() ? kNessunByte : ultimaAttivita_ + tempi_.limiteFrame();
    for (;;) {
        // Scan what was gathered so far: a frame left over from an earlier receive comes first.
        if (prendiFrameRete(ricevuti_, buffer, kBufferRicezione, &kOsservaRicevuti)) return true;
        if (!attendi(POLLIN, fineFrame)) {
            tracciaCollegamento().nota(kPortanteRete,
                                       canale_ && canale_->annullato() ? "cancelled"
                                       : fineFrame == kNessunByte
                                           ? "no answer within the inactivity limit"
                                           : "frame not whole within the frame bound");
            return false;
        }
        uint8_t blocco[kBufferRicezione];
        // Reads no more than the room left under kBufferRicezione.
        ssize_t k = ::recv(fd_, blocco, kBufferRicezione - ricevuti_.size(), 0);
        if (k == 0) {  // the panel closed the connection
            tracciaCollegamento().nota(kPortanteRete, "connection closed by the other side");
            return false;
        }
        if (k < 0) {
            if (errno == EAGAIN || errno == EINTR) continue;
            return false;
        }
        ultimaAttivita_ = adessoMs();
        if (fineFrame == kNessunByte) fineFrame = ultimaAttivita_ + tempi_.limiteFrame();
        ricevuti_.insert(ricevuti_.end(), blocco, blocco + k);
    }
}

// Repeats request "next piece" and appends each answer until at least `size` bytes have arrived.
// An empty piece or any failure ends it with false, leaving a partial buffer.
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
        // The first byte of the first piece gives the total: 3 means 3 × 12 + 1 = 37 bytes, so
        // pieces are requested until the buffer holds at least 37.
        if (buffer.empty()) totale = size_t(pezzo[0]) * 12 + 1;
        buffer.insert(buffer.end(), pezzo.begin(), pezzo.end());
    } while (buffer.size() < totale);
    return true;
}

bool CollegamentoRete::inviaLungo(const std::vector<uint8_t>& buffer) {
    std::vector<uint8_t> risposta;
    // Version 1 peers, or buffers up to 540 bytes, go as one frame with one answer. Otherwise 1200
    // bytes go as 540, 540 and 120, each answered before the next.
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
    // Only a version 2 peer is sent request 4 and waited for; in every case the socket is closed
    // at the end.
    if (statoRete().versioneRete == 2 && fd_ >= 0 && inviaStream({codici::kChiusura})) {
        // Wait for the panel to close, at most 10 s.
        int64_t fine = adessoMs() + tempi_.ms(kAttesaChiusuraMs);
        for (;;) {
            int64_t resta = fine - adessoMs();
            if (resta <= 0 || (canale_ && canale_->annullato())) break;
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, int(std::min<int64_t>(resta, kFettaAttesaMs))) > 0) {
                uint8_t b[256];
                ssize_t k = ::recv(fd_, b, sizeof b, 0);
                // Incoming bytes are read and dropped. The wait ends when the peer closes (recv
                // returns 0), on a real error, on cancelling or after the scaled 10 s.
                if (k == 0 || (k < 0 && errno != EAGAIN && errno != EINTR)) break;
            }
        }
    }
    chiudiSocket();
}

void CollegamentoRete::fineGprs() {
    // Only for version 2 peers; whether the send succeeded is not checked.
    if (statoRete().versioneRete == 2) inviaStream({codici::kFineGprs});
}

}  // namespace talven

#include "link/PortaSeriale.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "common/UserChannel.h"

namespace talven {

namespace {

using Orologio = std::chrono::steady_clock;

speed_t velocita(int baud) {
    switch (baud) {
        case 9600:
            return B9600;
        case 19200:
            return B19200;
        case 38400:
            return B38400;
        case 57600:
            return B57600;
        case 115200:
            return B115200;
        default:
            return B9600;
    }
}

// Milliseconds left until `t`, never negative.
int64_t restanti(Orologio::time_point t) {
    return std::max<int64_t>(
        0, std::chrono::duration_cast<std::chrono::milliseconds>(t - Orologio::now()).count());
}

// A read whose time-out is at least this long shows its wait (shorter ones are protocol pauses).
constexpr std::chrono::seconds kAttesaDaMostrare{10};

}  // namespace

PortaSeriale::Apertura PortaSeriale::apri(const std::string& percorso, int baud) {
    chiudi();
    int fd = ::open(percorso.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == EACCES || errno == EPERM ? Apertura::PermessoNegato
                                                 : Apertura::NonDisponibile;
    // Not shared: a second program (or procedure) cannot use the port at the same time.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return Apertura::NonDisponibile;
    }
    termios t{};
    if (::tcgetattr(fd, &t) != 0) {
        ::close(fd);
        return Apertura::LetturaStato;
    }
    t.c_iflag &=
        ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY);
    t.c_oflag &= ~OPOST;
    t.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    t.c_cflag &= ~(CSIZE | PARENB | CSTOPB);
    t.c_cflag |= CS8 | CREAD | CLOCAL;
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    cfsetispeed(&t, velocita(baud));
    cfsetospeed(&t, velocita(baud));
    if (::tcsetattr(fd, TCSANOW, &t) != 0) {
        ::close(fd);
        return Apertura::ScritturaStato;
    }
    fd_ = fd;
    profilo_ = kProfiloLavoro;
    return Apertura::Ok;
}

void PortaSeriale::adotta(int fd) {
    chiudi();
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    fd_ = fd;
    profilo_ = kProfiloLavoro;
}

void PortaSeriale::chiudi() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

int PortaSeriale::leggi(uint8_t* buf, size_t n) {
    if (fd_ < 0) return -1;
    if (n == 0) return 0;
    auto inizio = Orologio::now();
    auto scadenza =
        inizio + std::chrono::milliseconds(
                     tempi_.ms(int64_t(profilo_.moltLettura) * int64_t(n) + profilo_.costLettura));
    auto intervallo =
        std::chrono::milliseconds(profilo_.intervallo > 0 ? tempi_.ms(profilo_.intervallo) : 0);
    size_t letti = 0;
    Orologio::time_point ultimo = inizio;
    const bool intervalloAttivo = profilo_.intervallo > 0;
    // A long wait with nothing arriving is shown second by second: the panel may have stopped
    // answering, and the person sees how long the program still waits for it.
    const auto limite = std::chrono::duration_cast<std::chrono::seconds>(scadenza - inizio);
    const bool mostraAttesa = canale_ && limite >= kAttesaDaMostrare;
    std::chrono::seconds mostrata{0};
    while (letti < n) {
        if (canale_ && canale_->annullato()) return -1;
        if (mostraAttesa && letti == 0) {
            const auto trascorsa =
                std::chrono::duration_cast<std::chrono::seconds>(Orologio::now() - inizio);
            if (trascorsa > mostrata) {
                mostrata = trascorsa;
                canale_->attesaCentrale(int(trascorsa.count()), int(limite.count()));
            }
        }
        auto limite = scadenza;
        if (intervalloAttivo && (letti > 0 || profilo_.intervalloDaInizio))
            limite = std::min(limite, ultimo + intervallo);
        int64_t attesa = restanti(limite);
        if (attesa == 0) break;
        pollfd p{fd_, POLLIN, 0};
        int r = ::poll(&p, 1, int(std::min<int64_t>(attesa, kFettaAttesaMs)));
        if (r < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (r == 0) continue;
        ssize_t k = ::read(fd_, buf + letti, n - letti);
        if (k > 0) {
            letti += size_t(k);
            ultimo = Orologio::now();
        } else if (k == 0 || (errno != EAGAIN && errno != EINTR)) {
            // End of file or an error: the device is gone (a pseudo-terminal whose other side
            // closed reports EIO).
            return -1;
        } else if (p.revents & (POLLHUP | POLLERR)) {
            return -1;
        }
    }
    return int(letti);
}

bool PortaSeriale::scrivi(const uint8_t* p, size_t n) {
    if (fd_ < 0) return false;
    auto scadenza = Orologio::now() +
                    std::chrono::milliseconds(tempi_.ms(
                        int64_t(profilo_.moltScrittura) * int64_t(n) + profilo_.costScrittura));
    size_t scritti = 0;
    while (scritti < n) {
        if (canale_ && canale_->annullato()) return false;
        ssize_t k = ::write(fd_, p + scritti, n - scritti);
        if (k > 0) {
            scritti += size_t(k);
            continue;
        }
        if (k < 0 && errno != EAGAIN && errno != EINTR) return false;
        int64_t attesa = restanti(scadenza);
        if (attesa == 0) return false;
        pollfd q{fd_, POLLOUT, 0};
        if (::poll(&q, 1, int(std::min<int64_t>(attesa, kFettaAttesaMs))) < 0 && errno != EINTR)
            return false;
    }
    return true;
}

void PortaSeriale::svuotaIngresso() {
    if (fd_ >= 0) ::tcflush(fd_, TCIFLUSH);
}

void PortaSeriale::svuotaEntrambe() {
    // Our own pending output is the acknowledgement just written: let it go out rather than
    // throw it away, then discard what came in.
    if (fd_ < 0) return;
    ::tcdrain(fd_);
    ::tcflush(fd_, TCIFLUSH);
}

}  // namespace talven

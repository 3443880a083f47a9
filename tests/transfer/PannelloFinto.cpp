/*
 * Plays a panel on a pseudo-terminal, run from a background thread started by the constructor. The
 * loop sends the model byte while idle, until the first byte A5 arrives. Each request is then read
 * in three parts: header, payload and a 4-byte sum. The panel acknowledges with 55 55, records the
 * payload and answers. A 5-byte payload starting with 1 is answered with {1}; anything else is
 * passed to the script. The answer goes out in the panel's own frame, and the panel waits for the
 * workstation's two-byte ACK. The destructor stops the loop through fine_ before closing the
 * descriptor.
 */
#include "PannelloFinto.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>

#include "FrameCentrale.h"

namespace talven::test {

// grantpt and unlockpt must run before ptsname, so that the slave path a client opens is usable.
// The thread starts last, once master_ and percorso_ are set.
PannelloFinto::PannelloFinto(bool korval, Copione copione)
    : korval_(korval), copione_(std::move(copione)) {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    ::grantpt(master_);
    ::unlockpt(master_);
    percorso_ = ::ptsname(master_);
    filo_ = std::thread([this] { servi(); });
}

// fine_ is raised before join so that the loops in servi, leggi and scrivi end. The descriptor is
// closed only after the thread has stopped using it.
PannelloFinto::~PannelloFinto() {
    fine_ = true;
    filo_.join();
    ::close(master_);
}

// Returns a copy under the lock, because the serving thread appends to the list while the test
// reads it.
std::vector<std::vector<uint8_t>> PannelloFinto::richieste() {
    std::lock_guard<std::mutex> l(mutex_);
    return richieste_;
}

// Polls in 10 ms slices and checks the deadline only when a slice brings no data, so a trickle of
// bytes keeps extending the wait. It returns false on timeout, or when fine_ stops the loop before
// n bytes arrive.
bool PannelloFinto::leggi(uint8_t* p, size_t n, int attesaMs) {
    auto fine = std::chrono::steady_clock::now() + std::chrono::milliseconds(attesaMs);
    size_t letti = 0;
    while (letti < n && !fine_) {
        pollfd q{master_, POLLIN, 0};
        if (::poll(&q, 1, 10) > 0 && (q.revents & POLLIN)) {
            ssize_t k = ::read(master_, p + letti, n - letti);
            if (k > 0) letti += size_t(k);
        } else if (std::chrono::steady_clock::now() > fine) {
            return false;
        }
    }
    return letti == n;
}

// Short writes and failed writes (k <= 0) are simply retried until every byte is sent or fine_ is
// set.
void PannelloFinto::scrivi(const std::vector<uint8_t>& b) {
    size_t scritti = 0;
    while (scritti < b.size() && !fine_) {
        ssize_t k = ::write(master_, b.data() + scritti, b.size() - scritti);
        if (k > 0) scritti += size_t(k);
    }
}

void PannelloFinto::servi() {
    const uint8_t id = korval_ ? 0x0A : 0x01;
    bool conversazione = false;
    while (!fine_) {
        uint8_t b;
        if (!leggi(&b, 1, 20)) {
            if (!conversazione) scrivi({id});  // idle until the first request: the model byte
            continue;
        }
        // Any byte other than A5 is dropped, so the loop waits for the start of the next request.
        if (b != 0xA5) continue;
        conversazione = true;
        // Request: A5, model byte, [qualifier], length (2), payload, sum (4).
        std::vector<uint8_t> testa(korval_ ? 4 : 3);
        if (!leggi(testa.data(), testa.size(), 500)) continue;
        // The length is big-endian in the last two header bytes. For example, the bytes 01 02 give
        // n = 258, and then 262 further bytes are read.
        size_t n = size_t(testa[testa.size() - 2]) << 8 | testa.back();
        std::vector<uint8_t> resto(n + 4);
        if (!leggi(resto.data(), resto.size(), 500)) continue;
        // The request is acknowledged only after all of it, sum included, has arrived. The sum
        // itself is not checked.
        scrivi({0x55, 0x55});
        std::vector<uint8_t> payload(resto.begin(), resto.begin() + long(n));
        // Vestra frames carry no qualifier, so the script always gets 1 for them.
        uint8_t qualificatore = korval_ ? testa[1] : 1;
        {
            std::lock_guard<std::mutex> l(mutex_);
            richieste_.push_back(payload);
        }
        std::vector<uint8_t> risposta = payload.size() == 5 && payload[0] == 1
                                            ? std::vector<uint8_t>{1}
                                            : copione_(payload, qualificatore);
        // The answer, then the workstation's ACK.
        scrivi(frameSerialeCentrale(!korval_, risposta));
        uint8_t ack[2];
        // The workstation's ACK is awaited for up to a second, and its content or absence is
        // ignored.
        leggi(ack, 2, 1000);
    }
}

}  // namespace talven::test

/*
 * Moves the simulated panel's bytes over a file descriptor, with line timing and faults. Reading
 * uses two queues: bytes put back with rimetti come first. After them come bytes already read from
 * fd_, each held in arrivi_ until a line at guasti_.baud would have delivered it. Writing paces
 * bytes the same way when baud is set. rispondi counts answer bytes and stops once muta() is true;
 * rispondiFrame applies random corruption and a pause before passing the frame to rispondi;
 * inattivo writes without waiting for room and without counting.
 */
#include "sim/Filo.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "common/Log.h"
#include "sim/TracciaPanel.h"

namespace talven::sim {

using std::chrono::duration_cast;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;
using std::chrono::steady_clock;

// Ten bit times per byte (start, eight data, stop): at 9600 baud a byte lasts about 1.04 ms.
nanoseconds Filo::durataByte() const {
    return guasti_.baud > 0 ? nanoseconds(10'000'000'000LL / guasti_.baud) : nanoseconds(0);
}

bool Filo::aggiungi(std::vector<uint8_t>& f, size_t n, int attesaMs) {
    for (size_t i = 0; i < n; ++i) {
        const int b = leggi(attesaMs);
        if (b < 0) return false;
        f.push_back(uint8_t(b));
    }
    return true;
}

int Filo::leggi(int attesaMs) {
    if (!indietro_.empty()) {
        uint8_t b = indietro_.front();
        indietro_.pop_front();
        return b;
    }
    // The deadline covers the whole wait; poll also watches standard input, so the program ends
    // when whoever started it closes it.
    auto scadenza = steady_clock::now() + milliseconds(attesaMs);
    for (;;) {
        auto adesso = steady_clock::now();
        // Bytes already read wait in arrivi_ until their delivery time.
        if (!arrivi_.empty() && arrivi_.front().second <= adesso) {
            uint8_t b = arrivi_.front().first;
            arrivi_.pop_front();
            return b;
        }
        if (adesso >= scadenza) return kScaduto;
        auto fino = scadenza;
        if (!arrivi_.empty()) fino = std::min(fino, arrivi_.front().second);
        // Sleeps until the deadline or the next due byte, plus 1 ms so that poll does not wake
        // just before it and spin.
        int ms = int(duration_cast<milliseconds>(fino - adesso).count()) + 1;
        // Descriptor 0 is standard input.
        pollfd p[2] = {{fd_, POLLIN, 0}, {0, POLLIN, 0}};
        int r = ::poll(p, 2, ms);
        if (r < 0) {
            if (errno == EINTR) continue;
            return kChiusa;
        }
        if (p[1].revents) {
            char c[64];
            if (::read(0, c, sizeof c) <= 0) std::exit(0);  // standard input closed: stop serving
        }
        if (p[0].revents & POLLIN) {
            uint8_t buf[4096];
            ssize_t k = ::read(fd_, buf, sizeof buf);
            if (k == 0) return kChiusa;
            if (k < 0) {
                if (errno == EAGAIN || errno == EINTR) continue;
                // A pseudo-terminal without an open slave reports EIO: nobody is on the line.
                if (errno == EIO) {
                    std::this_thread::sleep_for(milliseconds(10));
                    continue;
                }
                return kChiusa;
            }
            auto t = steady_clock::now();
            for (ssize_t i = 0; i < k; ++i) {
                // Each byte is due one byte time after the previous one or after now, whichever is
                // later, so a chunk read at once is spread out as the line would deliver it.
                // Example: at 9600 baud, three bytes read together are due about 1.04, 2.08 and
                // 3.13 ms after now.
                ultimoArrivo_ = std::max(ultimoArrivo_, t) + durataByte();
                arrivi_.push_back({buf[i], guasti_.baud > 0 ? ultimoArrivo_ : t});
            }
        } else if (p[0].revents & (POLLHUP | POLLERR)) {
            return kChiusa;
        }
    }
}

void Filo::scrivi(const uint8_t* p, size_t n, bool attendiPosto) {
    // The bytes of one answer keep to the line's schedule, so a late wake-up is made up by the
    // next bytes instead of slowing all that follow; a line that was idle starts a new schedule.
    auto adesso = steady_clock::now();
    // More than 1 ms since the last write counts as an idle line.
    if (adesso - fineScrittura_ > milliseconds(1))
        prossimaUscita_ = std::max(prossimaUscita_, adesso);
    for (size_t i = 0; i < n;) {
        size_t pezzo = n - i;
        if (guasti_.baud > 0) {
            // Paced writes go one byte at a time, each at its scheduled time.
            std::this_thread::sleep_until(prossimaUscita_);
            prossimaUscita_ += durataByte();
            pezzo = 1;
        }
        ssize_t k = ::write(fd_, p + i, pezzo);
        if (k > 0) {
            i += size_t(k);
            continue;
        }
        // A real error ends the write; after EAGAIN, EINTR or a zero-byte write, the code either
        // waits for room or gives up, depending on attendiPosto.
        if (k < 0 && errno != EAGAIN && errno != EINTR) break;
        if (!attendiPosto) break;
        pollfd q{fd_, POLLOUT, 0};
        if (::poll(&q, 1, 1000) <= 0) break;  // nobody reads the line
    }
    // Recorded so the next write can tell an idle line from back-to-back writes.
    fineScrittura_ = steady_clock::now();
}

void Filo::rispondi(const std::vector<uint8_t>& b) {
    for (uint8_t x : b) {
        // Checked before each byte, so an answer can be cut in the middle once the count is
        // reached.
        if (muta()) return;
        scrivi(&x, 1, true);
        ++inviati_;
    }
}

void Filo::rispondiFrame(std::vector<uint8_t> b, const FormaFrame* forma) {
    if (b.empty()) return;
    // A zero probability draws no random number, so a fault that is off leaves the random sequence
    // of the others unchanged.
    auto caso = [&](double p) {
        return p > 0 && std::uniform_real_distribution<double>(0, 1)(caso_) < p;
    };
    auto cambia = [&](uint8_t& x) {
        // XOR with a value from 1 to 255 always changes the byte.
        x ^= uint8_t(std::uniform_int_distribution<int>(1, 255)(caso_));
    };
    if (caso(guasti_.corrompi)) {
        cambia(b[std::uniform_int_distribution<size_t>(0, b.size() - 1)(caso_)]);
        log::info(log::kPanel, "frame corrotto");
    }
    if (caso(guasti_.raffica)) {
        // Consecutive bytes, each changed: what a burst of noise on the line does.
        const size_t lunga = std::min(b.size(), std::uniform_int_distribution<size_t>(2, 8)(caso_));
        const size_t da = std::uniform_int_distribution<size_t>(0, b.size() - lunga)(caso_);
        for (size_t i = da; i < da + lunga; ++i) cambia(b[i]);
        log::info(log::kPanel, log::formato("raffica di %zu byte", lunga));
    }
    // The trace gets the frame as corrupted, before the pause splits it.
    if (forma) tracciaRisposta(linea_, b, *forma);
    if (guasti_.ritardoMs > 0) {
        // The frame stops once, at a random byte, for a random while.
        const size_t dove = std::uniform_int_distribution<size_t>(0, b.size() - 1)(caso_);
        const int ms = std::uniform_int_distribution<int>(1, guasti_.ritardoMs)(caso_);
        // dove can be 0, in which case the pause comes before the first byte.
        rispondi(std::vector<uint8_t>(b.begin(), b.begin() + long(dove)));
        std::this_thread::sleep_for(milliseconds(ms));
        rispondi(std::vector<uint8_t>(b.begin() + long(dove), b.end()));
        return;
    }
    rispondi(b);
}

void Filo::inattivo(uint8_t b) {
    // The byte is dropped rather than waited for when the line is full, and inviati_ is not
    // incremented.
    if (!muta()) scrivi(&b, 1, false);
}

}  // namespace talven::sim

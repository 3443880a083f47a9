#pragma once
// The other end of a pseudo-terminal for carrier tests: the test plays the panel byte by byte.

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace talven::test {

class PeerPty {
  public:
    PeerPty() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        ::grantpt(master_);
        ::unlockpt(master_);
        percorso_ = ::ptsname(master_);
        // Keep a slave open and raw, so the line stays up and nothing is echoed.
        slave_ = ::open(percorso_.c_str(), O_RDWR | O_NOCTTY);
        termios t{};
        ::tcgetattr(slave_, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(slave_, TCSANOW, &t);
    }
    ~PeerPty() {
        ::close(slave_);
        ::close(master_);
    }
    const std::string& percorso() const { return percorso_; }

    // Exactly n bytes, or fewer when `ms` pass first.
    std::vector<uint8_t> leggi(size_t n, int ms = 3000) {
        std::vector<uint8_t> b;
        auto fine = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (b.size() < n) {
            auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(
                fine - std::chrono::steady_clock::now());
            if (resta.count() <= 0) break;
            pollfd p{master_, POLLIN, 0};
            if (::poll(&p, 1, int(resta.count())) <= 0) continue;
            uint8_t c[4096];
            ssize_t k = ::read(master_, c, std::min(sizeof c, n - b.size()));
            if (k > 0) b.insert(b.end(), c, c + k);
        }
        return b;
    }
    void scrivi(const std::vector<uint8_t>& b) {
        size_t i = 0;
        while (i < b.size()) {
            ssize_t k = ::write(master_, b.data() + i, b.size() - i);
            if (k > 0) i += size_t(k);
        }
    }

  private:
    int master_ = -1;
    int slave_ = -1;
    std::string percorso_;
};

// The sum of the bytes, as the test computes it on its own.
inline uint32_t sommaByte(const std::vector<uint8_t>& b, size_t da = 0, size_t a = SIZE_MAX) {
    uint32_t s = 0;
    for (size_t i = da; i < std::min(a, b.size()); ++i) s += b[i];
    return s;
}

}  // namespace talven::test

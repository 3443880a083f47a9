#pragma once
// A scripted panel on a pseudo-terminal for the cases talven-panel never produces: a block one
// byte too long or short, a write confirmed with something else than 7, a chunk that announces
// no records. It speaks the direct serial frames of either model, written out here on their own,
// and records every request payload it received.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace talven::test {

class PannelloFinto {
  public:
    // Returns the answer payload for a request (payload, qualifier); the login is answered by
    // the fake itself.
    using Copione = std::function<std::vector<uint8_t>(const std::vector<uint8_t>&, uint8_t)>;

    PannelloFinto(bool korval, Copione copione);
    ~PannelloFinto();

    const std::string& dispositivo() const { return percorso_; }
    std::vector<std::vector<uint8_t>> richieste();

  private:
    void servi();
    bool leggi(uint8_t* p, size_t n, int attesaMs);
    void scrivi(const std::vector<uint8_t>& b);

    bool korval_;
    Copione copione_;
    int master_ = -1;
    std::string percorso_;
    std::atomic<bool> fine_{false};
    std::mutex mutex_;
    std::vector<std::vector<uint8_t>> richieste_;
    std::thread filo_;
};

}  // namespace talven::test

#pragma once
// The time-outs of the link. The product uses them as they stand; tests shrink them with a scale
// so that a panel that stops answering is noticed in a fraction of a second.

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace talven {

// The steady clock in milliseconds, what the link's waits count with.
inline int64_t adessoMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The longest single poll() of a wait, so that a cancel request is seen within it.
inline constexpr int kFettaAttesaMs = 100;

struct TempiCollegamento {
    double scala = 1.0;
    // Overall bound of the waits that the line could otherwise keep going for ever: the
    // identification byte and the synchronisation of short modem frames.
    int limiteAttesaMs = 60000;
    // The network link's inactivity limit on every blocking socket call.
    int inattivitaReteMs = 60000;
    // The network link's bound on one received frame, from its first byte to its last. The
    // inactivity limit alone lets a peer that sends a byte now and then hold a conversation for
    // ever. The longest frame a panel sends is 2054 bytes (2048 of payload): 2.1 s even on a
    // 9600-baud serial line behind the panel's network board, and far less over GPRS or a local
    // network. 10 s leaves room for a slow GPRS cell and a few TCP retransmissions (1 + 2 + 4 s)
    // in the middle of a frame, and still ends a trickle long before the inactivity limit would.
    int limiteFrameMs = 10000;
    // The GPRS server's bound on a caller's call-in frame, from its connection: a panel sends it
    // as soon as it is connected, a few dozen bytes. Callers are examined side by side, so the
    // bound only decides how long a caller that sends nothing holds a place.
    int limiteChiamataMs = 5000;

    // A time-out of `base` ms as used: scaled, but short protocol time-outs (a few hundred ms)
    // stay as they are, so that a scaled link still works on a loaded machine.
    int ms(int64_t base) const {
        int64_t scalato = int64_t(double(base) * scala);
        return int(std::max(scalato, std::min<int64_t>(base, 300)));
    }
    // The frame bound as used: scaled like the others, but never under a second, so that a
    // frame written byte by byte by a simulated panel on a loaded machine still gets through.
    int limiteFrame() const { return std::max(ms(limiteFrameMs), std::min(limiteFrameMs, 1000)); }
};

}  // namespace talven

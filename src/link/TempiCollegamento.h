#pragma once
// The time-outs of the link. The product uses them as they stand; tests shrink them with a scale
// so that a panel that stops answering is noticed in a fraction of a second.

#include <algorithm>
#include <cstdint>

namespace talven {

struct TempiCollegamento {
    double scala = 1.0;
    // Overall bound of the waits that the line could otherwise keep going for ever: the
    // identification byte and the synchronisation of short modem frames.
    int limiteAttesaMs = 60000;
    // The network link's inactivity limit on every blocking socket call.
    int inattivitaReteMs = 60000;

    // A time-out of `base` ms as used: scaled, but short protocol time-outs (a few hundred ms)
    // stay as they are, so that a scaled link still works on a loaded machine.
    int ms(int64_t base) const {
        int64_t scalato = int64_t(double(base) * scala);
        return int(std::max(scalato, std::min<int64_t>(base, 300)));
    }
};

}  // namespace talven

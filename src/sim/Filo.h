#pragma once
// The simulated panel's end of the line (pseudo-terminal master or TCP socket), with the faults
// and pacing the panel can be asked for: answers stop after a number of bytes; frames are
// corrupted with a probability, one byte or a burst of several at once; a frame stops for a while
// in the middle; and both directions move at the pace of a real line of N baud.
// Standard input is watched too: when it closes, the panel stops.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "common/TracciaCollegamento.h"
#include "sim/StatoCentrale.h"

namespace talven::sim {

struct Guasti {
    double corrompi = 0.0;     // probability that an answer frame has one byte changed
    double raffica = 0.0;      // probability that an answer frame has a burst of 2..8 changed bytes
    int ritardoMs = 0;         // each answer frame stops once for up to this long (0: never)
    long interrompiDopo = -1;  // stop answering after this many answer bytes (-1: never)
    int baud = 0;              // 0: no pacing
};

class Filo {
  public:
    Filo(int fd, const Guasti& guasti, std::mt19937& caso)
        : fd_(fd), guasti_(guasti), caso_(caso) {}

    // Next byte within `attesaMs`: 0..255, kScaduto on silence, kChiusa when the other side is
    // gone. Exits the program when standard input closes.
    static constexpr int kScaduto = -1;
    static constexpr int kChiusa = -2;
    int leggi(int attesaMs);
    // Appends the next `n` bytes to `f`, each within `attesaMs`; false when one does not come.
    bool aggiungi(std::vector<uint8_t>& f, size_t n, int attesaMs);
    // Puts a byte back to be read again first.
    void rimetti(uint8_t b) { indietro_.push_front(b); }

    // Answer bytes (acknowledgements, frames): counted against interrompiDopo.
    void rispondi(const std::vector<uint8_t>& b);
    // An answer frame: may be corrupted first. With `forma`, it goes to the link trace as it
    // went on the line.
    void rispondiFrame(std::vector<uint8_t> b, const FormaFrame* forma = nullptr);
    // The carrier this line is, for the trace.
    void linea(Linea l) { linea_ = l; }
    Linea linea() const { return linea_; }
    // The idle model byte: never counted, dropped when the line is full or answers have stopped.
    void inattivo(uint8_t b);
    bool muta() const { return guasti_.interrompiDopo >= 0 && inviati_ >= guasti_.interrompiDopo; }
    void scartaIngresso() {
        indietro_.clear();
        arrivi_.clear();
    }

  private:
    void scrivi(const uint8_t* p, size_t n, bool attendiPosto);
    std::chrono::nanoseconds durataByte() const;

    int fd_;
    Linea linea_ = Linea::Seriale;
    const Guasti& guasti_;
    std::mt19937& caso_;
    long inviati_ = 0;
    std::deque<uint8_t> indietro_;
    // Received bytes with the time at which a real line would have delivered them.
    std::deque<std::pair<uint8_t, std::chrono::steady_clock::time_point>> arrivi_;
    std::chrono::steady_clock::time_point ultimoArrivo_{};
    std::chrono::steady_clock::time_point prossimaUscita_{};
    std::chrono::steady_clock::time_point fineScrittura_{};
};

}  // namespace talven::sim

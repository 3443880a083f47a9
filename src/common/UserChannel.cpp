/*
 * A process-wide interruption flag that StderrChannel reports as cancellation, and the
 * standard-error output of that channel.
 */
#include "common/UserChannel.h"

#include <atomic>
#include <cstdio>
#include <string>

namespace talven {

namespace {
std::atomic<bool> interruzione{false};
// A lock-free atomic is what a signal handler may store into.
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");
}  // namespace

std::string testoAttesaCentrale(int secondi, int limite) {
    return "in attesa della centrale (" + std::to_string(secondi) + " s di " +
           std::to_string(limite) + ")";
}

void richiediInterruzione() {
    interruzione = true;
}

bool interruzioneRichiesta() {
    return interruzione;
}

void StderrChannel::messaggio(const std::string& titolo, const std::string& testo, Icona) {
    // After an interruption the procedure's failure is the interruption's, said once elsewhere.
    if (interruzioneRichiesta()) return;
    if (titolo.empty())
        std::fprintf(stderr, "%s\n", testo.c_str());
    else
        std::fprintf(stderr, "%s: %s\n", titolo.c_str(), testo.c_str());
}

bool StderrChannel::domanda(const std::string& titolo, const std::string& testo) {
    // The question is printed with the fixed answer beside it, so the output shows what was chosen
    // without anyone being asked.
    std::fprintf(stderr, "%s: %s [%s]\n", titolo.c_str(), testo.c_str(), risposta_ ? "Si" : "No");
    return risposta_;
}

void StderrChannel::progresso(const std::string& didascalia, int percento) {
    // Progress and waiting lines are printed only when the channel was built to show progress.
    if (progresso_) std::fprintf(stderr, "%s %d%%\n", didascalia.c_str(), percento);
}

void StderrChannel::attesaCentrale(int secondi, int limite) {
    if (progresso_) std::fprintf(stderr, "%s\n", testoAttesaCentrale(secondi, limite).c_str());
}

}  // namespace talven

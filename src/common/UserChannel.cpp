#include "common/UserChannel.h"

#include <cstdio>

namespace talven {

void StderrChannel::messaggio(const std::string& titolo, const std::string& testo, Icona) {
    if (titolo.empty())
        std::fprintf(stderr, "%s\n", testo.c_str());
    else
        std::fprintf(stderr, "%s: %s\n", titolo.c_str(), testo.c_str());
}

bool StderrChannel::domanda(const std::string& titolo, const std::string& testo) {
    std::fprintf(stderr, "%s: %s [%s]\n", titolo.c_str(), testo.c_str(), risposta_ ? "Si" : "No");
    return risposta_;
}

void StderrChannel::progresso(const std::string& didascalia, int percento) {
    if (progresso_) std::fprintf(stderr, "%s %d%%\n", didascalia.c_str(), percento);
}

}  // namespace talven

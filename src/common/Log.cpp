/*
 * Holds the installed destination in an atomic pointer that writers read without a lock, and
 * formats texts and stream lines.
 */
#include "common/Log.h"

#include <atomic>
#include <cstdarg>

namespace talven::log {

namespace {
std::atomic<Destinazione*> attuale{nullptr};
}

Destinazione* destinazione(Destinazione* d) {
    return attuale.exchange(d);
}

void scrivi(Livello livello, std::string_view categoria, std::string_view testo) {
    if (Destinazione* d = attuale.load()) d->scrivi(livello, categoria, testo);
}

std::string formato(const char* f, ...) {
    va_list a;
    va_start(a, f);
    va_list b;
    va_copy(b, a);
    // The first pass only measures and consumes `a`, so the write uses the copy `b`, with one more
    // byte for the terminator; a negative count gives an empty string.
    const int n = std::vsnprintf(nullptr, 0, f, a);
    va_end(a);
    std::string t(size_t(n > 0 ? n : 0), '\0');
    if (n > 0) std::vsnprintf(t.data(), t.size() + 1, f, b);
    va_end(b);
    return t;
}

// Trailing CR and LF are dropped and inner ones become spaces: "a", newline, "b", newline gives
// "prog: a b" and one newline.
std::string rigaLog(std::string_view programma, std::string_view testo) {
    while (!testo.empty() && (testo.back() == '\n' || testo.back() == '\r')) testo.remove_suffix(1);
    std::string riga;
    riga.reserve(programma.size() + testo.size() + 3);
    riga.append(programma).append(": ");
    for (char c : testo) {
        // A line of its own per message: a newline inside the text goes on the same line.
        riga += c == '\n' || c == '\r' ? ' ' : c;
    }
    riga += '\n';
    return riga;
}

void DestinazioneFlusso::scrivi(Livello livello, std::string_view, std::string_view testo) {
    if (livello < minimo_) return;
    const std::string riga = rigaLog(programma_, testo);
    // The line is built before locking; the lock only keeps lines from different threads whole on
    // the stream.
    std::lock_guard<std::mutex> blocco(mutex_);
    std::fwrite(riga.data(), 1, riga.size(), flusso_);
    std::fflush(flusso_);
}

}  // namespace talven::log

/*
 * Formats each frame or note as one timestamped line and appends it through a RotatingFile, whose
 * being open is what makes the trace active. Bytes become hex after masking: the carrier's hidden
 * range, every occurrence of each declared secret, and the checksum of any frame holding a secret;
 * a long payload is then cut. The secret list has its own mutex, separate from the file's.
 */
#include "common/TracciaCollegamento.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "common/CartelleXdg.h"

namespace talven {

namespace {

// Payload bytes shown of a longer payload, and the length past which it is shortened.
constexpr size_t kDatiMostrati = 16;
constexpr size_t kDatiInteri = 32;

// Local time to the second, with the milliseconds of the same instant appended as three digits.
std::string adesso() {
    using namespace std::chrono;
    const auto t = system_clock::now();
    const std::time_t s = system_clock::to_time_t(t);
    const auto ms = duration_cast<milliseconds>(t.time_since_epoch()).count() % 1000;
    std::tm locale{};
    localtime_r(&s, &locale);
    char buf[40];
    const size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &locale);
    std::snprintf(buf + n, sizeof buf - n, ".%03d", int(ms));
    return buf;
}

}  // namespace

TracciaCollegamento& tracciaCollegamento() {
    static TracciaCollegamento traccia;
    return traccia;
}

std::string percorsoTraccia(const std::string& programma) {
    return cartellaStato() + "/" + programma + ".trace";
}

bool TracciaCollegamento::apri(const std::string& percorso) {
    return file_.apri(percorso);
}

void TracciaCollegamento::chiudi() {
    file_.chiudi();
}

void TracciaCollegamento::segreto(std::span<const uint8_t> byte) {
    // An empty sequence is ignored; a sequence already declared is stored once.
    if (byte.empty()) return;
    std::lock_guard<std::mutex> blocco(mutex_);
    std::vector<uint8_t> s(byte.begin(), byte.end());
    if (std::find(segreti_.begin(), segreti_.end(), s) == segreti_.end())
        segreti_.push_back(std::move(s));
}

void TracciaCollegamento::dimenticaSegreti() {
    std::lock_guard<std::mutex> blocco(mutex_);
    segreti_.clear();
}

std::string TracciaCollegamento::esadecimale(std::span<const uint8_t> b,
                                             const FormaFrame& f) const {
    std::vector<bool> nascosto(b.size(), false);
    auto nascondi = [&](size_t da, size_t n) {
        for (size_t i = da; i < std::min(b.size(), da + n); ++i) nascosto[i] = true;
    };
    nascondi(f.inizioNascosto, f.lunghezzaNascosto);
    bool conSegreto = false;
    {
        std::lock_guard<std::mutex> blocco(mutex_);
        for (const auto& s : segreti_) {
            // After each match the search resumes one byte on, so overlapping occurrences are
            // masked too.
            for (auto it = b.begin();
                 (it = std::search(it, b.end(), s.begin(), s.end())) != b.end(); ++it) {
                nascondi(size_t(it - b.begin()), s.size());
                conSegreto = true;
            }
        }
    }
    // The checksum is hidden only when a secret was found, since the sum of the known bytes would
    // give it away.
    if (conSegreto) nascondi(f.inizioSomma, f.lunghezzaSomma);

    static constexpr char kCifre[] = "0123456789ABCDEF";
    std::string t;
    t.reserve(3 * std::min(b.size(), kDatiInteri + 16) + 24);
    auto aggiungi = [&](size_t i) {
        if (!t.empty()) t += ' ';
        if (nascosto[i]) {
            t += "**";
        } else {
            t += kCifre[b[i] >> 4];
            t += kCifre[b[i] & 15];
        }
    };
    // Example: payload at 4, 40 bytes long, frame 46 bytes: bytes 0 to 19 are shown, then "... +24
    // bytes ...", then bytes 44 and 45.
    const bool corto = f.lunghezzaDati > kDatiInteri;
    const size_t taglio = f.inizioDati + kDatiMostrati;
    const size_t ripresa = std::min(b.size(), f.inizioDati + f.lunghezzaDati);
    for (size_t i = 0; i < b.size(); ++i) {
        if (corto && i == taglio) {
            t += " ... +" + std::to_string(ripresa - taglio) + " bytes ...";
            // The loop's increment then lands on ripresa, the first byte past the payload.
            i = ripresa - 1;
            continue;
        }
        aggiungi(i);
    }
    return t;
}

void TracciaCollegamento::scriviRiga(std::string_view verso, std::string_view portante,
                                     std::string_view resto) {
    std::string riga = adesso();
    riga.append(" ").append(verso).append(" ").append(portante);
    // Carriers shorter than 8 characters are padded so the hex columns line up.
    if (portante.size() < 8) riga.append(8 - portante.size(), ' ');
    riga.append(" ").append(resto);
    // One line per entry, whatever the reading holds.
    std::replace(riga.begin(), riga.end(), '\n', ' ');
    riga += '\n';
    file_.scrivi(riga);
}

void TracciaCollegamento::frame(Verso verso, std::string_view portante,
                                std::span<const uint8_t> byte, const FormaFrame& forma,
                                std::string_view lettura) {
    // Nothing is formatted while the trace is closed.
    if (!attiva()) return;
    std::string resto = esadecimale(byte, forma);
    if (!lettura.empty()) resto.append("  ").append(lettura);
    scriviRiga(verso == Verso::Inviato ? "TX" : "RX", portante, resto);
}

void TracciaCollegamento::nota(std::string_view portante, std::string_view testo) {
    if (!attiva()) return;
    scriviRiga("--", portante, testo);
}

}  // namespace talven

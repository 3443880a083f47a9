#pragma once
// What the line benchmarks share: a relay that copies the bytes between the workstation's
// pseudo-terminal and the panel's (talven-panel, started with tests/support/PanelProcesso.h),
// counting them, and the report of a run against the time the line needs for those bytes.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/UserChannel.h"
#include "model/DocumentoTalven.h"
#include "transfer/Orchestrazione.h"
#include "transfer/SceltaProgrammazioni.h"

namespace talven::bench {

// Keeps the last message, answers every question No.
class Silenzioso : public UserChannel {
  public:
    void messaggio(const std::string& t, const std::string& x, Icona) override {
        ultimo = t + ": " + x;
    }
    bool domanda(const std::string&, const std::string&) override { return false; }
    std::string ultimo;
};

// A pseudo-terminal for the workstation whose bytes are copied to and from the panel's line.
// With `baud`, the relay is the line: each way, what one side wrote is handed over once a line
// of that speed (10 bits a byte) would have carried it, all at once, as a modem hands over what
// it gathered.
struct Rele {
    using Orologio = std::chrono::steady_clock;
    int master = -1;
    int pannello = -1;
    std::string percorso;
    std::chrono::nanoseconds durataByte{0};
    std::atomic<bool> fine{false};
    std::atomic<long> versoPannello{0}, daPannello{0};
    std::thread filo;

    explicit Rele(const std::string& lineaPannello, int baud = 0) {
        if (baud > 0) durataByte = std::chrono::nanoseconds(10'000'000'000LL / baud);
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        ::grantpt(master);
        ::unlockpt(master);
        percorso = ::ptsname(master);
        pannello = ::open(lineaPannello.c_str(), O_RDWR | O_NOCTTY);
        termios t{};
        ::tcgetattr(pannello, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(pannello, TCSANOW, &t);
        filo = std::thread([this] { copia(); });
    }
    ~Rele() {
        fine = true;
        filo.join();
        ::close(master);
        ::close(pannello);
    }

  private:
    // One way of the line: the pieces read, each with the time it has crossed.
    struct Verso {
        int da, a;
        std::atomic<long>& contatore;
        std::deque<std::pair<std::vector<uint8_t>, Orologio::time_point>> inViaggio;
        Orologio::time_point libera{};
    };
    void leggi(Verso& v, const Rele& r) {
        uint8_t b[4096];
        ssize_t n = ::read(v.da, b, sizeof b);
        if (n <= 0) return;
        v.contatore += n;
        auto adesso = Orologio::now();
        v.libera = std::max(v.libera, adesso) + r.durataByte * n;
        v.inViaggio.push_back({std::vector<uint8_t>(b, b + n), v.libera});
    }
    static void consegna(Verso& v) {
        while (!v.inViaggio.empty() && v.inViaggio.front().second <= Orologio::now()) {
            auto& pezzo = v.inViaggio.front().first;
            if (::write(v.a, pezzo.data(), pezzo.size()) != ssize_t(pezzo.size())) return;
            v.inViaggio.pop_front();
        }
    }
    void copia() {
        Verso versi[2] = {{master, pannello, versoPannello, {}, {}},
                          {pannello, master, daPannello, {}, {}}};
        while (!fine) {
            // Wake for the next piece due, to the microsecond: a late hand-over would count
            // against the program.
            auto sveglia = Orologio::now() + std::chrono::milliseconds(20);
            for (auto& v : versi)
                if (!v.inViaggio.empty()) sveglia = std::min(sveglia, v.inViaggio.front().second);
            auto ns = std::max<int64_t>(
                0, std::chrono::duration_cast<std::chrono::nanoseconds>(sveglia - Orologio::now())
                       .count());
            timespec attesa{time_t(ns / 1'000'000'000), long(ns % 1'000'000'000)};
            pollfd p[2] = {{master, POLLIN, 0}, {pannello, POLLIN, 0}};
            if (::ppoll(p, 2, &attesa, nullptr) > 0)
                for (int i = 0; i < 2; ++i)
                    if (p[i].revents & POLLIN) leggi(versi[i], *this);
            for (auto& v : versi) consegna(v);
        }
    }
};

// Prints and records a run of `secondi` that moved the relay's bytes, against the time those bytes
// need on a line of `baud` (10 bits a byte: start, 8 data, stop).
inline void riportaLinea(benchmark::State& state, const Rele& rele, double secondi, int baud) {
    const long verso = rele.versoPannello, da = rele.daPannello;
    const double linea = double(verso + da) * 10.0 / baud;
    state.counters["secondi"] = secondi;
    state.counters["byte_verso_centrale"] = double(verso);
    state.counters["byte_dalla_centrale"] = double(da);
    state.counters["secondi_linea"] = linea;
    state.counters["rapporto"] = secondi / linea;
    std::printf(
        "bytes to the panel %ld + from the panel %ld = %ld; x 10 bits / %d baud = %.3f s the "
        "line needs; time taken %.3f s; ratio %.3f\n",
        verso, da, verso + da, baud, linea, secondi, secondi / linea);
}

// One timed read of `scelta` into a factory document of `tipoCentrale`, over link `modo` through
// `rele`; reports it against a line of `baud`. False (with the run marked as an error) when the
// read did not complete.
inline bool letturaMisurata(benchmark::State& state, Rele& rele, uint8_t modo, uint8_t tipoCentrale,
                            const SceltaProgrammazioni& scelta, int baud) {
    Impostazioni imp;
    imp.modoCollegamento = modo;
    OpzioniSessione opzioni;
    opzioni.dispositivo = rele.percorso;
    auto doc = std::make_unique<DocumentoTalven>();
    doc->ripristina();
    doc->tipoCentrale = tipoCentrale;
    Silenzioso canale;
    const auto inizio = std::chrono::steady_clock::now();
    const EsitoProcedura e = leggiDallaCentrale(*doc, scelta, "40271593", canale, imp, opzioni);
    const double secondi =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    if (!e.completata || (scelta.tutto && !e.letturaCompleta)) {
        state.SkipWithError(canale.ultimo.c_str());
        return false;
    }
    riportaLinea(state, rele, secondi, baud);
    return true;
}

}  // namespace talven::bench

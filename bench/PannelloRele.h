#pragma once
// What the line benchmarks share: talven-panel started on a pseudo-terminal, and a relay that
// copies the bytes between the workstation's pseudo-terminal and the panel's, counting them.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "common/UserChannel.h"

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

// talven-panel with its standard input held open; its first output line is the pty path.
struct Pannello {
    pid_t pid = -1;
    int ingresso = -1;
    std::string percorso;

    explicit Pannello(std::vector<std::string> opzioni) {
        const char* dir = std::getenv("TALVEN_BIN_DIR");
        std::string programma = std::string(dir ? dir : "./bin") + "/talven-panel";
        int in[2], out[2];
        if (::pipe(in) || ::pipe(out)) return;
        pid = ::fork();
        if (pid == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            std::vector<char*> argv{programma.data()};
            for (auto& o : opzioni) argv.push_back(o.data());
            argv.push_back(nullptr);
            ::execv(programma.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        ingresso = in[1];
        char c;
        while (::read(out[0], &c, 1) == 1 && c != '\n') percorso += c;
        ::close(out[0]);
    }
    ~Pannello() {
        if (ingresso >= 0) ::close(ingresso);
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
    }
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

}  // namespace talven::bench

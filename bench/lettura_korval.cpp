// Reads a full Korval programming (panel image and Volan channels) from talven-panel running at
// 38400 baud on a pseudo-terminal, through a relay that counts the bytes crossing each way. It
// reports the time taken, the time those bytes need on a 38400-baud line (10 bits a byte) and
// the ratio of the two: the program should add no waits of its own (goal: at most 1.10).
//
// Run from the build folder: TALVEN_BIN_DIR=bin bin/bench_lettura_korval

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "common/UserChannel.h"
#include "model/DocumentoTalven.h"
#include "transfer/Orchestrazione.h"

namespace {

using namespace talven;

constexpr int kBaud = 38400;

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

    Pannello() {
        const char* dir = std::getenv("TALVEN_BIN_DIR");
        std::string programma = std::string(dir ? dir : "./bin") + "/talven-panel";
        int in[2], out[2];
        if (::pipe(in) || ::pipe(out)) return;
        pid = ::fork();
        if (pid == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            ::execl(programma.c_str(), programma.c_str(), "--model", "korval", "--serial-pty",
                    "--baud", "38400", static_cast<char*>(nullptr));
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
struct Rele {
    int master = -1;
    int pannello = -1;
    std::string percorso;
    std::atomic<bool> fine{false};
    std::atomic<long> versoPannello{0}, daPannello{0};
    std::thread filo;

    explicit Rele(const std::string& lineaPannello) {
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
    void copia() {
        uint8_t b[4096];
        while (!fine) {
            pollfd p[2] = {{master, POLLIN, 0}, {pannello, POLLIN, 0}};
            if (::poll(p, 2, 20) <= 0) continue;
            if (p[0].revents & POLLIN) {
                ssize_t n = ::read(master, b, sizeof b);
                if (n > 0 && ::write(pannello, b, size_t(n)) == n) versoPannello += n;
            }
            if (p[1].revents & POLLIN) {
                ssize_t n = ::read(pannello, b, sizeof b);
                if (n > 0 && ::write(master, b, size_t(n)) == n) daPannello += n;
            }
        }
    }
};

void BM_LetturaKorvalCompleta(benchmark::State& state) {
    Pannello pannello;
    if (pannello.percorso.empty()) {
        state.SkipWithError("talven-panel did not start (set TALVEN_BIN_DIR)");
        return;
    }
    for (auto _ : state) {
        Rele rele(pannello.percorso);
        Impostazioni imp;
        imp.modoCollegamento = Seriale;
        OpzioniSessione opzioni;
        opzioni.dispositivo = rele.percorso;
        auto doc = std::make_unique<DocumentoTalven>();
        doc->ripristina();
        SceltaProgrammazioni scelta = SceltaProgrammazioni::nessuna();
        scelta.centrale = scelta.volan = true;
        Silenzioso canale;
        auto inizio = std::chrono::steady_clock::now();
        EsitoProcedura e = leggiDallaCentrale(*doc, scelta, "40271593", canale, imp, opzioni);
        double secondi =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
        if (!e.completata) {
            state.SkipWithError(canale.ultimo.c_str());
            return;
        }
        long verso = rele.versoPannello, da = rele.daPannello;
        double linea = double(verso + da) * 10.0 / kBaud;
        state.counters["secondi"] = secondi;
        state.counters["byte_verso_centrale"] = double(verso);
        state.counters["byte_dalla_centrale"] = double(da);
        state.counters["secondi_linea_38400"] = linea;
        state.counters["rapporto"] = secondi / linea;
        std::printf(
            "time %.3f s; bytes to the panel %ld, from the panel %ld; at 38400 baud "
            "%.3f s; ratio %.3f\n",
            secondi, verso, da, linea, secondi / linea);
        // The panel is idle again after half a second of silence.
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
    }
}
BENCHMARK(BM_LetturaKorvalCompleta)->Iterations(2)->Unit(benchmark::kSecond);

}  // namespace

#pragma once
// Runs talven-panel for a test: starts it with the given options, reads the pseudo-terminal path
// or the port from its first line, keeps its diagnostics in a file of its own, and stops it at
// the end by closing its standard input.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Paths.h"

namespace talven::test {

// The user code talven-panel accepts unless told otherwise.
inline constexpr const char* kCodiceDiFabbrica = "40271593";

class PanelProcesso {
  public:
    // `attendiRiga`: false for --call, whose first line comes only once the call is through.
    explicit PanelProcesso(std::vector<std::string> opzioni, bool attendiRiga = true) {
        diagnostica_ = cartellaTemporanea() + "/panel.err";
        // Close-on-exec, so that a second panel started by the same test does not hold this
        // one's standard input open.
        int in[2], out[2];
        if (::pipe2(in, O_CLOEXEC) != 0) return;
        if (::pipe2(out, O_CLOEXEC) != 0) {
            ::close(in[0]);
            ::close(in[1]);
            return;
        }
        std::string programma = cartellaProgrammi() + "/talven-panel";
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            int err = ::open(diagnostica_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(err, 2);
            std::vector<char*> argv{programma.data()};
            for (auto& o : opzioni) argv.push_back(o.data());
            argv.push_back(nullptr);
            ::execv(programma.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        ingresso_ = in[1];
        uscita_ = out[0];
        if (attendiRiga) leggiPrimaRiga();
    }
    ~PanelProcesso() {
        if (ingresso_ >= 0) ::close(ingresso_);
        if (uscita_ >= 0) ::close(uscita_);
        if (pid_ <= 0) return;
        for (int i = 0; i < 150; ++i) {
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    PanelProcesso(const PanelProcesso&) = delete;
    PanelProcesso& operator=(const PanelProcesso&) = delete;

    // The first line, waited for up to 10 s; empty when the panel did not start.
    const std::string& leggiPrimaRiga() {
        auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::string riga;
        while (uscita_ >= 0 && prima_.empty() && std::chrono::steady_clock::now() < fine) {
            pollfd p{uscita_, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            char c;
            if (::read(uscita_, &c, 1) != 1) break;
            if (c == '\n')
                prima_ = riga;
            else
                riga += c;
        }
        return prima_;
    }
    bool avviato() const { return !prima_.empty(); }
    // The pseudo-terminal path or the port.
    const std::string& indirizzo() const { return prima_; }
    uint16_t porta() const { return uint16_t(std::stoi(prima_)); }
    // What the panel wrote on standard error so far.
    std::string diagnostica() const { return contenutoFile(diagnostica_); }
    // Waits up to 2 s for `testo` to appear in the diagnostics.
    bool attendiDiagnostica(const std::string& testo) const {
        for (int i = 0; i < 100; ++i) {
            if (diagnostica().find(testo) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

  private:
    pid_t pid_ = -1;
    int ingresso_ = -1;
    int uscita_ = -1;
    std::string prima_;
    std::string diagnostica_;
};

}  // namespace talven::test

#pragma once
// A talven-panel process for the system test tests: started with its options, its first output
// line (pseudo-terminal path or TCP port) read, its standard error kept in a file, stopped by
// closing its standard input.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Paths.h"

namespace talven::test {

class ProcessoPannello {
  public:
    explicit ProcessoPannello(std::vector<std::string> opzioni) {
        registro_ = cartellaTemporanea() + "/panel.err";
        int ingresso[2], uscita[2];
        if (::pipe2(ingresso, O_CLOEXEC) != 0 || ::pipe2(uscita, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe");
        const std::string programma = cartellaProgrammi() + "/talven-panel";
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(ingresso[0], 0);
            ::dup2(uscita[1], 1);
            int err = ::open(registro_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(err, 2);
            std::vector<char*> argv{const_cast<char*>(programma.c_str())};
            for (auto& o : opzioni) argv.push_back(o.data());
            argv.push_back(nullptr);
            ::execv(programma.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(ingresso[0]);
        ::close(uscita[1]);
        stdin_ = ingresso[1];
        char c;
        while (::read(uscita[0], &c, 1) == 1 && c != '\n') prima_ += c;
        ::close(uscita[0]);
        if (prima_.empty()) throw std::runtime_error("talven-panel did not start");
    }
    ~ProcessoPannello() {
        ::close(stdin_);
        int stato;
        for (int i = 0; i < 100 && ::waitpid(pid_, &stato, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (::waitpid(pid_, &stato, WNOHANG) == 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &stato, 0);
        }
    }
    ProcessoPannello(const ProcessoPannello&) = delete;
    ProcessoPannello& operator=(const ProcessoPannello&) = delete;

    // The pseudo-terminal path or the TCP port.
    const std::string& linea() const { return prima_; }
    uint16_t porta() const { return uint16_t(std::stoi(prima_)); }
    // What the panel wrote on its standard error so far.
    std::string registro() const {
        std::ifstream f(registro_);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // Waits up to 2 s for `testo` to appear in the log.
    bool attendiRegistro(const std::string& testo) const {
        for (int i = 0; i < 100; ++i) {
            if (registro().find(testo) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

  private:
    pid_t pid_ = -1;
    int stdin_ = -1;
    std::string prima_;
    std::string registro_;
};

}  // namespace talven::test

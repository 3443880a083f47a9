// A panel that stops answering half-way through a read: talven-cli shows the wait second by
// second ("in attesa della centrale (n s di 240)"), and Ctrl+C ends the read at once, cleanly,
// with nothing written.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "Cli.h"
#include "DocumentiCli.h"
#include "PanelProcesso.h"
#include "Paths.h"
#include "common/DocumentLock.h"

namespace talven::test {
namespace {

using namespace std::chrono;

// talven-cli started with its standard error on a pipe the test reads as it comes.
class CliInCorso {
  public:
    explicit CliInCorso(std::vector<std::string> argomenti) {
        int err[2];
        if (::pipe2(err, O_CLOEXEC) != 0) return;
        const std::string programma = cartellaProgrammi() + "/talven-cli";
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(err[1], 2);
            const int nulla = ::open("/dev/null", O_WRONLY);
            ::dup2(nulla, 1);
            std::vector<char*> argv{const_cast<char*>(programma.c_str())};
            for (auto& a : argomenti) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(programma.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(err[1]);
        errori_ = err[0];
    }
    ~CliInCorso() {
        if (pid_ > 0 && !finito_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (errori_ >= 0) ::close(errori_);
    }
    // Reads standard error until `testo` is in it (true) or `limite` passes.
    bool attendi(const std::string& testo, milliseconds limite) {
        const auto fine = steady_clock::now() + limite;
        while (errori.find(testo) == std::string::npos && steady_clock::now() < fine) {
            pollfd p{errori_, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            char b[512];
            const ssize_t k = ::read(errori_, b, sizeof b);
            if (k <= 0) break;
            errori.append(b, size_t(k));
        }
        return errori.find(testo) != std::string::npos;
    }
    void segnale(int s) { ::kill(pid_, s); }
    // The exit status, waited for; -1 when it was killed by a signal.
    int stato() {
        int s = 0;
        ::waitpid(pid_, &s, 0);
        finito_ = true;
        char b[512];
        for (ssize_t k; (k = ::read(errori_, b, sizeof b)) > 0;) errori.append(b, size_t(k));
        return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    }
    std::string errori;

  private:
    pid_t pid_ = -1;
    int errori_ = -1;
    bool finito_ = false;
};

TEST(InterruzioneCli, CtrlCEndsAReadFromADeadLineAtOnceAndWritesNothing) {
    const Documenti d;
    const auto prima = byteDi(d.korval);
    const std::string nuovo = d.cartella + "/nuovo.kv";
    for (const std::string& destinazione : {std::string("--into"), std::string("-o")}) {
        // The panel stops answering in the middle of the programming blocks.
        PanelProcesso panel({"--model", "korval", "--serial-pty", "--drop-after", "5000"});
        ASSERT_TRUE(panel.avviato());
        CliInCorso cli({"read", "--serial", panel.indirizzo(), "--code", "40271593", destinazione,
                        destinazione == "-o" ? nuovo : d.korval, "--progress"});
        ASSERT_TRUE(cli.attendi("in attesa della centrale (1 s di 240)\n", seconds(60)))
            << cli.errori;
        ASSERT_TRUE(cli.attendi("in attesa della centrale (2 s di 240)\n", seconds(5)))
            << cli.errori;
        const auto premuto = steady_clock::now();
        cli.segnale(SIGINT);
        EXPECT_EQ(cli.stato(), 130) << cli.errori;
        EXPECT_LT(steady_clock::now() - premuto, seconds(1));
        const std::string ultima = "talven-cli: interrotto, nessun file scritto\n";
        ASSERT_GE(cli.errori.size(), ultima.size());
        EXPECT_EQ(cli.errori.substr(cli.errori.size() - ultima.size()), ultima) << cli.errori;
        EXPECT_EQ(cli.errori.find("Nessuna risposta"), std::string::npos) << cli.errori;
    }
    EXPECT_EQ(byteDi(d.korval), prima);
    EXPECT_FALSE(std::filesystem::exists(nuovo));
    // Nothing else in the folder: no lock file, no temporary file.
    std::vector<std::string> nomi;
    for (const auto& f : std::filesystem::directory_iterator(d.cartella))
        nomi.push_back(f.path().filename().string());
    std::sort(nomi.begin(), nomi.end());
    EXPECT_EQ(nomi, (std::vector<std::string>{"k.kv", "v.kv"}));
}

}  // namespace
}  // namespace talven::test

// talven-cli: the workstation's procedures without a window.

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>

#include "cli/Command.h"
#include "common/AtomicFile.h"
#include "common/UserChannel.h"
#include "common/Log.h"
#include "common/TracciaCollegamento.h"
#include "common/Versione.h"
#ifdef TALVEN_CLI_PDF
#include "common/ui/LogQt.h"
#endif

namespace talven::cli {

std::vector<Comando>& comandi() {
    static std::vector<Comando> tutti;
    return tutti;
}

int erroreUso(const std::string& nomeComando, const std::string& dettaglio) {
    if (!dettaglio.empty())
        std::fprintf(stderr, "talven-cli %s: %s\n", nomeComando.c_str(), dettaglio.c_str());
    for (auto& c : comandi())
        if (c.nome == nomeComando) std::fprintf(stderr, "usage: talven-cli %s\n", c.uso.c_str());
    return kUso;
}

}  // namespace talven::cli

namespace {

using namespace talven::cli;

constexpr size_t kLarghezza = 72;

constexpr const char* kMsgInterrotto = "interrotto, nessun file scritto";
// The exit status of a program ended by SIGINT, as shells report it.
constexpr int kInterrotto = 128 + SIGINT;
constexpr const char* kMsgUscitaNonScrivibile = "Impossibile scrivere sull'uscita standard.";

// Prints one usage line folded at spaces to fit kLarghezza columns, each fold indented four
// columns past the line's own indent.
void stampaPiegata(std::FILE* f, const std::string& riga) {
    const size_t rientro = std::min(riga.find_first_not_of(' '), riga.size());
    std::string corrente = riga.substr(0, rientro);
    size_t i = rientro;
    while (i < riga.size()) {
        size_t fine = riga.find(' ', i);
        if (fine == std::string::npos) fine = riga.size();
        const std::string parola = riga.substr(i, fine - i);
        if (corrente.size() > rientro && corrente.size() + 1 + parola.size() > kLarghezza) {
            std::fprintf(f, "%s\n", corrente.c_str());
            corrente = std::string(rientro + 4, ' ');
        } else if (corrente.size() > rientro) {
            corrente += ' ';
        }
        corrente += parola;
        i = fine + 1;
    }
    std::fprintf(f, "%s\n", corrente.c_str());
}

// The usage and the command list; --help adds what the manual page tells beyond them.
void stampaUso(std::FILE* f, bool completo) {
    std::fprintf(f, "usage: talven-cli COMMAND [options]\n");
    if (completo)
        std::fprintf(f,
                     "The workstation's procedures from a terminal: create, inspect and\n"
                     "convert configuration documents (.kv), talk to a control panel, and\n"
                     "read, list, export and print its events (.evn); keep the register\n"
                     "of the installations looked after.\n\n");
    std::fprintf(f, "commands:\n");
    // Each form of a command on a line of its own; the notes after them (SELECTION:, LINK:)
    // indented under them.
    for (auto& c : comandi()) {
        size_t inizio = 0;
        while (inizio <= c.uso.size()) {
            size_t fine = c.uso.find('\n', inizio);
            if (fine == std::string::npos) fine = c.uso.size();
            std::string riga = c.uso.substr(inizio, fine - inizio);
            riga.erase(0, std::min(riga.find_first_not_of(' '), riga.size()));
            if (riga.rfind("talven-cli ", 0) == 0) riga.erase(0, 11);
            stampaPiegata(f, (riga.rfind(c.nome + " ", 0) == 0 ? "  " : "      ") + riga);
            inizio = fine + 1;
        }
    }
    if (completo)
        std::fprintf(f,
                     "\nA panel is reached over a serial cable (--serial DEVICE), a modem\n"
                     "(--modem DEVICE with --pstn or --gsm), the local network (--net\n"
                     "HOST[:PORT]) or a GPRS connection (--gprs-server [ADDR:]PORT), or as\n"
                     "an installation of the register says (--site NAME), and logged in\n"
                     "with a user code (--code).\n\n"
                     "exit status:\n"
                     "  0  done\n"
                     "  1  the procedure failed (its message on standard error; for read\n"
                     "     and write also when the panel refused some sections)\n"
                     "  2  a usage error\n");
}

// The first reason a write to standard output failed (0: none). The C library keeps only that
// a write failed, not why.
int erroreUscita = 0;

ssize_t scriviUscita(void*, const char* dati, size_t n) {
    size_t fatti = 0;
    while (fatti < n) {
        const ssize_t k = ::write(STDOUT_FILENO, dati + fatti, n - fatti);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) {
            if (erroreUscita == 0) erroreUscita = k < 0 ? errno : EIO;
            return fatti > 0 ? ssize_t(fatti) : -1;
        }
        fatti += size_t(k);
    }
    return ssize_t(n);
}

// Standard output through a stream that keeps the reason of a failed write: line by line on a
// terminal, in blocks elsewhere, as before.
void apriUscita() {
    std::FILE* f = ::fopencookie(nullptr, "w", {nullptr, scriviUscita, nullptr, nullptr});
    if (!f) return;
    ::setvbuf(f, nullptr, ::isatty(STDOUT_FILENO) ? _IOLBF : _IOFBF, BUFSIZ);
    stdout = f;
}

// Standard output must have taken every byte (a full disk, a file-size limit or a device that
// refuses them fail here): otherwise the command failed, whatever it did.
int chiudiUscita(int stato) {
    const bool scritto =
        std::fflush(stdout) == 0 && !std::ferror(stdout) && std::fclose(stdout) == 0;
    if (scritto && erroreUscita == 0) return stato;
    std::fprintf(stderr, "talven-cli: %s\n",
                 talven::conMotivo(kMsgUscitaNonScrivibile,
                                   talven::motivoErrore(erroreUscita ? erroreUscita : EIO))
                     .c_str());
    return stato == kOk ? kFallito : stato;
}

int esegui(int argc, char** argv) {
#ifdef TALVEN_CLI_PDF
    // Qt's own warnings (the PDF writer's) belong in the log, not on the terminal.
    talven::messaggiQtNelLog();
#endif
    auto& tutti = comandi();
    std::sort(tutti.begin(), tutti.end(), [](auto& a, auto& b) { return a.nome < b.nome; });
    // --verbose, anywhere among the arguments: what happens on the link goes to standard error
    // and every frame to the link trace.
    std::vector<std::string> argomenti(argv + 1, argv + argc);
    std::erase(argomenti, std::string("--verbose"));
    const bool prolisso = int(argomenti.size()) + 1 < argc;
    talven::log::DestinazioneFlusso suStderr(stderr, "talven-cli");
    if (prolisso) {
        talven::log::destinazione(&suStderr);
        const std::string traccia = talven::percorsoTraccia("talven-cli");
        if (talven::tracciaCollegamento().apri(traccia))
            std::fprintf(stderr, "talven-cli: link trace in %s\n", traccia.c_str());
        else
            std::fprintf(stderr, "talven-cli: %s: cannot write the link trace\n", traccia.c_str());
    }
    std::string nome = argomenti.empty() ? "" : argomenti[0];
    if (nome == "--help" || nome == "-h") {
        stampaUso(stdout, true);
        return kOk;
    }
    if (nome == "--version" || nome == "-V") {
        std::printf("talven-cli %s\n", talven::kVersioneTalven);
        return kOk;
    }
    for (auto& c : tutti)
        if (c.nome == nome) {
            const int stato =
                c.esegui(std::vector<std::string>(argomenti.begin() + 1, argomenti.end()));
            talven::log::destinazione(nullptr);
            return stato;
        }
    stampaUso(stderr, false);
    return kUso;
}

}  // namespace

int main(int argc, char** argv) {
    // A file-size limit makes a write fail with its reason, rather than end the program unseen.
    std::signal(SIGXFSZ, SIG_IGN);
    apriUscita();
    int stato = esegui(argc, argv);
    // A conversation the person stopped with Ctrl+C (OpzioniCollegamento.h): nothing was written.
    if (talven::interruzioneRichiesta()) {
        std::fprintf(stderr, "talven-cli: %s\n", kMsgInterrotto);
        stato = kInterrotto;
    }
    return chiudiUscita(stato);
}

// talven-cli: the workstation's procedures without a window.

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <map>
#include <regex>
#include <sstream>

#include "cli/Command.h"
#include "common/AtomicFile.h"
#include "common/Log.h"
#include "common/TracciaCollegamento.h"
#include "common/UserChannel.h"
#include "common/Versione.h"
#ifdef TALVEN_CLI_PDF
#include "common/ui/LogQt.h"
#endif

namespace talven::cli {

std::vector<Comando>& comandi() {
    static std::vector<Comando> tutti;
    return tutti;
}

namespace {

// The usage text of each command and subcommand, for its --help and its usage errors.
std::map<const CLI::App*, std::string>& usi() {
    static std::map<const CLI::App*, std::string> u;
    return u;
}

}  // namespace

void usoSottocomando(const CLI::App& sotto, const std::string& uso) {
    usi()[&sotto] = uso;
}

CLI::App* sottocomandoScelto(const CLI::App& app) {
    for (CLI::App* s : app.get_subcommands())
        if (s->parsed()) return s;
    return nullptr;
}

int erroreUso(const std::string& nomeComando, const std::string& dettaglio) {
    if (!dettaglio.empty())
        std::fprintf(stderr, "talven-cli %s: %s\n", nomeComando.c_str(), dettaglio.c_str());
    for (auto& c : comandi())
        if (c.nome == nomeComando) std::fprintf(stderr, "usage: talven-cli %s\n", c.uso.c_str());
    return kUso;
}

namespace {

constexpr size_t kLarghezza = 72;

constexpr const char* kMsgInterrotto = "interrotto, nessun file scritto";
// The exit status of a program ended by SIGINT, as shells report it.
constexpr int kInterrotto = 128 + SIGINT;
constexpr const char* kMsgUscitaNonScrivibile = "Impossibile scrivere sull'uscita standard.";

// One usage line folded at spaces to fit kLarghezza columns, each fold indented four columns
// past the line's own indent.
std::string piegata(const std::string& riga) {
    const size_t rientro = std::min(riga.find_first_not_of(' '), riga.size());
    std::string testo, corrente = riga.substr(0, rientro);
    size_t i = rientro;
    while (i < riga.size()) {
        size_t fine = riga.find(' ', i);
        if (fine == std::string::npos) fine = riga.size();
        const std::string parola = riga.substr(i, fine - i);
        if (corrente.size() > rientro && corrente.size() + 1 + parola.size() > kLarghezza) {
            testo += corrente + "\n";
            corrente = std::string(rientro + 4, ' ');
        } else if (corrente.size() > rientro) {
            corrente += ' ';
        }
        corrente += parola;
        i = fine + 1;
    }
    return testo + corrente + "\n";
}

void stampaPiegata(std::FILE* f, const std::string& riga) {
    std::fputs(piegata(riga).c_str(), f);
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
                     "options:\n"
                     "  -h, --help     this text; COMMAND --help: the command's own\n"
                     "  -V, --version  the program's version\n"
                     "  --verbose      what happens on the link on standard error, every\n"
                     "                 frame in the link trace\n\n"
                     "exit status:\n"
                     "  0  done\n"
                     "  1  the procedure failed (its message on standard error; for read\n"
                     "     and write also when the panel refused some sections); diff and\n"
                     "     compare: the documents differ; find: nothing found\n"
                     "  2  a usage error; diff, compare and find: trouble\n");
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

// A command's --help: its usage, what it does, its arguments and options, then its notes.
class FormatoAiuto : public CLI::Formatter {
  public:
    FormatoAiuto() { column_width(26); }
    std::string make_usage(const CLI::App* app, std::string) const override {
        std::string uso = "COMMAND [options]";
        for (const CLI::App* a = app; a; a = a->get_parent())
            if (auto u = usi().find(a); u != usi().end()) {
                uso = u->second;
                break;
            }
        std::string t;
        size_t inizio = 0;
        while (inizio <= uso.size()) {
            size_t fine = uso.find('\n', inizio);
            if (fine == std::string::npos) fine = uso.size();
            const std::string riga = uso.substr(inizio, fine - inizio);
            t += piegata(inizio == 0 ? "usage: talven-cli " + riga : riga);
            inizio = fine + 1;
        }
        return t;
    }
    // An option and its explanation, folded to kLarghezza columns.
    std::string make_option(const CLI::Option* opzione, bool posizionale) const override {
        if (opzione->get_group().empty()) return {};
        const size_t larghezza = kLarghezza - get_column_width();
        std::string spiegazione, riga;
        std::istringstream parole(make_option_desc(opzione));
        for (std::string p; parole >> p;) {
            if (!riga.empty() && riga.size() + 1 + p.size() > larghezza) {
                spiegazione += riga + "\n";
                riga.clear();
            }
            riga += (riga.empty() ? "" : " ") + p;
        }
        spiegazione += riga;
        std::ostringstream out;
        // An argument by its name alone ("FILE.kv"); an option with the kind of its value.
        CLI::detail::format_help(out,
                                 posizionale
                                     ? opzione->get_name()
                                     : make_option_name(opzione, false) + make_option_opts(opzione),
                                 spiegazione, get_column_width());
        return out.str();
    }
    std::string make_help(const CLI::App* app, std::string nome,
                          CLI::AppFormatMode modo) const override {
        std::string t = make_usage(app, nome);
        if (!app->get_description().empty()) t += "\n" + app->get_description() + "\n";
        t += make_positionals(app) + make_groups(app, modo) + make_subcommands(app, modo);
        // The notes, each line folded.
        const std::string note = app->get_footer();
        if (!note.empty()) t += "\n";
        for (size_t inizio = 0; inizio < note.size();) {
            size_t fine = note.find('\n', inizio);
            if (fine == std::string::npos) fine = note.size();
            t += piegata(note.substr(inizio, fine - inizio));
            inizio = fine + 1;
        }
        return t;
    }
};

// The command (or subcommand) the command line got to, or nullptr.
CLI::App* piuInterno(const CLI::App& app) {
    CLI::App* s = sottocomandoScelto(app);
    if (!s) return nullptr;
    CLI::App* dentro = piuInterno(*s);
    return dentro ? dentro : s;
}

// "read", "events list": a command's name as its messages give it.
std::string nomeCompleto(const CLI::App* app) {
    std::string nome;
    for (; app && app->get_parent(); app = app->get_parent())
        nome = app->get_name() + (nome.empty() ? "" : " ") + nome;
    return nome;
}

int esegui(int argc, char** argv) {
#ifdef TALVEN_CLI_PDF
    // Qt's own warnings (the PDF writer's) belong in the log, not on the terminal.
    talven::messaggiQtNelLog();
#endif
    auto& tutti = comandi();
    std::sort(tutti.begin(), tutti.end(), [](auto& a, auto& b) { return a.nome < b.nome; });

    CLI::App app("", "talven-cli");
    app.formatter(std::make_shared<FormatoAiuto>());
    app.set_help_flag("-h,--help", "this help");
    // An option given twice counts once, the last value (--file-code and --allow add up).
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // --verbose may follow the command's own options.
    app.fallthrough();
    bool prolisso = false, versione = false;
    app.add_flag("--verbose", prolisso,
                 "what happens on the link on standard error, every frame in the link trace");
    app.add_flag("-V,--version", versione, "the program's version");
    std::map<const CLI::App*, Esecuzione> esecuzioni;
    for (auto& c : tutti) {
        CLI::App* sotto = app.add_subcommand(c.nome, c.descrizione);
        usi()[sotto] = c.uso;
        esecuzioni[sotto] = c.prepara(*sotto);
    }

    // The first word that is no option names the command.
    const std::vector<std::string> argomenti(argv + 1, argv + argc);
    for (const std::string& a : argomenti) {
        if (a == "--") break;
        if (!a.empty() && a[0] == '-') continue;
        if (std::none_of(tutti.begin(), tutti.end(), [&](auto& c) { return c.nome == a; })) {
            std::fprintf(stderr, "talven-cli: unknown command %s\n", a.c_str());
            stampaUso(stderr, false);
            return kUso;
        }
        break;
    }
    // --help wins over anything else on the line, a value the command would refuse included:
    // only the command's (and subcommand's) name is read with it.
    std::vector<std::string> daLeggere(argomenti.rbegin(), argomenti.rend());
    for (const std::string& a : argomenti) {
        if (a == "--") break;
        if (a != "--help" && a != "-h") continue;
        daLeggere = {"--help"};
        const CLI::App* dove = &app;
        for (const std::string& parola : argomenti) {
            if (parola.empty() || parola[0] == '-') continue;
            const auto sotto =
                dove->get_subcommands([&](const CLI::App* x) { return x->get_name() == parola; });
            if (sotto.empty()) continue;
            dove = sotto.front();
            daLeggere.insert(daLeggere.begin() + 1, parola);  // read back to front
        }
        break;
    }
    try {
        app.parse(daLeggere);
    } catch (const CLI::CallForHelp&) {
        const CLI::App* dove = piuInterno(app);
        if (!dove)
            stampaUso(stdout, true);
        else
            std::fputs(dove->help().c_str(), stdout);
        return kOk;
    } catch (const CLI::ParseError& e) {
        const CLI::App* dove = piuInterno(app);
        const std::string nome = nomeCompleto(dove);
        // "--net: 1 required HOST[:PORT] missing" reads "missing HOST[:PORT] after --net".
        std::string testo = e.what();
        std::smatch m;
        if (std::regex_match(testo, m, std::regex("(-[-A-Za-z0-9]+): 1 required (.*) missing")))
            testo = "missing " + m[2].str() + " after " + m[1].str();
        std::fprintf(stderr, "talven-cli%s%s: %s\n", nome.empty() ? "" : " ", nome.c_str(),
                     testo.c_str());
        if (dove)
            std::fputs(FormatoAiuto().make_usage(dove, "").c_str(), stderr);
        else
            stampaUso(stderr, false);
        return kUso;
    }
    if (versione) {
        std::printf("talven-cli %s\n", talven::kVersioneTalven);
        return kOk;
    }
    const CLI::App* scelto = sottocomandoScelto(app);
    if (!scelto) {
        stampaUso(stderr, false);
        return kUso;
    }
    // --verbose: what happens on the link goes to standard error and every frame to the link
    // trace.
    talven::log::DestinazioneFlusso suStderr(stderr, "talven-cli");
    if (prolisso) {
        talven::log::destinazione(&suStderr);
        const std::string traccia = talven::percorsoTraccia("talven-cli");
        if (talven::tracciaCollegamento().apri(traccia))
            std::fprintf(stderr, "talven-cli: link trace in %s\n", traccia.c_str());
        else
            std::fprintf(stderr, "talven-cli: %s: cannot write the link trace\n", traccia.c_str());
    }
    const int stato = esecuzioni.at(scelto)();
    talven::log::destinazione(nullptr);
    return stato;
}

}  // namespace

}  // namespace talven::cli

int main(int argc, char** argv) {
    using namespace talven::cli;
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

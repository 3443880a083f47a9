/*
 * Turns the shared LINK options into an `OpzioniCollegamento` and opens and closes the link they
 * describe. The calls follow a fixed order: `opzioniCollegamento` declares CLI11 callbacks that
 * fill the struct while the line is read, `completaCollegamento` checks how they combine,
 * `applicaSito` fills link, password, code and model from the installation register for --site,
 * `preparaCollegamento` installs Ctrl-C handling and, in GPRS server mode, waits for an accepted
 * call, and `chiudiCollegamento` stops that server. A function-local static `Sito` keeps the
 * register open for the operation recorder that `applicaSito` installs.
 */
#include "cli/OpzioniCollegamento.h"

#include <arpa/inet.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/Preferenze.h"
#include "cli/Command.h"
#include "cli/RegistroCli.h"
#include "common/HostPorta.h"
#include "link/ServerGprs.h"
#include "registro/CollegamentoImpianto.h"
#include "registro/ImprontaDocumento.h"
#include "registro/Registrazione.h"

namespace talven::cli {

namespace {

// Only 1 to 5 decimal digits up to 65535 are accepted: "70000" fails the range, "123456" the
// length, "+80" or "" the digit test, and "0" gives port 0.
bool numeroPorta(const std::string& s, uint16_t& porta) {
    if (s.empty() || s.size() > 5 || s.find_first_not_of("0123456789") != std::string::npos)
        return false;
    long v = std::strtol(s.c_str(), nullptr, 10);
    if (v > 65535) return false;
    porta = uint16_t(v);
    return true;
}

// The person's channel with an end: annullato() turns true once `fine` has passed, so that the
// wait for a caller's frame ends with the overall wait.
class CanaleConScadenza : public UserChannel {
  public:
    // `c_` is held by reference, so the wrapped channel must outlive this object.
    CanaleConScadenza(UserChannel& c, std::chrono::steady_clock::time_point fine)
        : c_(c), fine_(fine) {}
    void messaggio(const std::string& t, const std::string& x, Icona i) override {
        c_.messaggio(t, x, i);
    }
    bool domanda(const std::string& t, const std::string& x) override { return c_.domanda(t, x); }
    void attesaCentrale(int s, int l) override { c_.attesaCentrale(s, l); }
    void progresso(const std::string& d, int p) override { c_.progresso(d, p); }
    // Cancels when the person cancels or once the steady clock reaches `fine_`, so every wait that
    // polls `annullato()` ends with the overall deadline.
    bool annullato() override {
        return c_.annullato() || std::chrono::steady_clock::now() >= fine_;
    }

  private:
    UserChannel& c_;
    std::chrono::steady_clock::time_point fine_;
};

}  // namespace

namespace {

// --net or --gprs-server: a network link, its HOST[:PORT] split.
void collegamentoRete(OpzioniCollegamento& o, bool server, const std::string& v, std::string& host,
                      std::string& porta) {
    // Each link option increments `collegamenti`, so that `completaCollegamento` can require
    // exactly one. A malformed address throws through `rifiuta` after the mode fields are already
    // set.
    ++o.collegamenti;
    o.impostazioni.modoCollegamento = Rete;
    o.impostazioni.reteScelta = 1;
    o.impostazioni.modoServer = server ? 1 : 0;
    if (!separaHostPorta(v, host, porta)) rifiuta("bad address " + v);
}

}  // namespace

// Every callback captures `o` and `imp` by reference, so `o` must outlive the parsing of the
// command line.
void opzioniCollegamento(CLI::App& app, OpzioniCollegamento& o) {
    const std::string gruppo = "Link";
    Impostazioni& imp = o.impostazioni;
    auto opzione = [&](const char* nome, const char* tipo, const char* spiegazione,
                       std::function<void(const std::string&)> leggi) {
        app.add_option_function<std::string>(nome, std::move(leggi), spiegazione)
            ->type_name(tipo)
            ->group(gruppo);
    };
    auto interruttore = [&](const char* nome, const char* spiegazione,
                            std::function<void()> leggi) {
        app.add_flag_callback(nome, std::move(leggi), spiegazione)->group(gruppo);
    };
    for (const char* nome : {"--serial", "--modem"}) {
        const bool modem = std::string(nome) == "--modem";
        opzione(nome, "DEVICE",
                modem ? "a modem on DEVICE (a device, or a port number 1..14)"
                      : "a serial cable on DEVICE (a device, or a port number 1..14)",
                [&o, &imp, modem](const std::string& v) {
                    ++o.collegamenti;
                    o.modem = modem;
                    // --modem also sets `Seriale` here; `completaCollegamento` later replaces it
                    // with the PSTN or GSM mode.
                    imp.modoCollegamento = Seriale;
                    // A port number (1..14) goes through the program's port map; anything else
                    // is a device.
                    if (uint16_t n = 0; numeroPorta(v, n) && n >= 1 && n <= 14) {
                        // For example, "3" selects mapped port 3 and clears any device, while "15"
                        // or "/dev/ttyUSB0" are kept as a device path.
                        imp.portaSeriale = uint8_t(n);
                        o.sessione.dispositivo.clear();
                    } else {
                        o.sessione.dispositivo = v;
                    }
                });
    }
    // --pstn and --gsm only choose the modem's call type; `completaCollegamento` rejects them
    // without --modem.
    interruttore("--pstn", "the modem calls over a telephone line", [&o] {
        o.modoModem = true;
        o.modoDelModem = ModemPstn;
    });
    interruttore("--gsm", "the modem calls over GSM", [&o] {
        o.modoModem = true;
        o.modoDelModem = ModemGsm;
    });
    opzione("--net", "HOST[:PORT]",
            "the panel's network interface (a host name, or an IPv4 or IPv6 address)",
            [&o, &imp](const std::string& v) {
                std::string host, porta;
                collegamentoRete(o, false, v, host, porta);
                // An IPv6 address or a host name goes to the name the link resolves.
                if (!porta.empty() && !numeroPorta(porta, imp.portaIP)) rifiuta("bad port in " + v);
                in_addr ip{};
                if (host.empty()) rifiuta("missing HOST after --net");
                if (::inet_pton(AF_INET, host.c_str(), &ip) == 1) {
                    imp.indirizzoIP = ntohl(ip.s_addr);
                } else {
                    if (host.size() > 100) rifiuta("host name longer than 100 characters");
                    imp.indirizzoIP = 0;
                    // `indirizzoIP` set to 0 selects the name, which is space-padded to exactly
                    // 100 characters; an 11-character name gets 89 spaces.
                    imp.nomeDns = host + std::string(100 - host.size(), ' ');
                }
            });
    opzione("--gprs-server", "[ADDR:]PORT", "wait on PORT for the panel's GPRS call",
            [&o, &imp](const std::string& v) {
                // PORT alone, or the address to listen on before it (IPv6 in brackets).
                std::string host, porta;
                collegamentoRete(o, true, v, host, porta);
                // When the value splits into a single part, that part is taken as the port and the
                // listen address stays empty.
                if (porta.empty()) std::swap(host, porta);
                o.indirizzoServer = host;
                if (!numeroPorta(porta, imp.portaIP)) rifiuta("bad port in " + v);
            });
    opzione("--wait", "SECONDS", "how long the GPRS server waits for the call",
            [&o](const std::string& v) {
                // The value must be 1 to 6 digits and at least 1, so at most 999999 s, which is
                // 999,999,000 ms and fits an int.
                if (v.empty() || v.size() > 6 ||
                    v.find_first_not_of("0123456789") != std::string::npos ||
                    std::strtol(v.c_str(), nullptr, 10) < 1)
                    rifiuta("--wait takes a number of seconds");
                o.attesa = true;
                o.attesaServerMs = int(std::strtol(v.c_str(), nullptr, 10)) * 1000;
            });
    app.add_option_function<std::vector<std::string>>(
           "--allow",
           [&o](const std::vector<std::string>& valori) {
               for (const std::string& v : valori) {
                   auto rete = reteDaTesto(v);
                   if (!rete) rifiuta("--allow takes ADDR[/PREFIX], an address or a network");
                   o.filtro.indirizzi.push_back(*rete);
               }
               o.consentitiDati = o.filtroDato = true;
           },
           "the GPRS server takes calls from this address or network only (repeatable)")
        ->type_name("ADDR[/PREFIX]")
        ->group(gruppo)
        ->expected(1)
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    opzione("--panel-name", "NAME", "the GPRS server takes the call of the panel NAME only",
            [&o](const std::string& v) {
                if (v.empty()) rifiuta("missing NAME after --panel-name");
                // The identity filter is copied into the server's filter whether or not --allow is
                // given.
                o.filtro.identita = v;
                o.filtroDato = true;
            });
    opzione("--password", "XXXXXX", "the network password (six characters)",
            [&o, &imp](const std::string& v) {
                if (v.size() != 6) rifiuta("the network password has six characters");
                imp.passwordLan = v;
                // `password` is recorded so that `completaCollegamento` can reject --password
                // alongside --site.
                o.password = true;
            });
    opzione("--code", "CODE", "the user code that logs in to the panel",
            [&o](const std::string& v) { o.codice = v; });
    opzione("--site", "NAME", "the link, password and model of an installation of the register",
            [&o](const std::string& v) {
                if (v.empty()) rifiuta("missing NAME after --site");
                ++o.collegamenti;
                o.sito = v;
            });
    opzione("--model", "korval|korval-lite|vestra", "the panel model (default korval)",
            [&o](const std::string& v) {
                // `modelloDato` keeps `applicaSito` from replacing the model with the register's.
                o.modelloDato = true;
                if (v == "korval" || v == "korval-lite") {
                    o.tipoCentrale = kTipoKorval;
                    o.lite = v == "korval-lite";
                } else if (v == "vestra") {
                    o.tipoCentrale = kTipoVestra;
                    o.lite = false;
                } else {
                    rifiuta("unknown model " + v);
                }
            });
}

// Returns the empty string when the options combine correctly, otherwise the usage message. Its
// checks rely on the callbacks above having already run.
std::string completaCollegamento(OpzioniCollegamento& o) {
    Impostazioni& imp = o.impostazioni;
    // Both none and two options fail here, for example --net together with --serial.
    if (o.collegamenti != 1) return "give one LINK option";
    if (!o.sito.empty() && (o.modoModem || o.password))
        return "--site gives the whole link: no --pstn, --gsm or --password with it";
    // Provisionally marks server mode, so the --wait and --allow checks below pass for a site;
    // `applicaSito` rejects --wait if the site is not reached by GPRS.
    if (!o.sito.empty() && o.attesa) imp.modoServer = 1;  // checked again once the site is read
    if (o.modem && !o.modoModem) return "--modem needs --pstn or --gsm";
    if (!o.modem && o.modoModem) return "--pstn and --gsm go with --modem";
    if (o.attesa && !imp.modoServer) return "--wait goes with --gprs-server";
    if (o.filtroDato && !imp.modoServer) return "--allow and --panel-name go with --gprs-server";
    if (o.modem) imp.modoCollegamento = o.modoDelModem;
    // A scale in (0, 1], for example 0.1, shortens the link's timings; zero, negative, larger or
    // unparsable values are ignored.
    if (const char* s = std::getenv("TALVEN_LINK_TIME_SCALE"); s && *s) {
        double f = std::strtod(s, nullptr);
        if (f > 0 && f <= 1) o.sessione.tempi.scala = f;
    }
    return {};
}

namespace {

void interrompi(int) {
    // The handler only requests an interruption; the conversation notices it at its next wait.
    richiediInterruzione();
}

// The register of --site, kept open for the history of the command.
struct Sito {
    std::unique_ptr<Registro> registro;
    int64_t id = 0;
    std::string collegamento;  // the link as the history shows it
};

// The static lives until the program exits, so the recorder lambda, which captures nothing, can
// still reach the open register.
Sito& sito() {
    static Sito s;
    return s;
}

}  // namespace

void interruzioneConCtrlC() {
    // One press stops the conversation at its next safe point (a wait checks every 100 ms); the
    // handler is then gone, so a second press ends the program at once.
    struct sigaction a {};
    a.sa_handler = interrompi;
    a.sa_flags = SA_RESETHAND;
    sigemptyset(&a.sa_mask);
    // SIGTERM and SIGHUP get the same one-shot handling as Ctrl-C.
    for (int s : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(s, &a, nullptr);
}

bool applicaSito(OpzioniCollegamento& o) {
    // Without --site nothing is read and the options stay as given.
    if (o.sito.empty()) return true;
    Sito& s = sito();
    s.registro = apriRegistroCli();
    if (!s.registro) return false;
    try {
        const auto impianto = s.registro->impiantoPerNome(o.sito);
        if (!impianto) {
            erroreRegistro("nessun impianto \"" + o.sito + "\" nel registro impianti");
            return false;
        }
        const CollegamentoImpianto& c = impianto->collegamento;
        // `attesaServerMs` is at least 0 only after --wait, so this rejects --wait for a site that
        // is not reached by GPRS.
        if (o.attesaServerMs >= 0 && c.vettore != Vettore::Gprs) {
            erroreRegistro("--wait goes with a site reached by GPRS");
            return false;
        }
        SegretiCli segreti(*s.registro);
        // The site's link and network password are laid over the current settings, which are
        // passed as the base.
        o.impostazioni = impostazioniDaCollegamento(
            c, segreti->leggi(*impianto, TipoSegreto::PasswordRete), o.impostazioni);
        const bool seriale = c.vettore == Vettore::Seriale || c.vettore == Vettore::ModemPstn ||
                             c.vettore == Vettore::ModemGsm;
        // The device is kept only for serial and modem carriers and is cleared for the others.
        o.sessione.dispositivo = seriale ? c.dispositivo : std::string();
        if (o.codice.empty() && c.ricordaCodice)
            o.codice = segreti->leggi(*impianto, TipoSegreto::CodiceUtente).value_or("");
        if (!o.modelloDato) {
            o.tipoCentrale =
                impianto->modello == ModelloImpianto::Vestra ? kTipoVestra : kTipoKorval;
            o.lite = impianto->modello == ModelloImpianto::KorvalLite;
        }
        s.id = impianto->id;
        s.collegamento = descrizioneCollegamento(c);
        o.idSito = impianto->id;
    } catch (const ErroreRegistro& e) {
        erroreRegistro(e.what());
        return false;
    }
    // The recorder is installed only after the site was read successfully. A recording failure is
    // reported but does not change the command's outcome.
    impostaRegistratore([](const Operazione& operazione) {
        Sito& s = sito();
        Operazione op = operazione;
        // Operations that name no carrier are recorded with the site's link description.
        if (op.vettore.empty()) op.vettore = s.collegamento;
        try {
            s.registro->registraOperazione(s.id, op);
        } catch (const ErroreRegistro& e) {
            erroreRegistro(std::string("operazione non registrata nel registro impianti: ") +
                           e.what());
        }
    });
    return true;
}

void registraDocumentoSito(const OpzioniCollegamento& o, const std::string& percorso) {
    Sito& s = sito();
    // Without --site, or if the register could not be opened, nothing is recorded;
    // `osservaDocumento` returning nothing also records nothing.
    if (o.sito.empty() || !s.registro) return;
    try {
        if (auto d = osservaDocumento(percorso)) s.registro->registraDocumento(s.id, *d);
    } catch (const ErroreRegistro& e) {
        erroreRegistro(std::string("documento non registrato nel registro impianti: ") + e.what());
    }
}

bool preparaCollegamento(OpzioniCollegamento& o, UserChannel& canale) {
    interruzioneConCtrlC();
    // For links other than the GPRS server, nothing else is prepared here.
    if (!o.impostazioni.modoServer) return true;
    auto& server = serverGprs();
    server.tempi(o.sessione.tempi);
    // Starting from `o.filtro` keeps the --panel-name identity even when the addresses come from
    // the preferences.
    FiltroChiamate filtro = o.filtro;
    if (!o.consentitiDati) {
        // The addresses the workstation accepts, unless the command line names its own.
        std::string errore;
        filtro.indirizzi = FiltroChiamate::daTesto(
                               caricaPreferenze(percorsoFilePreferenze()).gprsConsentiti, &errore)
                               .indirizzi;
        if (!errore.empty()) {
            std::fprintf(stderr, "talven-cli: gprs-consentiti in %s: %s is no address\n",
                         percorsoFilePreferenze().c_str(), errore.c_str());
            return false;
        }
    }
    server.filtro(filtro);
    if (!server.avvia(o.impostazioni, o.impostazioni.portaIP, canale, o.indirizzoServer))
        return false;
    std::fprintf(stderr, "talven-cli: GPRS server listening on port %u\n", server.portaInAscolto());
    using namespace std::chrono;
    // Without --wait, the session's network inactivity time is used, scaled through `tempi.ms`.
    const int attesaMs = o.attesaServerMs >= 0
                             ? o.attesaServerMs
                             : o.sessione.tempi.ms(o.sessione.tempi.inattivitaReteMs);
    const auto fine = steady_clock::now() + milliseconds(attesaMs);
    CanaleConScadenza entroLAttesa(canale, fine);
    while (!entroLAttesa.annullato()) {
        const auto resta = duration_cast<milliseconds>(fine - steady_clock::now()).count();
        // Each wait lasts at most 100 ms, so the deadline and Ctrl-C are checked about ten times a
        // second; with 250 ms left the slices are 100, 100 and 50. A refused call keeps the loop
        // waiting until the deadline.
        if (!server.attendiChiamata(int(std::clamp<int64_t>(resta, 0, 100)))) continue;
        if (server.controllaAccettazione(o.impostazioni, entroLAttesa) ==
            ServerGprs::Chiamata::Accettata)
            break;
    }
    // The result is whether the server holds a connection when the loop ends, which is false if
    // the deadline passed without an accepted call.
    return server.connesso();
}

void chiudiCollegamento(OpzioniCollegamento& o) {
    // Only the GPRS server is stopped here.
    if (o.impostazioni.modoServer) serverGprs().ferma();
}

}  // namespace talven::cli

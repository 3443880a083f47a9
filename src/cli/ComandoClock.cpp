// talven-cli clock: reads or sets the panel clock.

#include <cstdio>
#include <ctime>

#include "cli/CanaleTrasferimento.h"
#include "cli/Command.h"
#include "cli/OpzioniCollegamento.h"
#include "registro/Registrazione.h"
#include "transfer/OrologioCentrale.h"

namespace talven::cli {
namespace comando_clock {

constexpr const char* kNome = "clock";
constexpr const char* kUsoImposta =
    " (--from-pc | --time \"HH:MM:SS DD/MM/YY\" --weekday 0..6 [--dst])";

// giorno stays -1 until --weekday is given; orologio uses that to require --weekday with --time.
struct Opzioni {
    OpzioniCollegamento link;
    bool daPc = false, legale = false;
    std::string ora;
    int giorno = -1;
};

// Every usage check and the time to set are settled before preparaCollegamento, so a wrong command
// line never opens the link to the panel.
int orologio(bool imposta, Opzioni& opzioni) {
    OpzioniCollegamento& o = opzioni.link;
    const bool daPc = opzioni.daPc, legale = opzioni.legale;
    const std::string& ora = opzioni.ora;
    const int giorno = opzioni.giorno;
    if (auto errore = completaCollegamento(o); !errore.empty()) return erroreUso(kNome, errore);
    if (!applicaSito(o)) return kFallito;
    if (o.codice.empty()) return erroreUso(kNome, "missing --code");

    OrarioCentrale orario;
    if (imposta) {
        // Exactly one source of the time: both --from-pc and --time, or neither, is a usage error.
        if (daPc == !ora.empty()) return erroreUso(kNome, "give --from-pc or --time");
        if (daPc) {
            std::time_t t = std::time(nullptr);
            std::tm locale{};
            // localtime_r fills a local std::tm, so the panel is set to the computer's local time,
            // with its summer-time state as the system reports it.
            localtime_r(&t, &locale);
            orario = orarioDaTm(locale);
        } else {
            if (giorno < 0) return erroreUso(kNome, "--time needs --weekday");
            // The weekday is passed explicitly and --dst becomes the summer-time flag;
            // orarioDaTesto returns an empty result for a text not in "HH:MM:SS DD/MM/YY".
            auto o2 = orarioDaTesto(ora, uint8_t(giorno), legale);
            if (!o2) return erroreUso(kNome, "--time takes \"HH:MM:SS DD/MM/YY\"");
            orario = *o2;
        }
    }

    // The timer starts before the link is prepared, so the recorded duration includes the
    // connection.
    CronometroOperazione cronometro(TipoOperazione::Orologio);
    CanaleTrasferimento sotto(false);
    // The annotated channel remembers the last message, which goes into the operation record as
    // its reason.
    CanaleAnnotato canale(sotto);
    preparaCollegamento(o, canale);
    int esito = kFallito;
    if (imposta) {
        if (programmaOrologio(o.tipoCentrale, o.codice, orario, canale, o.impostazioni,
                              o.sessione)) {
            std::printf("%s\n", testoOrario(orario).c_str());
            esito = kOk;
        }
    } else if (auto letto =
                   leggiOrologio(o.tipoCentrale, o.codice, canale, o.impostazioni, o.sessione)) {
        std::printf("%s\n", testoOrario(*letto).c_str());
        esito = kOk;
    }
    // The link is closed on success and failure alike, before the operation is recorded.
    chiudiCollegamento(o);
    registraOperazione(
        cronometro.fine(esito == kOk ? EsitoOperazione::Riuscita : EsitoOperazione::Fallita,
                        canale.ultimoMessaggio(), imposta ? "set" : "get"));
    return esito;
}

// One Opzioni is shared by both subcommands and the returned runner; get and set declare the same
// link options into o->link, which works because only one subcommand runs.
Esecuzione prepara(CLI::App& app) {
    auto o = std::make_shared<Opzioni>();
    CLI::App* leggi = app.add_subcommand("get", "reads the panel clock");
    usoSottocomando(*leggi, std::string("clock get ") + kUsoCollegamento);
    opzioniCollegamento(*leggi, o->link);
    CLI::App* imposta = app.add_subcommand("set", "sets the panel clock");
    usoSottocomando(*imposta, std::string("clock set ") + kUsoCollegamento + kUsoImposta);
    opzioniCollegamento(*imposta, o->link);
    imposta->add_flag("--from-pc", o->daPc, "the computer's date and time");
    imposta->add_option("--time", o->ora, "this date and time")->type_name("\"HH:MM:SS DD/MM/YY\"");
    imposta
        ->add_option_function<std::string>(
            "--weekday",
            [o](const std::string& g) {
                // Exactly one character from '0' to '6'; "7", "01" and "" are rejected.
                if (g.size() != 1 || g[0] < '0' || g[0] > '6')
                    rifiuta("--weekday takes 0 (Monday) to 6 (Sunday)");
                o->giorno = g[0] - '0';
            },
            "the day of the week of --time, 0 (Monday) to 6 (Sunday)")
        ->type_name("0..6");
    imposta->add_flag("--dst", o->legale, "--time is summer time");
    // The runner holds app by reference, so the CLI::App must outlive it; choosing set is told
    // apart by comparing with the imposta pointer.
    return [o, &app, imposta] {
        const CLI::App* scelto = sottocomandoScelto(app);
        if (!scelto) return erroreUso(kNome, "give get or set");
        return orologio(scelto == imposta, *o);
    };
}

TALVEN_CLI_COMMAND({kNome,
                    std::string("clock get ") + kUsoCollegamento + "\n  clock set " +
                        kUsoCollegamento + kUsoImposta,
                    "reads or sets the panel clock", prepara});

}  // namespace comando_clock
}  // namespace talven::cli

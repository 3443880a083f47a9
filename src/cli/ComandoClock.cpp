// talven-cli clock: reads or sets the panel clock.

#include <cstdio>
#include <ctime>

#include "cli/CanaleTrasferimento.h"
#include "cli/Command.h"
#include "cli/OpzioniCollegamento.h"
#include "registro/Registrazione.h"
#include "transfer/OrologioCentrale.h"

namespace talven::cli {
namespace {

constexpr const char* kNome = "clock";

int orologio(const std::vector<std::string>& argomenti) {
    if (argomenti.empty() || (argomenti[0] != "get" && argomenti[0] != "set"))
        return erroreUso(kNome, "give get or set");
    bool imposta = argomenti[0] == "set";
    OpzioniCollegamento o;
    std::vector<std::string> resto;
    std::vector<std::string> opzioni(argomenti.begin() + 1, argomenti.end());
    if (auto errore = leggiOpzioniCollegamento(opzioni, o, resto); !errore.empty())
        return erroreUso(kNome, errore);
    if (!applicaSito(o)) return kFallito;
    bool daPc = false, legale = false;
    std::string ora;
    int giorno = -1;
    for (size_t i = 0; i < resto.size(); ++i) {
        const std::string& a = resto[i];
        if ((a == "--time" || a == "--weekday") && i + 1 >= resto.size())
            return erroreUso(kNome, a + " needs a value");
        if (imposta && a == "--from-pc")
            daPc = true;
        else if (imposta && a == "--dst")
            legale = true;
        else if (imposta && a == "--time")
            ora = resto[++i];
        else if (imposta && a == "--weekday") {
            const std::string& g = resto[++i];
            if (g.size() != 1 || g[0] < '0' || g[0] > '6')
                return erroreUso(kNome, "--weekday takes 0 (Monday) to 6 (Sunday)");
            giorno = g[0] - '0';
        } else
            return erroreUso(kNome, "unknown argument " + a);
    }
    if (o.codice.empty()) return erroreUso(kNome, "missing --code");

    OrarioCentrale orario;
    if (imposta) {
        if (daPc == !ora.empty()) return erroreUso(kNome, "give --from-pc or --time");
        if (daPc) {
            std::time_t t = std::time(nullptr);
            std::tm locale{};
            localtime_r(&t, &locale);
            orario = orarioDaTm(locale);
        } else {
            if (giorno < 0) return erroreUso(kNome, "--time needs --weekday");
            auto o2 = orarioDaTesto(ora, uint8_t(giorno), legale);
            if (!o2) return erroreUso(kNome, "--time takes \"HH:MM:SS DD/MM/YY\"");
            orario = *o2;
        }
    }

    CronometroOperazione cronometro(TipoOperazione::Orologio);
    CanaleTrasferimento sotto(false);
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
    chiudiCollegamento(o);
    registraOperazione(
        cronometro.fine(esito == kOk ? EsitoOperazione::Riuscita : EsitoOperazione::Fallita,
                        canale.ultimoMessaggio(), imposta ? "set" : "get"));
    return esito;
}

TALVEN_CLI_COMMAND({kNome,
                    std::string("clock get ") + kUsoCollegamento + "\n  clock set " +
                        kUsoCollegamento +
                        " (--from-pc | --time \"HH:MM:SS DD/MM/YY\" --weekday 0..6 [--dst])",
                    orologio});

}  // namespace
}  // namespace talven::cli

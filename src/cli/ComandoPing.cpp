// talven-cli ping: logs in to a panel and ends the conversation.

#include <cstdio>

#include "cli/Command.h"
#include "cli/OpzioniCollegamento.h"
#include "link/Sessione.h"

namespace talven::cli {

namespace comando_ping {

// Checks that a panel can be reached and accepts a code. ping completes and applies the link
// options, opens the link, logs in with --code and, if the code is accepted, ends the session. The
// result is kOk only when the login is accepted and endSession succeeds. A refused code, no
// connection or an unanswered close each print their own message and give kFallito. The Sessione
// lives in an inner block, so it is destroyed before chiudiCollegamento closes the link.
int ping(OpzioniCollegamento& o) {
    if (auto errore = completaCollegamento(o); !errore.empty()) return erroreUso("ping", errore);
    if (!applicaSito(o)) return kFallito;
    if (o.codice.empty()) return erroreUso("ping", "missing --code");
    StderrChannel canale;
    preparaCollegamento(o, canale);
    int esito = kFallito;
    {
        Sessione s(o.tipoCentrale, canale, o.impostazioni, o.sessione);
        switch (s.login(o.codice)) {
            case EsitoLogin::Accettato:
                if (s.endSession()) {
                    std::printf("%s: codice accettato, collegamento chiuso\n", s.nomeCentrale());
                    esito = kOk;
                } else {
                    std::printf("%s: codice accettato, chiusura del collegamento senza risposta\n",
                                s.nomeCentrale());
                }
                break;
            case EsitoLogin::Rifiutato:
                std::printf("%s: codice rifiutato\n", s.nomeCentrale());
                break;
            case EsitoLogin::NessunCollegamento:
                std::printf("%s: nessun collegamento\n", s.nomeCentrale());
                break;
        }
    }
    chiudiCollegamento(o);
    return esito;
}

Esecuzione prepara(CLI::App& app) {
    auto o = std::make_shared<OpzioniCollegamento>();
    opzioniCollegamento(app, *o);
    return [o] { return ping(*o); };
}

TALVEN_CLI_COMMAND({"ping", std::string("ping ") + kUsoCollegamento,
                    "logs in to a panel and ends the conversation", prepara});

}  // namespace comando_ping
}  // namespace talven::cli

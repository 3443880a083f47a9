// talven-cli write: sends the programming of a document to a panel.

#include <cstdio>
#include <memory>

#include "cli/CanaleTrasferimento.h"
#include "cli/Command.h"
#include "cli/OpzioniCollegamento.h"
#include "cli/SezioniCli.h"
#include "model/FileKv.h"
#include "registro/Registrazione.h"
#include "transfer/Orchestrazione.h"

namespace talven::cli {
namespace {

constexpr const char* kNome = "write";

int scrivi(const std::vector<std::string>& argomenti) {
    for (const auto& a : argomenti)
        if (a == "--help") {
            std::printf(
                "usage: talven-cli write FILE.kv %s [--sections LIST] [--progress]\n%s\n"
                "The panel model is the document's. Exit status 1 also when the panel "
                "refused some sections.\n",
                kUsoCollegamento, kSintassiSezioni);
            return kOk;
        }
    if (argomenti.empty() || argomenti[0].rfind("--", 0) == 0)
        return erroreUso(kNome, "missing FILE.kv");
    OpzioniCollegamento o;
    std::vector<std::string> resto;
    std::vector<std::string> opzioni(argomenti.begin() + 1, argomenti.end());
    if (auto errore = leggiOpzioniCollegamento(opzioni, o, resto); !errore.empty())
        return erroreUso(kNome, errore);
    if (!applicaSito(o)) return kFallito;
    std::string sezioni;
    bool progresso = false;
    for (size_t i = 0; i < resto.size(); ++i) {
        if (resto[i] == "--sections" && i + 1 < resto.size())
            sezioni = resto[++i];
        else if (resto[i] == "--progress")
            progresso = true;
        else
            return erroreUso(kNome, "unknown argument " + resto[i]);
    }
    if (o.codice.empty()) return erroreUso(kNome, "missing --code");
    std::string erroreSezioni;
    const auto scelta = sceltaSezioni(sezioni, erroreSezioni);
    if (!scelta) return erroreUso(kNome, erroreSezioni);

    CanaleTrasferimento canale(progresso);
    auto doc = std::make_unique<DocumentoTalven>();
    doc->ripristina();
    if (!apriDocumento(argomenti[0], *doc, canale)) return kFallito;
    CronometroOperazione cronometro(TipoOperazione::Scrittura);
    CanaleAnnotato annotato(canale);
    preparaCollegamento(o, annotato);
    EsitoProcedura e =
        inviaAllaCentrale(*doc, *scelta, o.codice, annotato, o.impostazioni, o.sessione);
    chiudiCollegamento(o);
    registraOperazione(
        cronometro.fine(esitoProcedura(e.completata, e.nonConsentite + e.nonInVersione, false),
                        annotato.ultimoMessaggio(), testoScelta(*scelta)));
    if (!e.completata) return kFallito;
    return statoUscita(e);
}

TALVEN_CLI_COMMAND({kNome,
                    std::string("write FILE.kv ") + kUsoCollegamento +
                        " [--sections LIST] [--progress]",
                    scrivi});

}  // namespace
}  // namespace talven::cli

// talven-cli write: sends the programming of a document to a panel.

#include <cstdio>
#include <memory>

#include "cli/CampiCli.h"
#include "cli/CanaleTrasferimento.h"
#include "cli/Command.h"
#include "cli/OpzioniCollegamento.h"
#include "cli/SezioniCli.h"
#include "model/FileKv.h"
#include "transfer/Orchestrazione.h"

namespace talven::cli {
namespace {

constexpr const char* kNome = "write";

int scrivi(const std::vector<std::string>& argomenti) {
    for (const auto& a : argomenti)
        if (a == "--help") {
            std::printf(
                "usage: talven-cli write FILE.kv %s [--sections LIST] [--file-code N] "
                "[--progress]\n%s\n"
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
    std::string sezioni, errore;
    bool progresso = false;
    CodiciFile codici;
    for (size_t i = 0; i < resto.size(); ++i) {
        if (opzioneCodiceFile(resto, i, codici, errore)) {
            if (!errore.empty()) return erroreUso(kNome, errore);
        } else if (resto[i] == "--sections" && i + 1 < resto.size())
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
    // A protected document goes to a panel only with its code, as it opens in the workstation.
    if (!apriDocumento(argomenti[0], *doc, canale) || !codiceFileDato(*doc, argomenti[0], codici))
        return kFallito;
    preparaCollegamento(o, canale);
    EsitoProcedura e =
        inviaAllaCentrale(*doc, *scelta, o.codice, canale, o.impostazioni, o.sessione);
    chiudiCollegamento(o);
    if (!e.completata) return kFallito;
    return statoUscita(e);
}

TALVEN_CLI_COMMAND({kNome,
                    std::string("write FILE.kv ") + kUsoCollegamento +
                        " [--sections LIST] [--file-code N] [--progress]",
                    scrivi});

}  // namespace
}  // namespace talven::cli

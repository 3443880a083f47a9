// talven-cli compare: what differs between a document and the panel's programming, as diff
// lists two documents (the panel's value, then the document's). The chosen sections are read
// from the panel and nothing is written. Exit status as diff(1): 0 equal, 1 different, 2
// trouble (usage, document, link). A section the panel would not read back (the code, its
// version, a board not fitted) is named on standard error and not compared.

#include <cstdio>
#include <memory>

#include "cli/AnteprimaCli.h"
#include "cli/CanaleTrasferimento.h"
#include "cli/Command.h"
#include "cli/OpzioniCollegamento.h"
#include "cli/SezioniCli.h"
#include "model/FileKv.h"
#include "transfer/AnteprimaInvio.h"

namespace talven::cli {
namespace {

constexpr const char* kNome = "compare";
constexpr int kDiversi = 1;
constexpr int kProblema = 2;

int confronta(const std::vector<std::string>& argomenti) {
    for (const auto& a : argomenti)
        if (a == "--help") {
            std::printf(
                "usage: talven-cli compare FILE.kv %s [--sections LIST] [--json] "
                "[--progress]\n%s\nReads the sections from the panel and lists what differs "
                "(panel -> document); writes nothing.\nExit status: 0 equal, 1 different, 2 "
                "trouble.\n",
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
    std::string sezioni;
    bool json = false, progresso = false;
    for (size_t i = 0; i < resto.size(); ++i) {
        if (resto[i] == "--sections" && i + 1 < resto.size())
            sezioni = resto[++i];
        else if (resto[i] == "--json")
            json = true;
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
    if (!apriDocumento(argomenti[0], *doc, canale)) return kProblema;

    OpzioniInvio invio;
    invio.backup = false;
    // Shown, then never written: the conversation ends as after "Annulla".
    invio.decidi = [&](const AnteprimaInvio& a) {
        stampaAnteprima(a, json);
        return DecisioneAnteprima::Annulla;
    };
    preparaCollegamento(o, canale);
    const EsitoInvio e =
        inviaConAnteprima(*doc, *scelta, o.codice, canale, o.impostazioni, o.sessione, invio);
    chiudiCollegamento(o);
    if (!e.anteprimaMostrata) return kProblema;
    return e.differenze > 0 ? kDiversi : kOk;
}

TALVEN_CLI_COMMAND({kNome,
                    std::string("compare FILE.kv ") + kUsoCollegamento +
                        " [--sections LIST] [--json] [--progress]",
                    confronta});

}  // namespace
}  // namespace talven::cli

// talven-cli compare: what differs between a document and the panel's programming, as diff
// lists two documents (the panel's value, then the document's). The chosen sections are read
// from the panel and nothing is written. Exit status as diff(1): 0 equal, 1 different, 2
// trouble (usage, document, link). A section the panel would not read back (the code, its
// version, a board not fitted) is named on standard error and not compared.

#include <cstdio>

#include "cli/AnteprimaCli.h"
#include "cli/Command.h"

namespace talven::cli {
namespace comando_compare {

constexpr const char* kNome = "compare";
constexpr int kDiversi = 1;
constexpr int kProblema = 2;

int confronta(RichiestaInvio& r, bool json) {
    if (auto uso = completaRichiestaInvio(kNome, r, kProblema)) return *uso;
    CanaleTrasferimento canale(r.progresso);
    OpzioniInvio invio;
    invio.backup = false;
    // Shown, then never written: the conversation ends as after "Annulla".
    invio.decidi = [&](const AnteprimaInvio& a) {
        stampaAnteprima(a, json);
        return DecisioneAnteprima::Annulla;
    };
    const auto e = eseguiRichiestaInvio(r, invio, canale, TipoOperazione::Confronto);
    if (!e || !e->anteprimaMostrata) return kProblema;
    return e->differenze > 0 ? kDiversi : kOk;
}

Esecuzione prepara(CLI::App& app) {
    struct Opzioni {
        RichiestaInvio r;
        bool json = false;
    };
    auto o = std::make_shared<Opzioni>();
    opzioniRichiestaInvio(app, o->r);
    app.add_flag("--json", o->json, "the differences as JSON");
    app.footer(std::string(kSintassiSezioni) +
               "\nReads the sections from the panel and lists what differs (panel -> "
               "document); writes nothing.\nExit status: 0 equal, 1 different, 2 trouble.");
    return [o] { return confronta(o->r, o->json); };
}

TALVEN_CLI_COMMAND({kNome,
                    std::string("compare FILE.kv ") + kUsoCollegamento +
                        " [--sections LIST] [--file-code N] [--json] [--progress]",
                    "what differs between a document and the panel's programming", prepara});

}  // namespace comando_compare
}  // namespace talven::cli

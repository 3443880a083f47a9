// talven-cli diff: what differs between two documents, field by field as the editors show them,
// then the bytes that no editor declares, by block and offset, so nothing is hidden. Exit status
// as diff(1): 0 equal, 1 different, 2 trouble (usage, a document that does not open).

#include "cli/CampiCli.h"
#include "cli/Command.h"
#include "cli/StampaConfronto.h"
#include "editors/ConfrontoDocumenti.h"

namespace talven::cli {
namespace comando_diff {

constexpr int kDiversi = 1;
constexpr int kProblema = 2;

struct Opzioni {
    std::vector<std::string> file;
    bool json = false;
    CodiciFile codici;
};

int differenze(const Opzioni& o) {
    const std::vector<std::string>& file = o.file;
    const CodiciFile& codici = o.codici;
    const bool json = o.json;
    if (file.size() != 2) return erroreUso("diff");
    auto a = apriKv(file[0], codici);
    if (!a) return kProblema;
    auto b = apriKv(file[1], codici);
    if (!b) return kProblema;
    const editors::Confronto c = editors::confrontaDocumenti(*a, *b);
    stampaConfronto(c, json, "a", "b", a.get());
    return editors::numeroDifferenze(c) > 0 ? kDiversi : kOk;
}

Esecuzione prepara(CLI::App& app) {
    auto o = std::make_shared<Opzioni>();
    app.add_option("A.kv B.kv", o->file, "the two documents");
    opzioneLingua(app);
    app.add_flag("--json", o->json, "the differences as JSON");
    opzioneCodiceFile(app, o->codici);
    app.footer("Exit status: 0 equal, 1 different, 2 trouble.");
    return [o] { return differenze(*o); };
}

TALVEN_CLI_COMMAND({"diff",
                    "diff A.kv B.kv [--lang it|en] [--json] [--file-code N [--file-code N]]",
                    "what differs between two documents, field by field", prepara});

}  // namespace comando_diff
}  // namespace talven::cli

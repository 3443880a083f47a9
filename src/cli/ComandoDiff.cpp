// talven-cli diff: what differs between two documents, field by field as the editors show them,
// then the bytes that no editor declares, by block and offset, so nothing is hidden.

#include "cli/CampiCli.h"
#include "cli/Command.h"
#include "cli/StampaConfronto.h"
#include "editors/ConfrontoDocumenti.h"

namespace talven::cli {
namespace {

int differenze(const std::vector<std::string>& args) {
    std::vector<std::string> file;
    bool json = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--json") {
            json = true;
        } else if (args[i] == "--lang") {
            if (i + 1 >= args.size() || !impostaLingua(args[i + 1]))
                return erroreUso("diff", "--lang takes it or en");
            ++i;
        } else if (!args[i].empty() && args[i][0] == '-') {
            return erroreUso("diff", "unknown option " + args[i]);
        } else {
            file.push_back(args[i]);
        }
    }
    if (file.size() != 2) return erroreUso("diff");
    auto a = apriKv(file[0]);
    if (!a) return kFallito;
    auto b = apriKv(file[1]);
    if (!b) return kFallito;
    stampaConfronto(editors::confrontaDocumenti(*a, *b), json);
    return kOk;
}

TALVEN_CLI_COMMAND({"diff", "diff A.kv B.kv [--lang it|en] [--json]", differenze});

}  // namespace
}  // namespace talven::cli

// talven-cli find: the fields of a document whose caption, name or value contains a text, as the
// workstation's "Cerca" finds them. Exit status 0 when something was found, 1 when nothing was,
// 2 on a usage error or a document that cannot be read.

#include <cstdio>

#include "cli/CampiCli.h"
#include "cli/Command.h"
#include "editors/Sezioni.h"
#include "editors/pattern/Ricerca.h"

namespace talven::cli {
namespace {

using namespace talven::editors;

constexpr const char* kNome = "find";
constexpr const char* kUsoFind = "find FILE.kv [--lang it|en] [--json] [--] TEXT";

int trova(const std::vector<std::string>& args) {
    std::vector<std::string> posizionali;
    bool json = false, opzioni = true;
    for (size_t i = 0; i < args.size(); ++i) {
        if (!opzioni || args[i].rfind("--", 0) != 0) {
            // A text may start with a minus ("-5"); after "--" everything is positional.
            posizionali.push_back(args[i]);
        } else if (args[i] == "--") {
            opzioni = false;
        } else if (args[i] == "--json") {
            json = true;
        } else if (args[i] == "--lang") {
            if (i + 1 >= args.size() || !impostaLingua(args[i + 1]))
                return erroreUso(kNome, "--lang takes it or en");
            ++i;
        } else {
            return erroreUso(kNome, "unknown option " + args[i]);
        }
    }
    if (posizionali.size() != 2) return erroreUso(kNome);
    if (posizionali[1].find_first_not_of(" \t") == std::string::npos)
        return erroreUso(kNome, "give a text to look for");
    auto doc = apriKv(posizionali[0]);
    if (!doc) return cli::kUso;

    const IndiceRicerca indice(*doc, sezioni());
    const std::vector<Trovato> trovati = indice.cerca(posizionali[1]);
    if (json) std::printf("[");
    bool primo = true;
    for (const Trovato& t : trovati) {
        const std::string voce = testoVoce(t.voce);
        if (json) {
            std::printf(
                "%s\n {\"section\": %s, \"item\": %s, \"name\": %s, \"caption\": %s, "
                "\"value\": %s}",
                primo ? "" : ",", stringaJson(t.sezione->nome).c_str(), stringaJson(voce).c_str(),
                stringaJson(t.campo).c_str(), stringaJson(t.didascalia).c_str(),
                stringaJson(t.valore).c_str());
            primo = false;
        } else {
            std::printf("%s%s%s  %s = %s  [%s]\n", t.sezione->nome.c_str(), voce.empty() ? "" : " ",
                        voce.c_str(), t.didascalia.c_str(), t.valore.c_str(), t.campo.c_str());
        }
    }
    if (json) std::printf("%s]\n", trovati.empty() ? "" : "\n");
    return trovati.empty() ? kFallito : kOk;
}

TALVEN_CLI_COMMAND({kNome, kUsoFind, trova});

}  // namespace
}  // namespace talven::cli

// talven-cli find: the fields of a document whose caption, name or value contains a text, as the
// workstation's "Cerca" finds them. Exit status 0 when something was found, 1 when nothing was,
// 2 on a usage error or a document that cannot be read.

#include <cstdio>
#include <optional>

#include "cli/CampiCli.h"
#include "cli/Command.h"
#include "editors/Sezioni.h"
#include "editors/pattern/Ricerca.h"

namespace talven::cli {
namespace comando_find {

using namespace talven::editors;

constexpr const char* kNome = "find";
constexpr const char* kUsoFind = "find FILE.kv [--lang it|en] [--json] [--] TEXT";

struct Opzioni {
    std::string file;
    std::optional<std::string> testo;
    bool json = false;
};

int trova(const Opzioni& o) {
    if (o.file.empty() || !o.testo) return erroreUso(kNome);
    const std::vector<std::string> posizionali{o.file, *o.testo};
    const bool json = o.json;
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

Esecuzione prepara(CLI::App& app) {
    auto o = std::make_shared<Opzioni>();
    // A text that starts with a minus ("-5") goes after "--".
    app.add_option("FILE.kv", o->file, "the document");
    app.add_option_function<std::string>(
        "TEXT", [o](const std::string& t) { o->testo = t; }, "the text to look for");
    opzioneLingua(app);
    app.add_flag("--json", o->json, "what was found as JSON");
    app.footer("Exit status: 0 something found, 1 nothing found, 2 trouble.");
    return [o] { return trova(*o); };
}

TALVEN_CLI_COMMAND({kNome, kUsoFind, "the fields whose caption, name or value holds a text",
                    prepara});

}  // namespace comando_find
}  // namespace talven::cli

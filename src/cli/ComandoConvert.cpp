// talven-cli convert: reads a document of any file version and writes it in the newest one.

#include <memory>

#include "cli/Command.h"
#include "model/DocumentoTalven.h"
#include "model/FileKv.h"

namespace talven::cli {
namespace {

int converti(const std::vector<std::string>& args) {
    std::string ingresso, uscita;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o") {
            if (i + 1 >= args.size()) return erroreUso("convert", "-o needs a value");
            uscita = args[++i];
        } else if (ingresso.empty() && (args[i].empty() || args[i][0] != '-')) {
            ingresso = args[i];
        } else {
            return erroreUso("convert", "unexpected argument " + args[i]);
        }
    }
    if (ingresso.empty() || uscita.empty()) return erroreUso("convert");

    auto doc = std::make_unique<DocumentoTalven>();
    StderrChannel canale;
    if (!apriDocumento(ingresso, *doc, canale)) return kFallito;
    return salvaDocumento(uscita, *doc, canale) ? kOk : kFallito;
}

TALVEN_CLI_COMMAND({"convert", "convert IN.kv -o OUT.kv", converti});

}  // namespace
}  // namespace talven::cli

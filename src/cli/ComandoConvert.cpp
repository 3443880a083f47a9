// talven-cli convert: reads a document of any file version and writes it in the newest one.

#include <memory>

#include "cli/CampiCli.h"
#include "cli/Command.h"
#include "model/DocumentoTalven.h"
#include "model/FileKv.h"

namespace talven::cli {
namespace {

int converti(const std::vector<std::string>& args) {
    std::string ingresso, uscita;
    CodiciFile codici;
    std::string errore;
    for (size_t i = 0; i < args.size(); ++i) {
        if (opzioneCodiceFile(args, i, codici, errore)) {
            if (!errore.empty()) return erroreUso("convert", errore);
        } else if (args[i] == "-o") {
            if (i + 1 >= args.size()) return erroreUso("convert", "-o needs a value");
            uscita = args[++i];
        } else if (ingresso.empty() && (args[i].empty() || args[i][0] != '-')) {
            ingresso = args[i];
        } else {
            return erroreUso("convert", "unexpected argument " + args[i]);
        }
    }
    if (ingresso.empty() || uscita.empty()) return erroreUso("convert");

    auto doc = apriKv(ingresso, codici);
    if (!doc || !sostituibile(uscita, codici)) return kFallito;
    StderrChannel canale;
    return salvaDocumento(uscita, *doc, canale) ? kOk : kFallito;
}

TALVEN_CLI_COMMAND({"convert", "convert IN.kv -o OUT.kv [--file-code N [--file-code N]]",
                    converti});

}  // namespace
}  // namespace talven::cli

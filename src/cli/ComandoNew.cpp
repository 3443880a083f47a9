// talven-cli new: writes a new document at factory defaults.

#include <memory>

#include "cli/CampiCli.h"
#include "cli/Command.h"
#include "model/DocumentoTalven.h"
#include "model/FileKv.h"

namespace talven::cli {
namespace {

int nuovo(const std::vector<std::string>& args) {
    std::string modello = "korval", uscita, errore;
    CodiciFile codici;
    for (size_t i = 0; i < args.size(); ++i) {
        if (opzioneCodiceFile(args, i, codici, errore)) {
            if (!errore.empty()) return erroreUso("new", errore);
            continue;
        }
        if ((args[i] == "--model" || args[i] == "-o") && i + 1 >= args.size())
            return erroreUso("new", args[i] + " needs a value");
        if (args[i] == "--model")
            modello = args[++i];
        else if (args[i] == "-o")
            uscita = args[++i];
        else
            return erroreUso("new", "unexpected argument " + args[i]);
    }
    if (uscita.empty()) return erroreUso("new", "-o FILE.kv is required");
    if (modello != "korval" && modello != "korval-lite" && modello != "vestra")
        return erroreUso("new", "unknown model " + modello);

    // A protected document is replaced only by who knows its code.
    if (!sostituibile(uscita, codici)) return kFallito;
    auto doc = std::make_unique<DocumentoTalven>();
    doc->ripristina();
    if (modello == "korval-lite") doc->versioneLite = 1;
    if (modello == "vestra") doc->tipoCentrale = kCentraleVestra;
    StderrChannel canale;
    return salvaDocumento(uscita, *doc, canale) ? kOk : kFallito;
}

TALVEN_CLI_COMMAND({"new", "new [--model korval|korval-lite|vestra] -o FILE.kv [--file-code N]",
                    nuovo});

}  // namespace
}  // namespace talven::cli

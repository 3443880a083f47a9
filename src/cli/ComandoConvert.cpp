// talven-cli convert: reads a document of any file version and writes it in the newest one.

#include <memory>

#include "cli/CampiCli.h"
#include "cli/Command.h"
#include "model/DocumentoTalven.h"
#include "model/FileKv.h"

namespace talven::cli {
namespace comando_convert {

struct Opzioni {
    std::string ingresso, uscita;
    CodiciFile codici;
};

// The input is opened and its code checked first, then the output is checked as replaceable with
// the same codes, and only then is anything written; a missing IN.kv or -o is a usage error before
// any file is touched.
int converti(const Opzioni& o) {
    const std::string &ingresso = o.ingresso, &uscita = o.uscita;
    const CodiciFile& codici = o.codici;
    if (ingresso.empty() || uscita.empty()) return erroreUso("convert");

    auto doc = apriKv(ingresso, codici);
    if (!doc || !sostituibile(uscita, codici)) return kFallito;
    // A default StderrChannel receives the messages of the save.
    StderrChannel canale;
    return salvaDocumento(uscita, *doc, canale) ? kOk : kFallito;
}

Esecuzione prepara(CLI::App& app) {
    auto o = std::make_shared<Opzioni>();
    app.add_option("IN.kv", o->ingresso, "the document to convert");
    app.add_option("-o", o->uscita, "the document written in the newest file version")
        ->type_name("OUT.kv");
    opzioneCodiceFile(app, o->codici);
    return [o] { return converti(*o); };
}

TALVEN_CLI_COMMAND({"convert", "convert IN.kv -o OUT.kv [--file-code N [--file-code N]]",
                    "writes a document of any file version in the newest one", prepara});

}  // namespace comando_convert
}  // namespace talven::cli

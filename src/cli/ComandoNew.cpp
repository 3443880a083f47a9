// talven-cli new: writes a new document at factory defaults.

#include <memory>

#include "cli/CampiCli.h"
#include "cli/Command.h"
#include "model/DocumentoTalven.h"
#include "model/FileKv.h"

namespace talven::cli {
namespace comando_new {

// Creates a document at factory defaults and saves it to the -o path. nuovo checks both options
// and refuses to replace an existing protected file unless sostituibile accepts the given codes.
// It then resets a fresh DocumentoTalven with ripristina and applies the model. korval-lite sets
// the lite version, vestra sets the VESTRA panel type, and korval keeps the reset values. prepara
// binds the options to a shared Opzioni that the returned closure reads when the command runs.
struct Opzioni {
    std::string modello = "korval", uscita;
    CodiciFile codici;
};

int nuovo(const Opzioni& o) {
    const std::string &modello = o.modello, &uscita = o.uscita;
    const CodiciFile& codici = o.codici;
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

Esecuzione prepara(CLI::App& app) {
    auto o = std::make_shared<Opzioni>();
    app.add_option("--model", o->modello, "the panel model (default korval)")
        ->type_name("korval|korval-lite|vestra");
    app.add_option("-o", o->uscita, "the new document")->type_name("FILE.kv");
    opzioneCodiceFile(app, o->codici);
    return [o] { return nuovo(*o); };
}

TALVEN_CLI_COMMAND({"new", "new [--model korval|korval-lite|vestra] -o FILE.kv [--file-code N]",
                    "writes a new document at factory defaults", prepara});

}  // namespace comando_new
}  // namespace talven::cli

// talven-cli info: what a document file holds, in short. The protection code itself is never
// shown, only whether one is set; of a protected document, without its code, only the model and
// the file version.

#include <cstdio>
#include <memory>

#include "cli/CampiCli.h"
#include "cli/Command.h"
#include "model/CodiceFile.h"
#include "model/DocumentoTalven.h"
#include "model/FileKv.h"

namespace talven::cli {
namespace {

const char* nomeModello(const DocumentoTalven& doc) {
    if (doc.eVestra()) return "VESTRA";
    return doc.eKorvalLite() ? "KORVAL lite" : "KORVAL";
}

const char* nomeComunicatore(const DocumentoTalven& doc) {
    if (doc.eVestra()) return doc.presenzaComunicatore ? "presente" : "assente";
    switch (doc.presenzaComunicatore) {
        case kComunicatoreNessuno:
            return "assente";
        case kComunicatoreVocalis:
            return "Vocalis";
        case kComunicatorePluralis:
            return "Pluralis";
        default:
            return "tipo sconosciuto";
    }
}

int info(const std::vector<std::string>& args) {
    std::string percorso, errore;
    CodiciFile codici;
    for (size_t i = 0; i < args.size(); ++i) {
        if (opzioneCodiceFile(args, i, codici, errore)) {
            if (!errore.empty()) return erroreUso("info", errore);
        } else if (percorso.empty() && !args[i].empty() && args[i][0] != '-') {
            percorso = args[i];
        } else {
            return erroreUso("info");
        }
    }
    if (percorso.empty()) return erroreUso("info");
    auto doc = std::make_unique<DocumentoTalven>();
    StderrChannel canale;
    InfoFileKv file;
    if (!apriDocumento(percorso, *doc, canale, &file)) return kFallito;

    auto riga = [](const char* voce, const std::string& valore) {
        std::printf("%-22s %s\n", voce, valore.c_str());
    };
    auto numero = [](auto n) { return std::to_string(n); };
    riga("modello:", nomeModello(*doc));
    riga("versione file:", numero(file.versioneFile));
    // The installation a protected document describes is shown only with its code: without it,
    // what kind of file it is and that it is protected.
    if (!codiceApre(*doc, codici)) {
        riga("codice protezione:", "impostato (il resto con --file-code)");
        return kOk;
    }
    riga("espansioni input:", numero(doc->numEspansioniInput));
    riga("espansioni output:", numero(doc->numEspansioniOutput));
    riga("terminali:", numero(doc->numTerminali));
    riga("comunicatore:",
         std::to_string(doc->presenzaComunicatore) + " (" + nomeComunicatore(*doc) + ")");
    if (doc->eKorval()) {
        riga("sirene:", numero(doc->numSirene));
        riga("moduli Arc:", numero(doc->numModuliArc));
        riga("canali Volan:", file.flagRadio ? "presenti nel file" : "assenti dal file");
        riga("terminali Orizzonte:", file.flagOrizzonte ? "presenti nel file" : "assenti dal file");
    } else {
        riga("Telmod:", doc->presenzaTelmod ? "presente" : "assente");
    }
    riga("codice protezione:", codiceFileRichiesto(*doc) ? "impostato" : "nessuno");
    return kOk;
}

TALVEN_CLI_COMMAND({"info", "info FILE.kv [--file-code N]", info});

}  // namespace
}  // namespace talven::cli

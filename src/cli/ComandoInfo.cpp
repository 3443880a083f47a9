// talven-cli info: what a document file holds, in short. The protection code itself is never
// shown, only whether one is set; of a protected document, without its code, only the model and
// the file version.

#include <cstdio>
#include <memory>
#include <vector>

#include "cli/CampiCli.h"
#include "cli/Command.h"
#include "model/CodiceFile.h"
#include "model/DocumentoTalven.h"
#include "model/FileKv.h"

namespace talven::cli {
namespace comando_info {

// Prints a short summary of a document, as aligned caption and value lines or as one JSON object.
// info opens the file with apriDocumentoCli, which also fills the InfoFileKv read for the file
// version and the Volan and Orizzonte flags. It then collects Riga entries that carry both the
// terminal text and the JSON value, so both outputs come from one list in the same order. The
// installation details are added only when codiceApre accepts the given file codes. The model,
// file version and protection lines are added for every document that opens. nomeModello and
// nomeComunicatore turn the panel type and the communicator code into the names shown.
const char* nomeModello(const DocumentoTalven& doc) {
    if (doc.eVestra()) return "VESTRA";
    return doc.eKorvalLite() ? "KORVAL lite" : "KORVAL";
}

// For a VESTRA document presenzaComunicatore is read only as present or absent. For other models
// it is a type code, and a code outside the three named constants is shown as an unknown type
// rather than refused.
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

struct Opzioni {
    std::string percorso;
    CodiciFile codici;
    bool json = false;
};

// An empty path is a usage error and a document that does not open gives kFallito. Once it is
// open, the result is kOk whether or not the codes unlocked it.
int info(const Opzioni& o) {
    const std::string& percorso = o.percorso;
    const CodiciFile& codici = o.codici;
    if (percorso.empty()) return erroreUso("info");
    auto doc = std::make_unique<DocumentoTalven>();
    InfoFileKv file;
    if (!apriDocumentoCli(percorso, *doc, &file)) return kFallito;

    // Each line once: its caption for the terminal, its key and JSON value for --json.
    struct Riga {
        const char* voce;
        const char* chiave;
        std::string testo, json;
    };
    std::vector<Riga> righe;
    // Both columns hold the same digits, e.g. 3 terminals gives text "3" and the bare JSON number
    // 3.
    auto numero = [&](const char* voce, const char* chiave, unsigned n) {
        righe.push_back({voce, chiave, std::to_string(n), std::to_string(n)});
    };
    // The terminal shows one of the two given captions, while the JSON value is a bare true or
    // false.
    auto sino = [&](const char* voce, const char* chiave, bool si, const char* testoSi,
                    const char* testoNo) {
        righe.push_back({voce, chiave, si ? testoSi : testoNo, si ? "true" : "false"});
    };
    // Only the JSON column quotes the model name through stringaJson; the terminal shows it as is.
    righe.push_back({"modello:", "model", nomeModello(*doc), stringaJson(nomeModello(*doc))});
    numero("versione file:", "file_version", file.versioneFile);
    // The installation a protected document describes is shown only with its code: without it,
    // what kind of file it is and that it is protected.
    const bool aperto = codiceApre(*doc, codici);
    if (aperto) {
        numero("espansioni input:", "input_expansions", doc->numEspansioniInput);
        numero("espansioni output:", "output_expansions", doc->numEspansioniOutput);
        numero("terminali:", "terminals", doc->numTerminali);
        // A communicator code n prints as "n (name)" on the terminal and as a JSON object holding
        // both the code and the name.
        righe.push_back(
            {"comunicatore:", "communicator",
             std::to_string(doc->presenzaComunicatore) + " (" + nomeComunicatore(*doc) + ")",
             "{\"code\": " + std::to_string(doc->presenzaComunicatore) +
                 ", \"name\": " + stringaJson(nomeComunicatore(*doc)) + "}"});
        // Sirens, Arc modules and the two file flags are listed for a KORVAL document; any other
        // document gets the Telmod line instead.
        if (doc->eKorval()) {
            numero("sirene:", "sirens", doc->numSirene);
            numero("moduli Arc:", "arc_modules", doc->numModuliArc);
            sino("canali Volan:", "volan_in_file", file.flagRadio, "presenti nel file",
                 "assenti dal file");
            sino("terminali Orizzonte:", "orizzonte_in_file", file.flagOrizzonte,
                 "presenti nel file", "assenti dal file");
        } else {
            sino("Telmod:", "telmod", doc->presenzaTelmod, "presente", "assente");
        }
    }
    const bool protetto = codiceFileRichiesto(*doc);
    // The terminal text picks one of three cases: not opened by the codes, opened and protected,
    // or opened and unprotected. The JSON value depends only on codiceFileRichiesto.
    righe.push_back({"codice protezione:", "protected",
                     !aperto    ? "impostato (il resto con --file-code)"
                     : protetto ? "impostato"
                                : "nessuno",
                     protetto ? "true" : "false"});
    if (o.json) {
        // t.size() > 1 means a pair already follows the opening brace, so only the first pair is
        // written without a leading comma.
        std::string t = "{";
        for (const Riga& r : righe)
            t += (t.size() > 1 ? ", " : "") + stringaJson(r.chiave) + ": " + r.json;
        std::printf("%s}\n", t.c_str());
        return kOk;
    }
    // Captions are left-aligned in a 22-character column.
    for (const Riga& r : righe) std::printf("%-22s %s\n", r.voce, r.testo.c_str());
    return kOk;
}

Esecuzione prepara(CLI::App& app) {
    auto o = std::make_shared<Opzioni>();
    app.add_option("FILE.kv", o->percorso, "the document");
    opzioneCodiceFile(app, o->codici);
    app.add_flag("--json", o->json, "the same as one JSON object");
    return [o] { return info(*o); };
}

TALVEN_CLI_COMMAND({"info", "info FILE.kv [--file-code N] [--json]",
                    "what a document file holds, in short", prepara});

}  // namespace comando_info
}  // namespace talven::cli

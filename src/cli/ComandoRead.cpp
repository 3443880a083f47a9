// talven-cli read: reads the programming of a panel into a new document or into an existing one.

#include <cstdio>
#include <filesystem>
#include <memory>

#include "cli/CampiCli.h"
#include "cli/CanaleTrasferimento.h"
#include "cli/Command.h"
#include "cli/OpzioniCollegamento.h"
#include "cli/SezioniCli.h"
#include "model/FileKv.h"
#include "registro/Registrazione.h"
#include "transfer/Orchestrazione.h"

namespace talven::cli {
namespace {

constexpr const char* kNome = "read";

int leggi(const std::vector<std::string>& argomenti) {
    OpzioniCollegamento o;
    std::vector<std::string> resto;
    bool modelloDato = false;
    for (const auto& a : argomenti) {
        if (a == "--help") {
            std::printf(
                "usage: talven-cli read %s [--sections LIST] (-o FILE.kv | --into "
                "FILE.kv) [--file-code N] [--progress]\n%s\nExit status 1 also when the panel "
                "refused "
                "some sections (the document is saved all the same).\n",
                kUsoCollegamento, kSintassiSezioni);
            return kOk;
        }
        modelloDato = modelloDato || a == "--model";
    }
    if (auto errore = leggiOpzioniCollegamento(argomenti, o, resto); !errore.empty())
        return erroreUso(kNome, errore);
    if (!applicaSito(o)) return kFallito;
    std::string nuovo, esistente, sezioni, errore;
    bool progresso = false;
    CodiciFile codici;
    for (size_t i = 0; i < resto.size(); ++i) {
        if (opzioneCodiceFile(resto, i, codici, errore)) {
            if (!errore.empty()) return erroreUso(kNome, errore);
            continue;
        }
        const std::string& a = resto[i];
        if ((a == "-o" || a == "--into" || a == "--sections") && i + 1 >= resto.size())
            return erroreUso(kNome, a + " needs a value");
        if (a == "-o")
            nuovo = resto[++i];
        else if (a == "--into")
            esistente = resto[++i];
        else if (a == "--sections")
            sezioni = resto[++i];
        else if (a == "--progress")
            progresso = true;
        else
            return erroreUso(kNome, "unknown argument " + a);
    }
    if (o.codice.empty()) return erroreUso(kNome, "missing --code");
    if (nuovo.empty() == esistente.empty())
        return erroreUso(kNome, "give either -o FILE.kv or --into FILE.kv");
    std::string erroreSezioni;
    const auto scelta = sceltaSezioni(sezioni, erroreSezioni);
    if (!scelta) return erroreUso(kNome, erroreSezioni);

    CanaleTrasferimento canale(progresso);
    auto doc = std::make_unique<DocumentoTalven>();
    doc->ripristina();
    // A document read into is read, filled and saved back while no other program changes it.
    DocumentLock blocco;
    if (!esistente.empty()) {
        if (!bloccaDocumento(esistente, blocco)) return kFallito;
        if (!apriDocumento(esistente, *doc, canale) || !codiceFileDato(*doc, esistente, codici))
            return kFallito;
        if (modelloDato &&
            (doc->tipoCentrale == kCentraleVestra) != (o.tipoCentrale == kTipoVestra))
            return erroreUso(kNome, "--model does not match the document's panel");
    } else {
        if (!sostituibile(nuovo, codici)) return kFallito;
        doc->tipoCentrale = o.tipoCentrale == kTipoVestra ? kCentraleVestra : kCentraleKorval;
        doc->versioneLite = o.lite ? 1 : 0;
    }

    CronometroOperazione cronometro(TipoOperazione::Lettura);
    CanaleAnnotato annotato(canale);
    preparaCollegamento(o, annotato);
    EsitoProcedura e =
        leggiDallaCentrale(*doc, *scelta, o.codice, annotato, o.impostazioni, o.sessione);
    chiudiCollegamento(o);
    // A run that stopped part-way, or that the person interrupted, leaves the file as it was.
    const std::string file = nuovo.empty() ? esistente : nuovo;
    const bool interrotto = annotato.annullato();
    const bool salvato = e.completata && !interrotto && salvaDocumento(file, *doc, annotato);
    registraOperazione(
        cronometro.fine(salvato      ? esitoProcedura(true, e.nonConsentite + e.nonInVersione, false)
                        : interrotto ? EsitoOperazione::Annullata
                                     : EsitoOperazione::Fallita,
                        annotato.ultimoMessaggio(), testoScelta(*scelta),
                        salvato ? std::vector<std::string>{std::filesystem::absolute(file)}
                                : std::vector<std::string>{}));
    if (!salvato) return kFallito;
    registraDocumentoSito(o, file);
    return statoUscita(e);
}

TALVEN_CLI_COMMAND({kNome,
                    std::string("read ") + kUsoCollegamento +
                        " [--sections LIST] (-o FILE.kv | --into FILE.kv) [--file-code N] "
                        "[--progress]",
                    leggi});

}  // namespace
}  // namespace talven::cli

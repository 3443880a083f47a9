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
namespace comando_read {

// Reads the chosen sections from a panel into a document and saves it, either as a new file (-o)
// or into an existing one (--into). leggi validates the link and section options and then prepares
// the document. A new one is reset and typed from the link's model; an existing one is locked and
// opened with its code. It runs leggiDallaCentrale over an annotated channel, closes the link and
// saves only a completed, uninterrupted run. Every run that passes the checks is logged with
// registraOperazione as saved, cancelled or failed.
constexpr const char* kNome = "read";

struct Opzioni {
    OpzioniCollegamento link;
    std::string nuovo, esistente, sezioni;
    bool progresso = false;
    CodiciFile codici;
};

int leggi(Opzioni& opzioni) {
    OpzioniCollegamento& o = opzioni.link;
    const std::string &nuovo = opzioni.nuovo, &esistente = opzioni.esistente;
    const CodiciFile& codici = opzioni.codici;
    const bool modelloDato = o.modelloDato;
    if (auto errore = completaCollegamento(o); !errore.empty()) return erroreUso(kNome, errore);
    if (!applicaSito(o)) return kFallito;
    if (o.codice.empty()) return erroreUso(kNome, "missing --code");
    // Exactly one of -o and --into must be given: both empty or both set is a usage error.
    if (nuovo.empty() == esistente.empty())
        return erroreUso(kNome, "give either -o FILE.kv or --into FILE.kv");
    std::string erroreSezioni;
    const auto scelta = sceltaSezioni(opzioni.sezioni, erroreSezioni);
    if (!scelta) return erroreUso(kNome, erroreSezioni);

    CanaleTrasferimento canale(opzioni.progresso);
    auto doc = std::make_unique<DocumentoTalven>();
    // The reset gives a new document its defaults; with --into, apriDocumentoCli then fills it
    // from the file.
    doc->ripristina();
    // A document read into is read, filled and saved back while no other program changes it.
    DocumentLock blocco;
    if (!esistente.empty()) {
        if (!bloccaDocumento(esistente, blocco)) return kFallito;
        if (!apriDocumentoCli(esistente, *doc) || !codiceFileDato(*doc, esistente, codici))
            return kFallito;
        // Only the VESTRA versus non-VESTRA split is compared, so a KORVAL lite link against a
        // KORVAL document passes this check.
        if (modelloDato &&
            (doc->tipoCentrale == kCentraleVestra) != (o.tipoCentrale == kTipoVestra))
            return erroreUso(kNome, "--model does not match the document's panel");
    } else {
        // A new file may replace a protected document only when the given codes allow it.
        if (!sostituibile(nuovo, codici)) return kFallito;
        doc->tipoCentrale = o.tipoCentrale == kTipoVestra ? kCentraleVestra : kCentraleKorval;
        doc->versioneLite = o.lite ? 1 : 0;
    }

    CronometroOperazione cronometro(TipoOperazione::Lettura);
    // The wrapper tracks cancellation and the last message, which decide below whether to save and
    // what to log.
    CanaleAnnotato annotato(canale);
    preparaCollegamento(o, annotato);
    EsitoProcedura e =
        leggiDallaCentrale(*doc, *scelta, o.codice, annotato, o.impostazioni, o.sessione);
    chiudiCollegamento(o);
    // A run that stopped part-way, or that the person interrupted, leaves the file as it was.
    const std::string file = nuovo.empty() ? esistente : nuovo;
    const bool interrotto = annotato.annullato();
    // Short-circuit order: salvaDocumento runs only after a completed run that was not cancelled.
    const bool salvato = e.completata && !interrotto && salvaDocumento(file, *doc, annotato);
    // A saved run is logged with the count of sections the panel refused or that its version
    // lacks, plus the file's absolute path. A run that was not saved logs no file.
    registraOperazione(
        cronometro.fine(salvato ? esitoProcedura(true, e.nonConsentite + e.nonInVersione, false)
                        : interrotto ? EsitoOperazione::Annullata
                                     : EsitoOperazione::Fallita,
                        annotato.ultimoMessaggio(), testoScelta(*scelta),
                        salvato ? std::vector<std::string>{std::filesystem::absolute(file)}
                                : std::vector<std::string>{}));
    if (!salvato) return kFallito;
    registraDocumentoSito(o, file);
    // A saved document can still give exit status 1 when the panel refused some sections, as the
    // footer states.
    return statoUscita(e);
}

Esecuzione prepara(CLI::App& app) {
    auto o = std::make_shared<Opzioni>();
    opzioniCollegamento(app, o->link);
    opzioneSezioni(app, o->sezioni);
    app.add_option("-o", o->nuovo, "a new document for what is read")->type_name("FILE.kv");
    app.add_option("--into", o->esistente, "read the sections into this document")
        ->type_name("FILE.kv");
    opzioneCodiceFile(app, o->codici);
    app.add_flag("--progress", o->progresso, "show how far the transfer has got");
    app.footer(std::string(kSintassiSezioni) +
               "\nExit status 1 also when the panel refused some sections (the document is "
               "saved all the same).");
    return [o] { return leggi(*o); };
}

TALVEN_CLI_COMMAND({kNome,
                    std::string("read ") + kUsoCollegamento +
                        " [--sections LIST] (-o FILE.kv | --into FILE.kv) [--file-code N] "
                        "[--progress]",
                    "reads the programming of a panel into a document", prepara});

}  // namespace comando_read
}  // namespace talven::cli

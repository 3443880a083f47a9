// talven-cli write: sends the programming of a document to a panel. First it reads back what
// the write will overwrite and keeps it beside the document (NAME.centrale-AAAAMMGG-HHMMSS.kv,
// the ten newest), or in --backup DIR; with --preview it prints what the write would change and
// writes only after a "yes" on the terminal (or with --yes).

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "cli/AnteprimaCli.h"
#include "cli/CanaleTrasferimento.h"
#include "cli/Command.h"
#include "cli/OpzioniCollegamento.h"
#include "cli/SezioniCli.h"
#include "editors/ConfrontoDocumenti.h"
#include "model/FileKv.h"
#include "transfer/AnteprimaInvio.h"

namespace talven::cli {
namespace {

constexpr const char* kNome = "write";
constexpr const char* kOpzioni =
    " [--sections LIST] [--preview [--yes]] [--backup DIR | --no-backup] [--progress]";

// "yes" typed on the terminal (or piped in); anything else, or nothing, is no.
bool confermaDalTerminale(bool nessunaDifferenza) {
    std::fprintf(stderr, "%s (yes/no) ",
                 nessunaDifferenza ? "Nothing would change. Write the document to the panel "
                                     "anyway?"
                                   : "Write these changes to the panel?");
    std::fflush(stderr);
    std::string risposta;
    if (!std::getline(std::cin, risposta)) return false;
    while (!risposta.empty() && (risposta.back() == '\r' || risposta.back() == ' '))
        risposta.pop_back();
    return risposta == "yes" || risposta == "YES" || risposta == "Yes";
}

int scrivi(const std::vector<std::string>& argomenti) {
    for (const auto& a : argomenti)
        if (a == "--help") {
            std::printf(
                "usage: talven-cli write FILE.kv %s%s\n%s\n"
                "The panel model is the document's. Before writing, what the panel has in the "
                "chosen sections is read and kept as FILE.centrale-AAAAMMGG-HHMMSS.kv beside the "
                "document (the ten newest are kept), or in --backup DIR; --no-backup writes "
                "at once.\n"
                "--preview prints what the write would change (panel -> document) and writes "
                "only after \"yes\" on the terminal; --yes answers it.\n"
                "Exit status 1 also when the panel refused some sections, and when the write "
                "was not confirmed.\n",
                kUsoCollegamento, kOpzioni, kSintassiSezioni);
            return kOk;
        }
    if (argomenti.empty() || argomenti[0].rfind("--", 0) == 0)
        return erroreUso(kNome, "missing FILE.kv");
    OpzioniCollegamento o;
    std::vector<std::string> resto;
    std::vector<std::string> opzioni(argomenti.begin() + 1, argomenti.end());
    if (auto errore = leggiOpzioniCollegamento(opzioni, o, resto); !errore.empty())
        return erroreUso(kNome, errore);
    std::string sezioni, cartellaBackup;
    bool progresso = false, anteprima = false, si = false, senzaBackup = false;
    for (size_t i = 0; i < resto.size(); ++i) {
        if (resto[i] == "--sections" && i + 1 < resto.size())
            sezioni = resto[++i];
        else if (resto[i] == "--backup" && i + 1 < resto.size())
            cartellaBackup = resto[++i];
        else if (resto[i] == "--no-backup")
            senzaBackup = true;
        else if (resto[i] == "--preview")
            anteprima = true;
        else if (resto[i] == "--yes")
            si = true;
        else if (resto[i] == "--progress")
            progresso = true;
        else
            return erroreUso(kNome, "unknown argument " + resto[i]);
    }
    if (o.codice.empty()) return erroreUso(kNome, "missing --code");
    if (senzaBackup && !cartellaBackup.empty())
        return erroreUso(kNome, "--backup and --no-backup exclude each other");
    if (si && !anteprima) return erroreUso(kNome, "--yes answers --preview");
    std::string erroreSezioni;
    const auto scelta = sceltaSezioni(sezioni, erroreSezioni);
    if (!scelta) return erroreUso(kNome, erroreSezioni);

    CanaleTrasferimento canale(progresso);
    auto doc = std::make_unique<DocumentoTalven>();
    doc->ripristina();
    if (!apriDocumento(argomenti[0], *doc, canale)) return kFallito;

    OpzioniInvio invio;
    invio.anteprima = anteprima;
    invio.backup = !senzaBackup;
    invio.destinazione = destinazioneBackup(argomenti[0]);
    if (!cartellaBackup.empty()) invio.destinazione.cartella = cartellaBackup;
    invio.decidi = [&](const AnteprimaInvio& a) {
        stampaAnteprima(a, false);
        const bool nessuna = editors::numeroDifferenze(a.differenze) == 0;
        if (nessuna) std::printf("No difference between the panel and the document.\n");
        std::fflush(stdout);
        if (si || confermaDalTerminale(nessuna)) return DecisioneAnteprima::Invia;
        return DecisioneAnteprima::Annulla;
    };
    preparaCollegamento(o, canale);
    const EsitoInvio e =
        inviaConAnteprima(*doc, *scelta, o.codice, canale, o.impostazioni, o.sessione, invio);
    chiudiCollegamento(o);
    if (!e.backup.empty())
        std::fprintf(stderr, "talven-cli: what the panel had is kept in %s\n", e.backup.c_str());
    if (e.annullata) {
        std::fprintf(stderr, "talven-cli: nothing written\n");
        return kFallito;
    }
    if (!e.procedura.completata) return kFallito;
    return statoUscita(e.procedura);
}

TALVEN_CLI_COMMAND({kNome, std::string("write FILE.kv ") + kUsoCollegamento + kOpzioni, scrivi});

}  // namespace
}  // namespace talven::cli

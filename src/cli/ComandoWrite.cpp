// talven-cli write: sends the programming of a document to a panel. First it reads back what
// the write will overwrite and keeps it beside the document (NAME.centrale-AAAAMMGG-HHMMSS.kv,
// the ten newest), or in --backup DIR; with --preview it prints what the write would change and
// writes only after a "yes" on the terminal (or with --yes).

#include <cstdio>
#include <iostream>
#include <string>

#include "cli/AnteprimaCli.h"
#include "cli/Command.h"
#include "cli/SezioniCli.h"
#include "editors/ConfrontoDocumenti.h"

namespace talven::cli {
namespace comando_write {

constexpr const char* kNome = "write";
// These options are appended to the usage line in `TALVEN_CLI_COMMAND`, after FILE.kv and the link
// usage.
constexpr const char* kOpzioni =
    " [--sections LIST] [--file-code N] [--preview [--yes]] [--backup DIR | --no-backup] "
    "[--progress]";

// "yes" typed on the terminal (or piped in); anything else, or nothing, is no.
bool confermaDalTerminale(bool nessunaDifferenza) {
    // The question goes to standard error, so the preview printed on standard output stays
    // separate from it.
    std::fprintf(stderr, "%s (yes/no) ",
                 nessunaDifferenza ? "Nothing would change. Write the document to the panel "
                                     "anyway?"
                                   : "Write these changes to the panel?");
    std::fflush(stderr);
    std::string risposta;
    // End of input, as with a closed pipe or an empty stdin, counts as no.
    if (!std::getline(std::cin, risposta)) return false;
    // Trailing carriage returns and spaces are dropped, so "yes\r" from a CRLF file is accepted.
    // Leading spaces are not dropped, so " yes" is a no.
    while (!risposta.empty() && (risposta.back() == '\r' || risposta.back() == ' '))
        risposta.pop_back();
    return risposta == "yes" || risposta == "YES" || risposta == "Yes";
}

struct Opzioni {
    RichiestaInvio r;
    std::string cartellaBackup;
    bool anteprima = false, si = false, senzaBackup = false;
};

int scrivi(Opzioni& o) {
    RichiestaInvio& r = o.r;
    const std::string& cartellaBackup = o.cartellaBackup;
    const bool anteprima = o.anteprima, si = o.si, senzaBackup = o.senzaBackup;
    // When the request cannot be completed, `completaRichiestaInvio` returns an exit status and
    // nothing is sent.
    if (auto uso = completaRichiestaInvio(kNome, r, kFallito)) return *uso;
    if (senzaBackup && !cartellaBackup.empty())
        return erroreUso(kNome, "--backup and --no-backup exclude each other");
    // --yes without --preview has no question to answer, so it is a usage error.
    if (si && !anteprima) return erroreUso(kNome, "--yes answers --preview");

    CanaleTrasferimento canale(r.progresso);
    OpzioniInvio invio;
    invio.anteprima = anteprima;
    invio.backup = !senzaBackup;
    // The backup lands beside the document by default; --backup replaces only its folder, not the
    // rest of the destination.
    invio.destinazione = destinazioneBackup(r.file);
    if (!cartellaBackup.empty()) invio.destinazione.cartella = cartellaBackup;
    // Given the preview, --yes sends without asking and otherwise only a typed "yes" sends. When
    // `numeroDifferenze` counts zero, a "No difference" line is printed and the question asks
    // whether to write anyway.
    invio.decidi = [&](const AnteprimaInvio& a) {
        stampaAnteprima(a, false);
        const bool nessuna = editors::numeroDifferenze(a.differenze) == 0;
        if (nessuna) std::printf("No difference between the panel and the document.\n");
        std::fflush(stdout);
        if (si || confermaDalTerminale(nessuna)) return DecisioneAnteprima::Invia;
        return DecisioneAnteprima::Annulla;
    };
    const auto e = eseguiRichiestaInvio(r, invio, canale, TipoOperazione::Scrittura);
    if (!e) return kFallito;
    // The backup path is reported before the cancel check, so a declined write still says where
    // the panel's read-back copy is kept.
    if (!e->backup.empty())
        std::fprintf(stderr, "talven-cli: what the panel had is kept in %s\n", e->backup.c_str());
    // A declined write exits with status 1, as the footer says.
    if (e->annullata) {
        std::fprintf(stderr, "talven-cli: nothing written\n");
        return kFallito;
    }
    // An unfinished procedure exits 1; a finished one takes its status from `statoUscita`, which
    // the footer says is also 1 when the panel refused some sections.
    if (!e->procedura.completata) return kFallito;
    return statoUscita(e->procedura);
}

Esecuzione prepara(CLI::App& app) {
    auto o = std::make_shared<Opzioni>();
    opzioniRichiestaInvio(app, o->r);
    app.add_flag("--preview", o->anteprima,
                 "print what the write would change and write only after \"yes\"");
    app.add_flag("--yes", o->si, "answer the question of --preview");
    app.add_option("--backup", o->cartellaBackup,
                   "keep what the panel had in DIR, not beside the document")
        ->type_name("DIR");
    app.add_flag("--no-backup", o->senzaBackup, "write at once, without reading back first");
    app.footer(std::string(kSintassiSezioni) +
               "\nThe panel model is the document's. Before writing, what the panel has in the "
               "chosen sections is read and kept as FILE.centrale-AAAAMMGG-HHMMSS.kv beside the "
               "document (the ten newest are kept), or in --backup DIR; --no-backup writes at "
               "once.\n--preview prints what the write would change (panel -> document) and "
               "writes only after \"yes\" on the terminal; --yes answers it.\nExit status 1 "
               "also when the panel refused some sections, and when the write was not "
               "confirmed.");
    return [o] { return scrivi(*o); };
}

TALVEN_CLI_COMMAND({kNome, std::string("write FILE.kv ") + kUsoCollegamento + kOpzioni,
                    "sends the programming of a document to a panel", prepara});

}  // namespace comando_write
}  // namespace talven::cli

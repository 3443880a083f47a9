/*
 * The steps shared by the compare and write commands: declaring their options, checking them,
 * opening the document, running the write with its preview, recording the outcome, and printing
 * the preview. `completaRichiestaInvio` must run before `eseguiRichiestaInvio`, because it fills
 * `r.scelta`.
 */
#include "cli/AnteprimaCli.h"

#include <cstdio>
#include <memory>

#include "cli/CampiCli.h"
#include "cli/Command.h"
#include "cli/SezioniCli.h"
#include "cli/StampaConfronto.h"
#include "model/FileKv.h"
#include "registro/Registrazione.h"

namespace talven::cli {

void opzioniRichiestaInvio(CLI::App& app, RichiestaInvio& r) {
    app.add_option("FILE.kv", r.file, "the configuration document")->required();
    opzioniCollegamento(app, r.link);
    opzioneSezioni(app, r.sezioni);
    opzioneCodiceFile(app, r.codici);
    app.add_flag("--progress", r.progresso, "show how far the transfer has got");
}

std::optional<int> completaRichiestaInvio(const char* nome, RichiestaInvio& r, int fallito) {
    // Checked in order: the link options, the site register, the code, the section list; the first
    // failure decides the exit status.
    if (auto errore = completaCollegamento(r.link); !errore.empty()) return erroreUso(nome, errore);
    // A site register that cannot be applied gives `fallito`, not a usage error.
    if (!applicaSito(r.link)) return fallito;
    if (r.link.codice.empty()) return erroreUso(nome, "missing --code");
    std::string erroreSezioni;
    const auto scelta = sceltaSezioni(r.sezioni, erroreSezioni);
    if (!scelta) return erroreUso(nome, erroreSezioni);
    r.scelta = *scelta;
    return std::nullopt;
}

std::optional<EsitoInvio> eseguiRichiestaInvio(RichiestaInvio& r, const OpzioniInvio& invio,
                                               CanaleTrasferimento& canale, TipoOperazione tipo) {
    auto doc = std::make_unique<DocumentoTalven>();
    doc->ripristina();
    // A protected document goes to a panel, or is compared with one, only with its code.
    if (!apriDocumentoCli(r.file, *doc) || !codiceFileDato(*doc, r.file, r.codici))
        return std::nullopt;
    // The timer starts only after the document opened, so a document that fails to open records no
    // operation.
    CronometroOperazione cronometro(tipo);
    // The annotated wrapper keeps the channel's last message for the history record.
    CanaleAnnotato annotato(canale);
    preparaCollegamento(r.link, annotato);
    EsitoInvio e = inviaConAnteprima(*doc, r.scelta, r.link.codice, annotato, r.link.impostazioni,
                                     r.link.sessione, invio);
    // The link is closed before the outcome is worked out and recorded.
    chiudiCollegamento(r.link);
    const EsitoProcedura& p = e.procedura;
    // A comparison is done once the panel's values were shown; a write the installer declined
    // after the preview is cancelled.
    const EsitoOperazione esito =
        tipo == TipoOperazione::Confronto
            ? (e.anteprimaMostrata ? EsitoOperazione::Riuscita : EsitoOperazione::Fallita)
        : e.annullata ? EsitoOperazione::Annullata
                      : esitoProcedura(p.completata, p.nonConsentite + p.nonInVersione, false);
    registraOperazione(cronometro.fine(
        esito, annotato.ultimoMessaggio(), testoScelta(r.scelta),
        e.backup.empty() ? std::vector<std::string>{} : std::vector<std::string>{e.backup}));
    return e;
}

void stampaAnteprima(const AnteprimaInvio& a, bool json) {
    // The panel's value is the old side and the document's the new one.
    stampaConfronto(a.differenze, json, "panel", "document", a.letto.get());
    for (const Passo& p : a.nonLetti)
        std::fprintf(stderr,
                     "talven-cli: not compared, the panel did not let it be read (the code, its "
                     "version or a board not fitted): %s\n",
                     descriviPasso(p, a.tipoCentrale == kCentraleVestra).c_str());
    // Flushes the comparison so it is out before the program goes on.
    std::fflush(stdout);
}

}  // namespace talven::cli

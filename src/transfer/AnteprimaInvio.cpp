#include "transfer/AnteprimaInvio.h"

#include <algorithm>

#include "editors/ConfrontoDocumenti.h"
#include "editors/Sezioni.h"
#include "transfer/StatoTrasferimento.h"
#include "transfer/TestiAnteprima.h"

namespace talven {

namespace {

std::string sostituisci(std::string testo, const std::string& valore) {
    const size_t p = testo.find("%1");
    if (p != std::string::npos) testo.replace(p, 2, valore);
    return testo;
}

// The section choice's caption of a step, without its range.
const char* sceltaDi(const Passo& p, bool vestra) {
    using S = SezioneVestra;
    switch (p.tipo) {
        case Passo::Tipo::Korval:
            return "Programmazione centrale";
        case Passo::Tipo::Volan:
            return "Canali Volan";
        case Passo::Tipo::Sezione:
            switch (p.sezione) {
                case S::Linee:
                    return "Linee di allarme";
                case S::Codici:
                    return "Codici";
                case S::EventiTimer:
                case S::VarieTimer:
                case S::OpzioniEventiTimer:
                    return "Eventi timer";
                case S::VariazioniTimer:
                case S::OpzioniVariazioniTimer:
                    return "Variazioni timer";
                case S::EventiTimerUscite:
                    return "Eventi timer uscite";
                case S::VariazioniTimerUscite:
                    return "Variazioni timer uscite";
                default:
                    return "Programmazioni generali";
            }
        case Passo::Tipo::Periferica:
            switch (p.periferica) {
                case Periferica::EspansioniInput:
                    return vestra ? "Ibra" : "Ibo";
                case Periferica::EspansioniOutput:
                    return vestra ? "Utra" : "Uto";
                case Periferica::Terminali:
                    return "Terminali";
                case Periferica::Telmod:
                    return "Scheda Telmod";
                case Periferica::Comunicatore:
                    return "Comunicatore";
                case Periferica::Sirene:
                    return "Sirene";
                case Periferica::Arc:
                    return "Arc";
            }
    }
    return "";
}

bool conIntervallo(const Passo& p) {
    if (p.tipo == Passo::Tipo::Periferica)
        return p.periferica != Periferica::Telmod && p.periferica != Periferica::Comunicatore;
    return p.tipo == Passo::Tipo::Sezione && sezioneVestra(p.sezione).intervallo;
}

// The read, the comparison, the installer's look at the preview and the backup leave the line
// silent longer than a panel on a serial line or behind a modem keeps a conversation open (a
// network conversation stays until it is ended): there the write logs in again on the same
// link, after ending the modem's conversation so that nothing is left half open.
bool riprendiConversazione(Sessione& s, const std::string& codiceUtente) {
    if (s.rete()) return true;
    if (s.modem() && !s.fineModem()) return false;
    // A serial panel is idle again, and sends its model byte, only after its own silence: the
    // wait for that byte is given a few turns before the login waits for it once more.
    if (s.seriale())
        for (int giro = 0; giro < 4 && !s.identifyPanel(); ++giro)
            if (s.canale().annullato() || !s.aperta()) return false;
    return s.login(codiceUtente) == EsitoLogin::Accettato;
}

}  // namespace

std::string descriviPasso(const Passo& p, bool vestra) {
    std::string r = sceltaDi(p, vestra);
    if (conIntervallo(p)) {
        r += ' ';
        r += std::to_string(p.da);
        r += '-';
        r += std::to_string(p.a);
    }
    return r;
}

std::string descriviPassi(const std::vector<Passo>& fatti, const std::vector<Passo>& piano,
                          bool vestra) {
    // Each choice once, where it first comes in the plan; the range of its ranged step.
    std::vector<std::pair<std::string, bool>> scelte;  // text, whole
    std::vector<const char*> viste;
    for (const Passo& p : piano) {
        const char* scelta = sceltaDi(p, vestra);
        auto it = std::find(viste.begin(), viste.end(), scelta);
        const bool fatto = std::find(fatti.begin(), fatti.end(), p) != fatti.end();
        if (it == viste.end()) {
            viste.push_back(scelta);
            scelte.push_back({scelta, true});
            it = viste.end() - 1;
        }
        auto& [testo, intera] = scelte[size_t(it - viste.begin())];
        if (conIntervallo(p)) testo = descriviPasso(p, vestra);
        // A choice the run did not reach at all is left out below.
        if (!fatto) intera = false;
    }
    std::string r;
    for (size_t i = 0; i < scelte.size(); ++i) {
        const bool qualcosa = std::any_of(fatti.begin(), fatti.end(), [&](const Passo& p) {
            return sceltaDi(p, vestra) == viste[i];
        });
        if (!qualcosa) continue;
        r += (r.empty() ? "" : ", ") + scelte[i].first +
             (scelte[i].second ? "" : std::string(" ") + msg::kInParte);
    }
    return r;
}

std::string testoInvioInterrotto(const EsitoInvio& e, const std::vector<Passo>& piano,
                                 bool vestra) {
    std::string t;
    if (e.procedura.interrotto)
        t = sostituisci(msg::kInvioInterrotto, descriviPasso(*e.procedura.interrotto, vestra)) +
            "\n";
    const std::string inviate = descriviPassi(e.procedura.eseguiti, piano, vestra);
    t += inviate.empty() ? msg::kNessunaInviata : sostituisci(msg::kGiaInviate, inviate);
    t += "\n";
    t += e.backup.empty() ? msg::kSenzaBackup : sostituisci(msg::kBackupIn, e.backup);
    return t;
}

EsitoInvio inviaConAnteprima(const DocumentoTalven& doc, const SceltaProgrammazioni& scelta,
                             const std::string& codiceUtente, UserChannel& canale,
                             Impostazioni& imp, const OpzioniSessione& opzioni,
                             const OpzioniInvio& invio) {
    EsitoInvio esito;
    std::vector<Passo> pianoEseguito;
    auto prima = [&](Sessione& s, const std::vector<Passo>& piano) {
        pianoEseguito = piano;
        if (!invio.anteprima && !invio.backup) {
            esito.scritturaIniziata = true;
            return DopoPreparazione::Scrivi;
        }
        AnteprimaInvio a;
        a.tipoCentrale = doc.tipoCentrale;
        a.letto = std::make_unique<DocumentoTalven>(doc);
        // The write's own steps, read: exactly what the write is about to overwrite.
        for (const Passo& p : piano) {
            if (canale.annullato()) return DopoPreparazione::Interrotta;
            int stato = kStatoFatale;
            if (eseguiPassoLettura(s, *a.letto, p, stato)) continue;
            if (stato == kStatoNonConsentito || stato == kStatoNonInVersione)
                a.nonLetti.push_back(p);
            else if (stato == kStatoFatale) {
                canale.messaggio(kTitoloImpossibileProseguire, msg::kConfrontoNonLetto,
                                 Icona::Errore);
                return DopoPreparazione::Interrotta;
            }
        }
        if (invio.anteprima) {
            auto documento = std::make_unique<DocumentoTalven>(doc);
            // The programming only: the document's members (counts, notes, file code) are not
            // on the panel, and those the read sets follow fields the comparison lists.
            a.differenze = editors::confronta(*a.letto, *documento, editors::sezioni());
            esito.differenze = editors::numeroDifferenze(a.differenze);
            esito.anteprimaMostrata = true;
            if (invio.decidi && invio.decidi(a) == DecisioneAnteprima::Annulla) {
                esito.annullata = true;
                return DopoPreparazione::Rinuncia;
            }
            if (canale.annullato()) return DopoPreparazione::Interrotta;
        }
        if (invio.backup) {
            std::string errore;
            if (auto percorso = salvaBackup(*a.letto, invio.destinazione, orologio()(), errore))
                esito.backup = *percorso;
            else if (!canale.domanda(kTitoloRichiestaConferma,
                                     sostituisci(msg::kBackupNonSalvato, errore)))
                return DopoPreparazione::Rinuncia;
        }
        if (!riprendiConversazione(s, codiceUtente)) {
            canale.messaggio(kTitoloImpossibileProseguire, msg::kRicollegamentoFallito,
                             Icona::Errore);
            return DopoPreparazione::Interrotta;
        }
        esito.scritturaIniziata = true;
        return DopoPreparazione::Scrivi;
    };
    esito.procedura = inviaAllaCentrale(doc, scelta, codiceUtente, canale, imp, opzioni, prima);
    if (esito.scritturaIniziata && esito.procedura.interrotto)
        canale.messaggio(kTitoloImpossibileProseguire,
                         testoInvioInterrotto(esito, pianoEseguito, doc.eVestra()), Icona::Errore);
    return esito;
}

}  // namespace talven

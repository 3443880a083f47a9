/*
 * Turns the person's section choice into an ordered plan of Passo steps for the document's model,
 * then runs that plan in one logged-in Sessione. leggiDallaCentrale and inviaAllaCentrale both go
 * through esegui: it refuses a Vestra on the network link, logs in, optionally lets a write
 * prepare, and runs each step. It counts steps refused for the user code or the panel version, and
 * stops at the first fatal failure. Only a run that reaches the end calls endSession and shows
 * mostraRapporto; every path that gets past login ends with chiudi. Korval read steps can depend
 * on values that the image read earlier in the same run stored in the document.
 */
#include "transfer/Orchestrazione.h"

#include <memory>

#include "link/MessaggiCollegamento.h"
#include "transfer/MessaggiTrasferimento.h"
#include "transfer/ProgrammazioneKorval.h"
#include "transfer/StatoTrasferimento.h"
#include "transfer/TrasferimentiPeriferiche.h"
#include "transfer/TrasferimentiVestra.h"

namespace talven {

namespace {

using T = Passo::Tipo;
using C = Passo::Condizione;
using S = SezioneVestra;
using P = Periferica;

// With the defaults, da = 1 and a = 0; range sections pass an explicit range instead.
Passo sezione(S s, uint32_t da = 1, uint32_t a = 0) {
    return {T::Sezione, s, {}, da, a};
}
Passo passoPeriferica(P p, uint32_t da, uint32_t a, C c = C::Sempre) {
    return {T::Periferica, {}, p, da, a, c};
}

// A peripheral radio: the full range with "all" or "Tutte", the chosen range with "Scelta".
void aggiungiGamma(std::vector<Passo>& piano, const SceltaProgrammazioni& s,
                   const GammaPeriferiche& g, P p, uint32_t massimo, C seTutto = C::Sempre) {
    // "All" wins over the radio, and only under "all" is the condition applied. For example, all
    // with massimo 16 gives steps 1..16 with seTutto, while Tutte gives 1..16 unconditionally. Any
    // other mode adds no step.
    if (s.tutto)
        piano.push_back(passoPeriferica(p, 1, massimo, seTutto));
    else if (g.modo == ModoPeriferiche::Tutte)
        piano.push_back(passoPeriferica(p, 1, massimo));
    else if (g.modo == ModoPeriferiche::Scelta)
        piano.push_back(passoPeriferica(p, g.da, g.a));
}

// Under "all" the range is 1..massimo; otherwise the chosen da..a are passed exactly as given.
void aggiungiIntervallo(std::vector<Passo>& piano, const SceltaProgrammazioni& s,
                        const IntervalloSezione& i, S sez, uint32_t massimo) {
    if (s.tutto)
        piano.push_back(sezione(sez, 1, massimo));
    else
        piano.push_back(sezione(sez, i.da, i.a));
}

// Both directions run the same steps in the same order.
std::vector<Passo> pianoVestra(const SceltaProgrammazioni& s) {
    std::vector<Passo> p;
    // One flag drives two separate groups of fixed sections, one placed before the timers and one
    // after them.
    bool generali = s.tutto || s.generali;
    if (s.tutto || s.linee) p.push_back(sezione(S::Linee));
    if (generali)
        for (S x : {S::Generali, S::SetupMagnolia, S::AbilitazioniDisplay, S::Gruppi})
            p.push_back(sezione(x));
    if (s.tutto || s.codici.scelto) aggiungiIntervallo(p, s, s.codici, S::Codici, 2000);
    // The timer-event range always brings VarieTimer and OpzioniEventiTimer with it, after the
    // range itself.
    if (s.tutto || s.eventiTimer.scelto) {
        aggiungiIntervallo(p, s, s.eventiTimer, S::EventiTimer, 400);
        p.push_back(sezione(S::VarieTimer));
        p.push_back(sezione(S::OpzioniEventiTimer));
    }
    if (s.tutto || s.variazioniTimer.scelto) {
        aggiungiIntervallo(p, s, s.variazioniTimer, S::VariazioniTimer, 100);
        p.push_back(sezione(S::OpzioniVariazioniTimer));
    }
    if (s.tutto || s.eventiTimerUscite.scelto)
        aggiungiIntervallo(p, s, s.eventiTimerUscite, S::EventiTimerUscite, 5000);
    if (s.tutto || s.variazioniTimerUscite.scelto)
        aggiungiIntervallo(p, s, s.variazioniTimerUscite, S::VariazioniTimerUscite, 1000);
    if (generali)
        for (S x : {S::AttivazioniDirette, S::GruppiAccessi, S::OutputTerminali, S::Funzioni500,
                    S::Funzioni510})
            p.push_back(sezione(x));
    // Telmod and the communicator are single-record peripherals, numbered 1..1.
    if (s.tutto || s.telmod) p.push_back(passoPeriferica(P::Telmod, 1, 1));
    if (s.tutto || s.comunicatore) p.push_back(passoPeriferica(P::Comunicatore, 1, 1));
    // Vestra peripherals go up to 256 each, with no condition attached.
    aggiungiGamma(p, s, s.espansioniInput, P::EspansioniInput, 256);
    aggiungiGamma(p, s, s.espansioniOutput, P::EspansioniOutput, 256);
    aggiungiGamma(p, s, s.terminali, P::Terminali, 256);
    return p;
}

}  // namespace

std::vector<Passo> pianoLettura(const SceltaProgrammazioni& s, bool vestra) {
    if (vestra) return pianoVestra(s);
    std::vector<Passo> p;
    // Choosing Volan alone still reads the Korval image first, and the Volan read always follows
    // it.
    if (s.tutto || s.centrale || s.volan) p.push_back({T::Korval});
    if (s.tutto || s.volan) p.push_back({T::Volan});
    // With "all" the expansions are asked for only when the image read says they exist.
    aggiungiGamma(p, s, s.espansioniInput, P::EspansioniInput, 16, C::SeEspansioniInput);
    aggiungiGamma(p, s, s.espansioniOutput, P::EspansioniOutput, 16, C::SeEspansioniOutput);
    // Terminals, sirens and ARC have no condition, even under "all".
    aggiungiGamma(p, s, s.terminali, P::Terminali, 32);
    aggiungiGamma(p, s, s.sirene, P::Sirene, 8);
    aggiungiGamma(p, s, s.arc, P::Arc, 128);
    // Under "all" the communicator is read only if the image says a Vocalis is present; an
    // explicit choice reads it regardless.
    if (s.tutto)
        p.push_back(passoPeriferica(P::Comunicatore, 1, 1, C::SeComunicatoreVocalis));
    else if (s.comunicatore)
        p.push_back(passoPeriferica(P::Comunicatore, 1, 1));
    return p;
}

// Every write step keeps Condizione::Sempre. Volan no longer pulls in the Korval image, unlike the
// read plan.
std::vector<Passo> pianoScrittura(const SceltaProgrammazioni& s, bool vestra) {
    if (vestra) return pianoVestra(s);
    std::vector<Passo> p;
    if (s.tutto || s.centrale) p.push_back({T::Korval});
    if (s.tutto || s.volan) p.push_back({T::Volan});
    aggiungiGamma(p, s, s.espansioniInput, P::EspansioniInput, 16);
    aggiungiGamma(p, s, s.espansioniOutput, P::EspansioniOutput, 16);
    aggiungiGamma(p, s, s.terminali, P::Terminali, 32);
    aggiungiGamma(p, s, s.sirene, P::Sirene, 8);
    aggiungiGamma(p, s, s.arc, P::Arc, 128);
    if (s.tutto || s.comunicatore) p.push_back(passoPeriferica(P::Comunicatore, 1, 1));
    return p;
}

namespace {

// Whether a step of a Korval read runs, after what the image read in this run says.
bool condizioneSoddisfatta(const DocumentoTalven& doc, Passo::Condizione c) {
    // For a read, doc is the document being filled. The Korval step must therefore come before the
    // conditioned steps in the plan, otherwise these fields would still hold their old values.
    switch (c) {
        case C::Sempre:
            return true;
        case C::SeEspansioniInput:
            return doc.numEspansioniInput != 0;
        case C::SeEspansioniOutput:
            return doc.numEspansioniOutput != 0;
        case C::SeComunicatoreVocalis:
            return doc.presenzaComunicatore == kComunicatoreVocalis;
    }
    // Reached only for a value outside the enum; such a step runs.
    return true;
}

}  // namespace

bool eseguiPassoLettura(Sessione& s, DocumentoTalven& doc, const Passo& p, int& stato) {
    // A skipped step returns true, so esegui lists it in eseguiti as if it had run.
    if (!condizioneSoddisfatta(doc, p.condizione)) return true;
    switch (p.tipo) {
        case T::Korval:
            return leggiProgrammazioneKorval(s, doc, stato);
        case T::Volan:
            return leggiProgrammazioneVolan(s, doc, stato);
        case T::Sezione:
            return leggiSezioneVestra(s, doc, p.sezione, stato, p.da, p.a);
        case T::Periferica:
            return leggiPeriferica(s, doc, p.periferica, p.da, p.a, stato);
    }
    return true;
}

bool eseguiPassoScrittura(Sessione& s, const DocumentoTalven& doc, const Passo& p, int& stato) {
    if (!condizioneSoddisfatta(doc, p.condizione)) return true;
    switch (p.tipo) {
        case T::Korval:
            return scriviProgrammazioneKorval(s, doc, stato);
        case T::Volan:
            return scriviProgrammazioneVolan(s, doc, stato);
        case T::Sezione:
            return scriviSezioneVestra(s, doc, p.sezione, stato, p.da, p.a);
        case T::Periferica:
            return scriviPeriferica(s, doc, p.periferica, p.da, p.a, stato);
    }
    return true;
}

// Both refusal messages can appear together; the success text appears only when both counts are
// zero. conNome puts the panel name in place of each "%1".
void mostraRapporto(UserChannel& canale, bool lettura, uint8_t tipoCentrale, int nonConsentite,
                    int nonInVersione) {
    const char* titolo =
        lettura ? msg::kTitoloLettureNonEseguite : msg::kTitoloProgrammazioniNonEseguite;
    if (nonConsentite > 0)
        canale.messaggio(titolo, lettura ? msg::kLettureCodice : msg::kProgrammazioniCodice,
                         Icona::Errore);
    if (nonInVersione > 0)
        canale.messaggio(
            titolo,
            msg::conNome(lettura ? msg::kLettureVersione : msg::kProgrammazioniVersione,
                         tipoCentrale),
            Icona::Errore);
    if (nonConsentite == 0 && nonInVersione == 0)
        canale.messaggio(
            kTitoloFineProcedura,
            msg::conNome(lettura ? msg::kLetturaEseguita : msg::kScritturaEseguita, tipoCentrale),
            Icona::Informazione);
}

namespace {

// The run of either direction; `daLeggere` is the document a read fills (null for a write).
EsitoProcedura esegui(const DocumentoTalven& doc, DocumentoTalven* daLeggere,
                      const SceltaProgrammazioni& scelta, const std::string& codiceUtente,
                      UserChannel& canale, Impostazioni& imp, const OpzioniSessione& opzioni,
                      const PrimaDellaScrittura& prima = {}) {
    // Every early return hands back these defaults, with completata and loginRiuscito both false.
    EsitoProcedura e;
    bool lettura = daLeggere != nullptr;
    // Refused before any session is opened.
    if (doc.eVestra() && imp.modoCollegamento == Rete) {
        canale.messaggio(kTitoloImpossibileProseguire, msg::kVestraNonInRete, Icona::Errore);
        return e;
    }
    Sessione s(doc.tipoCentrale, canale, imp, opzioni);
    if (s.login(codiceUtente) != EsitoLogin::Accettato) return e;
    e.loginRiuscito = true;

    // Cleared before any step, so a value left from an earlier read survives only if a step of
    // this run sets it again.
    if (lettura && doc.eKorval()) daLeggere->presenzaVolan = 0;
    const std::vector<Passo> piano =
        lettura ? pianoLettura(scelta, doc.eVestra()) : pianoScrittura(scelta, doc.eVestra());
    // prima is passed only by writes. Rinuncia ends the conversation and then closes; Interrotta
    // only closes. No step runs in either case.
    if (prima) {
        // Whatever stopped it has said why.
        const DopoPreparazione d = prima(s, piano);
        if (d == DopoPreparazione::Rinuncia) s.endSession();
        if (d != DopoPreparazione::Scrivi) {
            s.chiudi();
            return e;
        }
    }
    for (const Passo& p : piano) {
        // The person asked to stop: end here, as quietly as the link does.
        if (canale.annullato()) {
            s.chiudi();
            return e;
        }
        // Preset to fatal, so a step that fails without setting stato stops the run.
        int stato = kStatoFatale;
        bool ok = lettura ? eseguiPassoLettura(s, *daLeggere, p, stato)
                          : eseguiPassoScrittura(s, doc, p, stato);
        if (ok) {
            e.eseguiti.push_back(p);
            continue;
        }
        // Any other failure state is neither counted nor fatal, and the run moves on to the next
        // step.
        if (stato == kStatoNonConsentito)
            ++e.nonConsentite;
        else if (stato == kStatoNonInVersione)
            ++e.nonInVersione;
        else if (stato == kStatoFatale) {
            e.interrotto = p;
            s.chiudi();
            return e;
        }
    }
    s.endSession();
    e.completata = true;
    // Every completed read counts as changing the document.
    e.documentoModificato = lettura;
    mostraRapporto(canale, lettura, doc.tipoCentrale, e.nonConsentite, e.nonInVersione);
    // Example: reading everything with one section refused for the code leaves letturaCompleta
    // false.
    e.letturaCompleta = lettura && scelta.tutto && e.nonConsentite == 0 && e.nonInVersione == 0;
    s.chiudi();
    return e;
}

}  // namespace

EsitoProcedura leggiDallaCentrale(DocumentoTalven& doc, const SceltaProgrammazioni& scelta,
                                  const std::string& codiceUtente, UserChannel& canale,
                                  Impostazioni& imp, const OpzioniSessione& opzioni) {
    // A run that stops part-way may still have stored what arrived before the failure. The
    // document as it was goes into a copy kept by the thread from one read to the next: a fresh
    // megabyte each time cost more than many a short read itself.
    thread_local std::unique_ptr<DocumentoTalven> prima;
    // Reuses the thread's previous snapshot buffer when there is one.
    if (prima)
        *prima = doc;
    else
        prima = std::make_unique<DocumentoTalven>(doc);
    EsitoProcedura e = esegui(doc, &doc, scelta, codiceUtente, canale, imp, opzioni);
    // A read that stopped part-way counts as a change only if the document now differs from the
    // snapshot.
    if (!e.completata) e.documentoModificato = !(doc == *prima);
    return e;
}

EsitoProcedura inviaAllaCentrale(const DocumentoTalven& doc, const SceltaProgrammazioni& scelta,
                                 const std::string& codiceUtente, UserChannel& canale,
                                 Impostazioni& imp, const OpzioniSessione& opzioni,
                                 const PrimaDellaScrittura& prima) {
    // A null target is what makes esegui treat the run as a write.
    return esegui(doc, nullptr, scelta, codiceUtente, canale, imp, opzioni, prima);
}

}  // namespace talven

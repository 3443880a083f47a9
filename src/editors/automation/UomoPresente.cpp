/*
 * Defines the man-present editor of a Vestra panel, a model that can write each change at once, an
 * opener and a section entry. definizioneUomoPresente builds the fields from the panel: two
 * per-terminal group lists, a per-terminal door-command table and a sector choice.
 * apriUomoPresente wraps that definition in a ModelloUomoPresente over the document's image, with
 * `segna` as its modify function. Until scriviSubito is called, cambiato behaves as the base
 * model; after it, each change is confirmed and reported as it happens.
 */
#include "editors/automation/UomoPresente.h"

#include <array>

#include "editors/pattern/Righe.h"
#include "editors/security/TabelleTerminali.h"
#include "model/DocumentoTalven.h"
#include "model/MappaImmagine.h"

namespace talven::editors {

namespace {

constexpr const char* kRiquadroDisattivazione = "Scelta gruppi in disattivazione da ogni terminale";
constexpr const char* kRiquadroRiattivazione = "Scelta gruppi in riattivazione da ogni terminale";
constexpr const char* kRiquadroPorta = "Comando porta su terminale";
constexpr const char* kRiquadroSettori = "Settori abilitati";

constexpr std::array<VoceLista, 2> kStatiPorta{{
    {1, "COMANDO PORTA ATTIVO", kStessoTesto},
    {0, "nessun comando porta", kStessoTesto},
}};

}  // namespace

DefEditore definizioneUomoPresente(const Pannello& p) {
    DefEditore e;
    e.titolo = kTitoloUomoPresente;
    e.soloOk = true;
    // Looking at the dialog changes nothing; every change marks the document as it is made.
    e.modifica = Modifica::SeCambiato;
    auto& c = e.campi;
    // The panel's terminal count sets how many rows the re-activation list and the door table get.
    const int terminali = terminaliDi(p);
    listaInsiemi(c, "disattivazione", "gruppiDisattivazione", gruppiTerminale(p),
                 kRiquadroDisattivazione, sceltaSettoriGruppi(), nessunTerminale(667));
    listaInsiemi(c, "riattivazione", "gruppiRiattivazione",
                 {at(uint32_t(vestra::kUomoPresente), 4), 4, terminali}, kRiquadroRiattivazione,
                 sceltaSettoriGruppi(), nessunTerminale(667));

    // Each terminal's door command is bit 0x01 of its own byte, shown as a two-entry list where 1
    // is active and 0 is none.
    auto porte = campiRighe(
        c, "comandoPorta", {at(uint32_t(vestra::kComandoPorta), 1).bits(0x01), 1, terminali},
        [](std::string k, Posizione pos, int n) {
            return lista(std::move(k), pos, didascaliaTerminale(n), 0, kStatiPorta);
        },
        kRiquadroPorta);
    // The door rows get a state-changing action built over the same fields that campiRighe
    // returned.
    DefRighe r = righeTerminali(porte, nessunTerminale(667));
    r.azioni = {variaStato(porte)};
    inRiquadro(c, kRiquadroPorta, {righe("porte", "", 0, std::move(r))});

    inRiquadro(c, kRiquadroSettori,
               {scelta("settoriUomoPresente", at(uint32_t(vestra::kSettoriUomoPresente), 4), "", 0,
                       sceltaSettoriGruppi("Programma", 38))});
    e.riquadri = {{kRiquadroDisattivazione, 0, "", 0},
                  {kRiquadroRiattivazione, 0, "", 0},
                  {kRiquadroPorta, 0, "", 1},
                  {kRiquadroSettori, 0, "", 1}};
    return e;
}

// The base handler runs first, so the new value is in the model before conferma writes it out.
void ModelloUomoPresente::cambiato(const std::string& chiave) {
    ModelloEditore::cambiato(chiave);
    // Without scriviSubito, changes stay in the model until the dialog's OK stores them.
    if (!subito_) return;
    conferma();
    // The modify function may be empty, so it is tested before it is called.
    if (funzioneModifica()) funzioneModifica()();
}

std::unique_ptr<ModelloUomoPresente> apriUomoPresente(DocumentoTalven& doc,
                                                      std::function<void()> segna) {
    return apriModello<ModelloUomoPresente>(definizioneUomoPresente(pannelloDi(doc)), Immagine(doc),
                                            0, std::move(segna));
}

void aggiungiSezioniUomoPresente(std::vector<Sezione>& sezioni) {
    sezioni.push_back(sezioneSingola("man-present", kTitoloUomoPresente, Vestra,
                                     [](DocumentoTalven& d, std::function<void()> s) {
                                         // The section factory returns the base type, so the
                                         // derived model is moved into a ModelloEditore pointer.
                                         return std::unique_ptr<ModelloEditore>(
                                             apriUomoPresente(d, std::move(s)));
                                     }));
}

}  // namespace talven::editors

/*
 * Builds the manual activation and fast activation editors, opens each over the document image at
 * record 0, and registers them as sections. The manual editor picks its base address from the
 * panel kind and lays one flag byte or one group set at each fixed offset from it. The fast editor
 * reads only Korval tables: one sector set per terminal for the total key and another for the
 * partial key. Each `apri…` function builds the definition from the document's panel and passes
 * the change callback through to the model.
 */
#include "editors/security/Attivazioni.h"

#include <algorithm>

#include "editors/pattern/Righe.h"
#include "editors/security/TabelleTerminali.h"
#include "model/DocumentoTalven.h"
#include "model/MappaImmagine.h"

namespace talven::editors {

namespace {

// The manual activations, from their first byte: a flag, the system timer group set, three
// flags.
constexpr uint32_t kCortesia = 0, kTimerSistema = 1, kTimerUscite = 5, kNoctavia = 6,
                   kPersonalComputer = 7;

constexpr const char* kRiquadroTotale = "Settori in attivazione TOTALE veloce (tasto OK)";
constexpr const char* kRiquadroParziale = "Settori in attivazione PARZIALE veloce (tasto A - PARZ)";

// The sector set of each terminal in a table of 32 × u32 (4 rows on Korval lite).
void listaSettori(std::vector<DefCampo>& c, const char* chiave, const char* prefisso,
                  uint32_t offset, const Pannello& p, const char* riquadro) {
    // Rows are 4 bytes apart, and the row count is the panel's terminal count capped at 32. A
    // panel with 4 terminals shows 4 rows; one that reports 40 still shows 32.
    Tabella t{at(offset, 4), 4, std::min(terminaliDi(p), 32)};
    listaInsiemi(c, chiave, prefisso, t, riquadro, sceltaSettoriGruppi(), nessunTerminale());
}

}  // namespace

DefEditore definizioneAttivazioniManuali(const Pannello& p) {
    // The `k…` offsets are relative to this base. The timer group set takes bytes 1..4, which is
    // why the next flag sits at 5.
    uint32_t base = uint32_t(p.vestra ? vestra::kAttivazioniManuali : korval::kAttivazioniManuali);
    DefEditore e;
    e.titolo = kTitoloAttivazioniManuali;
    e.idTitolo = 93;
    auto& c = e.campi;
    c.push_back(bit("cortesia", at(base + kCortesia, 1), 0,
                    "Attivazione manuale segnalazioni di cortesia", 150));
    inRiquadro(c, "Attivazione timer di sistema",
               {gruppi("timerSistema", at(base + kTimerSistema, 4), "Timer di sistema", 58)});
    inRiquadro(
        c, "Altre attivazioni",
        {bit("timerUscite", at(base + kTimerUscite, 1), 0, "Attivazione manuale timer delle uscite",
             149),
         bit("noctavia", at(base + kNoctavia, 1), 0, "Attivazione manuale funzione NOCTAVIA", 151),
         bit("personalComputer", at(base + kPersonalComputer, 1), 0,
             "Attivazione manuale gestione ad alto livello da Personal Computer", 152)});
    // The captions repeat, word for word, those given to `inRiquadro` above. Both boxes go in
    // column 0.
    e.riquadri = {{"Attivazione timer di sistema", 94, "", 0}, {"Altre attivazioni", 95, "", 0}};
    return e;
}

DefEditore definizioneAttivazioniVeloci(const Pannello& p) {
    DefEditore e;
    e.titolo = kTitoloAttivazioniVeloci;
    auto& c = e.campi;
    // Only the Korval offsets are used here, which matches the Korval-only section registered
    // below.
    listaSettori(c, "totale", "settoriTotale", uint32_t(korval::kSettoriAttivazioneTotale), p,
                 kRiquadroTotale);
    listaSettori(c, "parziale", "settoriParziale", uint32_t(korval::kSettoriAttivazioneParziale), p,
                 kRiquadroParziale);
    // The last value sets the column: total in column 0, partial in column 1.
    e.riquadri = {{kRiquadroTotale, 0, "", 0}, {kRiquadroParziale, 0, "", 1}};
    return e;
}

std::unique_ptr<ModelloEditore> apriAttivazioniManuali(DocumentoTalven& doc,
                                                       std::function<void()> segna) {
    return apriModello(definizioneAttivazioniManuali(pannelloDi(doc)), Immagine(doc), 0,
                       std::move(segna));
}

std::unique_ptr<ModelloEditore> apriAttivazioniVeloci(DocumentoTalven& doc,
                                                      std::function<void()> segna) {
    return apriModello(definizioneAttivazioniVeloci(pannelloDi(doc)), Immagine(doc), 0,
                       std::move(segna));
}

void aggiungiSezioniAttivazioniManuali(std::vector<Sezione>& sezioni) {
    // `Entrambi` registers the section for both panel kinds.
    sezioni.push_back(sezioneSingola("manual-activations", kTitoloAttivazioniManuali, Entrambi,
                                     apriAttivazioniManuali));
}

void aggiungiSezioniAttivazioniVeloci(std::vector<Sezione>& sezioni) {
    // Korval only, because the definition reads Korval tables exclusively.
    sezioni.push_back(sezioneSingola("fast-activations", kTitoloAttivazioniVeloci, Korval,
                                     apriAttivazioniVeloci));
}

}  // namespace talven::editors

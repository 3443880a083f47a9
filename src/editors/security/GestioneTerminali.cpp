/*
 * Builds the three panel-wide terminal editors: the groups each terminal can activate and show,
 * together with the display settings; the output tied to each terminal; and the terminals enabled
 * under code. Each definition takes its addresses from the panel. Panel-specific controls are
 * limited with solo(Korval) or solo(Vestra), so one definition serves both panels. The open
 * functions build a fresh definition over the whole document image, and every section is
 * registered for both panels.
 */
#include "editors/security/GestioneTerminali.h"

#include <array>

#include "editors/pattern/Righe.h"
#include "editors/security/TabelleTerminali.h"
#include "model/DocumentoTalven.h"
#include "model/MappaImmagine.h"

namespace talven::editors {

namespace {

constexpr const char* kRiquadroAttivabili = "Scelta gruppi attivabili da ogni terminale";
constexpr const char* kRiquadroEvidenziabili = "Scelta gruppi evidenziabili su ogni terminale";
constexpr const char* kRiquadroEvidenziazione =
    "Scelta evidenziazione stato sistema per ogni terminale";
constexpr const char* kRiquadroService = "Service";
constexpr const char* kRiquadroOutputs = "Outputs abbinati ai terminali";
constexpr const char* kRiquadroTerminali = "Terminali";

// Code 1 is permanent display and code 0 is display under code. "Varia" turns a terminal over
// between these two.
constexpr std::array<VoceLista, 2> kEvidenziazioni{{
    {1, "Evidenziazione PERMANENTE stato sistema", 668},
    {0, "Evidenziazione stato sistema SOTTO CODICE", 669},
}};

// Bits of the Korval option bytes these editors own.
constexpr uint32_t kStringaInEvidenziazione = 0x40;  // 10399
// This bit and the esclusioni bit (0x40) live in the same kOpzioniKorval byte, and each checkbox
// changes only its own bit.
constexpr uint32_t kLedControlloIngressi = 0x02;     // opzioniKorval
constexpr uint32_t kLedControlloEsclusioni = 0x40;   // opzioniKorval
// A bit of the same opzioniCentrale byte that holds the access-control bit 0x08 and
// stringaInEvidenziazione 0x40.
constexpr uint32_t kCodiciConsecutivi = 0x10;        // 10399 / 112091

// Panel output chooser of each terminal's output.
constexpr uint16_t kMascheraUscitaKorval = 0xB03F;
// The two panels' output masks differ only in the bits of 0x3000, which Korval sets.
constexpr uint16_t kMascheraUscitaVestra = 0x803F;

}  // namespace

DefEditore definizioneOnoffKpd(const Pannello& p) {
    DefEditore e;
    e.titolo = kTitoloOnoffKpd;
    e.idTitolo = 665;
    auto& c = e.campi;
    // No ResetTutto argument is passed to either list here, unlike the access-control and Lyra
    // editors.
    listaInsiemi(c, "attivabili", "gruppiAttivabili", gruppiAttivabili(p), kRiquadroAttivabili,
                 sceltaSettoriGruppi(), nessunTerminale());
    // "gruppiTerminale" is the same block as the access-control groups and the Lyra readers, so a
    // change made here shows in those editors too.
    listaInsiemi(c, "evidenziabili", "gruppiTerminale", gruppiTerminale(p), kRiquadroEvidenziabili,
                 sceltaSettoriGruppi(), nessunTerminale());

    // The system state display of each terminal: a Vestra setting only.
    auto nomi = campiRighe(
        c, "evidenziazione", evidenziazioneStato(p),
        [](std::string k, Posizione pos, int n) {
            return lista(std::move(k), pos, didascaliaTerminale(n), 0, kEvidenziazioni);
        },
        kRiquadroEvidenziazione);
    // These rows have only "Varia" and no reset; solo(Vestra) hides them on Korval.
    DefRighe r = righeTerminali(nomi, nessunTerminale());
    r.azioni = {variaStato(nomi)};
    inRiquadro(c, kRiquadroEvidenziazione,
               {righe("evidenziazioneStato", "", 0, std::move(r)).solo(Vestra)});

    c.push_back(nome("stringaDisplay", stringaDisplay(p), "Stringa a display", 767));
    // The panel keeps no count of days for the service reminder that an editor could change:
    // the field is shown, read-only.
    inRiquadro(
        c, kRiquadroService,
        {nome("stringaService", byteA(korval::kStringaAssistenza, 40), "Stringa", 0).solo(Korval),
         testoCalcolato("giorni", "Giorni", 0, [](const Immagine&, int) {
             return std::string("--");
         }).solo(Korval)});
    c.push_back(bit("stringaInEvidenziazione", opzioniCentrale(p), kStringaInEvidenziazione,
                    "Mostra stringa in evidenziazione stato settori (Prisma - Quadrante)", 0,
                    Korval));
    c.push_back(bit("ledControlloIngressi", at(korval::kOpzioniKorval, 1), kLedControlloIngressi,
                    "Attiva led controllo ingressi (Prisma - Orizzonte)", 0, Korval));
    c.push_back(bit("ledControlloEsclusioni", at(korval::kOpzioniKorval, 1),
                    kLedControlloEsclusioni, "Attiva led controllo esclusioni (Orizzonte)", 0,
                    Korval));
    e.riquadri = {{kRiquadroAttivabili, 0, "", 0},
                  {kRiquadroEvidenziabili, 0, "", 0},
                  {kRiquadroEvidenziazione, 0, "", 1},
                  {kRiquadroService, 0, "", 1}};
    return e;
}

DefEditore definizioneKpdOut(const Pannello& p) {
    DefEditore e;
    e.titolo = kTitoloKpdOut;
    auto& c = e.campi;
    // The mask follows the panel, so the output chooser of each row offers that panel's outputs.
    uint16_t maschera = p.vestra ? kMascheraUscitaVestra : kMascheraUscitaKorval;
    auto nomi = campiRighe(
        c, "uscitaTerminale", uscitaTerminale(p),
        [maschera](std::string k, Posizione pos, int n) {
            return output(std::move(k), pos, "Term nr." + std::to_string(n), 0, maschera,
                          FormatoRiferimento::OutputPanel);
        },
        kRiquadroOutputs);
    DefRighe r;
    r.campi = nomi;
    // Row k shows the output in nomi[k], whose text comes from the field in OutputPanel form.
    r.riga = [nomi](const ModelloEditore& m, int k) {
        return "Term nr." + std::to_string(k + 1) +
               "\tOutput abbinato: " + m.testoCampo(nomi[size_t(k)]);
    };
    // "Reset" acts on the selected row and "Reset totale" on every row.
    r.azioni = {variaConScelta(), impostaRiga(nomi, "Reset", 552, 0),
                impostaTutte(nomi, "Reset totale", 0, 0)};
    r.doppioClic = 0;
    r.nessunaSelezione = "Nessun abbinamento é stato selezionato";
    inRiquadro(c, kRiquadroOutputs, {righe("uscite", "", 0, std::move(r))});
    return e;
}

DefEditore definizioneTerminaliDisabilitati(const Pannello& p) {
    DefEditore e;
    e.titolo = kTitoloTerminaliDisabilitati;
    auto& c = e.campi;
    // 32 numbered checkboxes, one for each terminal, at the panel's under-code address.
    inRiquadro(c, kRiquadroTerminali,
               {caselleNumerate("terminali", terminaliSottoCodice(p), "", 0, 32)});
    c.push_back(bit("codiciConsecutivi", opzioniCentrale(p), kCodiciConsecutivi,
                    "Codici consecutivi per l'abilitazione del terminale e la variazione di stato "
                    "sistema",
                    0));
    // Only the terminals box is placed; the consecutive-codes checkbox sits outside any box.
    e.riquadri = {{kRiquadroTerminali, 646, "", 0}};
    return e;
}

std::unique_ptr<ModelloEditore> apriOnoffKpd(DocumentoTalven& doc, std::function<void()> segna) {
    return apriModello(definizioneOnoffKpd(pannelloDi(doc)), Immagine(doc), 0, std::move(segna));
}

std::unique_ptr<ModelloEditore> apriKpdOut(DocumentoTalven& doc, std::function<void()> segna) {
    return apriModello(definizioneKpdOut(pannelloDi(doc)), Immagine(doc), 0, std::move(segna));
}

std::unique_ptr<ModelloEditore> apriTerminaliDisabilitati(DocumentoTalven& doc,
                                                          std::function<void()> segna) {
    return apriModello(definizioneTerminaliDisabilitati(pannelloDi(doc)), Immagine(doc), 0,
                       std::move(segna));
}

// All three sections are available on both panels.
void aggiungiSezioniGestioneTerminali(std::vector<Sezione>& sezioni) {
    sezioni.push_back(
        sezioneSingola("terminal-system-state", kTitoloOnoffKpd, Entrambi, apriOnoffKpd));
    sezioni.push_back(
        sezioneSingola("terminal-matched-outputs", kTitoloKpdOut, Entrambi, apriKpdOut));
    sezioni.push_back(sezioneSingola("terminals-under-code", kTitoloTerminaliDisabilitati, Entrambi,
                                     apriTerminaliDisabilitati));
}

}  // namespace talven::editors

/*
 * Builds the definitions of two editors, access control and the Minilector/Lyra readers, as lists
 * of fields tied to places in the panel image, then opens each as a model over the document and
 * registers it as a section. Every definition is built anew from the document's panel when its
 * editor opens, so the addresses and the terminal count follow that panel. The per-terminal group
 * sets under the key "gruppiTerminale" appear in both editors, and in the terminal editor, so all
 * three change the same stored values.
 */
#include "editors/security/ControlloAccessi.h"

#include <algorithm>
#include <array>

#include "editors/pattern/Righe.h"
#include "editors/security/ScelteValori.h"
#include "editors/security/TabelleTerminali.h"
#include "model/DocumentoTalven.h"
#include "model/MappaImmagine.h"
#include "text/Lingua.h"

namespace talven::editors {

namespace {

// Shares the byte from opzioniCentrale with other editors' bits (0x10 and 0x40 in the terminal
// editors), so only this bit belongs to this checkbox.
constexpr uint32_t kControlloAccessi = 0x08;  // bit of the option byte

constexpr const char* kRiquadroTagra = "Terminali per abilitazione/disabilitazione utenti TAGRA";
constexpr const char* kRiquadroGruppi = "Terminali abbinati a specifici gruppi";
constexpr const char* kRiquadroUtenti = "Utenti abbinati a specifici terminali";
constexpr const char* kRiquadroEsterno =
    "Terminali abbinati al software esterno di controllo accessi";
constexpr const char* kRiquadroLettori = "Abbinamento ai gruppi";
constexpr const char* kRiquadroParzializzazione = "Abilitati alla parzializzazione";

constexpr std::array<VoceLista, 2> kStatiEsterno{{
    {1, "ABBINATO A CONTROLLO ACCESSI SU PC", kStessoTesto},
    {0, "funzionamento normale", 125},
}};

}  // namespace

DefEditore definizioneControlloAccessi(const Pannello& p) {
    DefEditore e;
    e.titolo = kTitoloControlloAccessi;
    e.annulla = "Cancel";
    e.idTitolo = 755;
    auto& c = e.campi;
    c.push_back(bit("controlloAccessi", opzioniCentrale(p), kControlloAccessi,
                    "Abilita funzione registrazione cards e controllo accessi", 764));

    // The terminals on which Tagra users are enabled or disabled: one set, one row per terminal.
    DefScelta tagra = sceltaTerminali();
    tagra.pulsante = "Varia";
    tagra.idPulsante = 0;
    DefRighe t;
    // The row count is capped at 32 because row k shows bit k of the stored set.
    const int terminali = std::min(terminaliDi(p), 32);
    // Captured by value, so the count is fixed when the definition is built and is not read again
    // from the model.
    t.numero = [terminali](const ModelloEditore&) { return terminali; };
    t.riga = [](const ModelloEditore& m, int k) {
        // Bit k is terminal k+1: a stored value of 5 shows terminals 1 and 3 as "REGISTRAZIONE
        // CONSENTITA" and every other row as "--".
        bool abilitato = (uint64_t(m.numero("terminaliTagra")) >> k) & 1;
        return rigaTerminale(
            k + 1, abilitato ? testoLingua("REGISTRAZIONE CONSENTITA", 760) : std::string("--"));
    };
    t.azioni = {ripristinaTutte({"terminaliTagra"})};
    t.doppioClic = -1;
    inRiquadro(c, kRiquadroTagra,
               {scelta("terminaliTagra", terminaliTagra(p), "Terminali", 646, tagra),
                righe("registrazione", "", 0, std::move(t))});

    // ResetTutto::ComeNuovo here, while the Lyra editor resets the same sets with
    // ResetTutto::Azzera.
    listaInsiemi(c, "gruppi", "gruppiTerminale", gruppiTerminale(p), kRiquadroGruppi,
                 sceltaSettoriGruppi(), nessunTerminale(), ResetTutto::ComeNuovo);

    // The terminals of each user: every user of the table, "TUTTI" for every terminal.
    auto utenti = campiRighe(
        c, "terminaliUtente", terminaliUtente(p),
        [](std::string k, Posizione pos, int n) {
            return scelta(std::move(k), pos, "Utente " + std::to_string(n), 0,
                          sceltaTerminaliTutti());
        },
        kRiquadroUtenti);
    DefRighe u;
    // The rows are the fields campiRighe created, one per user; row k shows utenti[k], so the row
    // count and the field count must agree.
    u.campi = utenti;
    u.riga = [utenti](const ModelloEditore& m, int k) {
        return std::to_string(k + 1) + "\t" + testoLingua("terminali ", 762) +
               m.testoCampo(utenti[size_t(k)]);
    };
    u.azioni = {variaConScelta(), ripristinaTutte(utenti)};
    u.doppioClic = 0;
    u.nessunaSelezione = testoLingua("Nessun codice é stato selezionato", 135);
    inRiquadro(c, kRiquadroUtenti, {righe("utenti", "", 0, std::move(u))});

    // Korval: "Varia" turns the selected terminal over between the two states.
    auto esterni = campiRighe(
        c, "accessoEsterno", terminaliAccessoEsterno(p),
        [](std::string k, Posizione pos, int n) {
            return lista(std::move(k), pos, didascaliaTerminale(n), 0, kStatiEsterno);
        },
        kRiquadroEsterno);
    // The external-software rows offer "Varia" for the state and a reset, and the whole list is
    // limited to Korval by solo.
    DefRighe x = righeTerminali(esterni, nessunTerminale());
    x.azioni = {variaStato(esterni), ripristinaTutte(esterni)};
    inRiquadro(c, kRiquadroEsterno, {righe("esterni", "", 0, std::move(x)).solo(Korval)});

    // Each entry holds the box title, its text id and its column: Tagra and groups in column 0,
    // users and external software in column 1.
    e.riquadri = {{kRiquadroTagra, 756, "", 0},
                  {kRiquadroGruppi, 757, "", 0},
                  {kRiquadroUtenti, 758, "", 1},
                  {kRiquadroEsterno, 0, "", 1}};
    return e;
}

// Readers' groups on Korval, stored in the same "gruppiTerminale" block that the access-control
// groups list edits.
DefEditore definizioneLyraeParziale(const Pannello& p) {
    DefEditore e;
    e.titolo = kTitoloLyraeParziale;
    auto& c = e.campi;
    DefScelta s = sceltaGruppi();
    s.pulsante = "Varia";
    s.idPulsante = 0;
    // "Reset tutto" leaves every reader without groups.
    listaInsiemi(c, "lettori", "gruppiTerminale", gruppiTerminale(p), kRiquadroLettori, s,
                 nessunTerminale(), ResetTutto::Azzera);
    // Four bytes hold the 32 checkboxes, one bit for each terminal.
    inRiquadro(c, kRiquadroParzializzazione,
               {caselleNumerate("parzializzazione", at(korval::kTerminaliParzializzazione, 4), "",
                                0, 32)});
    e.riquadri = {{kRiquadroLettori, 0, "", 0}, {kRiquadroParzializzazione, 0, "", 1}};
    return e;
}

std::unique_ptr<ModelloEditore> apriControlloAccessi(DocumentoTalven& doc,
                                                     std::function<void()> segna) {
    // Both open functions pass the whole document image and a fresh definition from the document's
    // panel.
    return apriModello(definizioneControlloAccessi(pannelloDi(doc)), Immagine(doc), 0,
                       std::move(segna));
}

std::unique_ptr<ModelloEditore> apriLyraeParziale(DocumentoTalven& doc,
                                                  std::function<void()> segna) {
    return apriModello(definizioneLyraeParziale(pannelloDi(doc)), Immagine(doc), 0,
                       std::move(segna));
}

void aggiungiSezioniControlloAccessi(std::vector<Sezione>& sezioni) {
    // Available on both panels, unlike the Lyra section, which is Korval only.
    sezioni.push_back(
        sezioneSingola("access-control", kTitoloControlloAccessi, Entrambi, apriControlloAccessi));
}

void aggiungiSezioniLyraeParziale(std::vector<Sezione>& sezioni) {
    sezioni.push_back(
        sezioneSingola("minilector-lyra", kTitoloLyraeParziale, Korval, apriLyraeParziale));
}

}  // namespace talven::editors

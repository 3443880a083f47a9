/*
 * Defines the direct activation editors. On the main board these are the users enabled as pilot
 * codes (one bit each), the state output of each pilot code, and the pilot code and pilot input of
 * each of 16 inputs. On an input expansion they are the same two per-input lists, read-only, taken
 * from the expansion's record. `listeIngressi` is shared by both: it makes one field per table row
 * through `campiRighe`, then builds a row list over those fields whose text is computed from the
 * model's current values. The expansion opener narrows the image to the chosen expansion's record
 * before opening the model.
 */
#include "editors/security/AttivazioniDirette.h"

#include <array>

#include "editors/pattern/Righe.h"
#include "editors/security/ScelteValori.h"
#include "editors/security/TabelleTerminali.h"
#include "model/DocumentoTalven.h"
#include "model/LimitiPeriferiche.h"
#include "model/MappaImmagine.h"
#include "text/Lingua.h"

namespace talven::editors {

namespace {

// The two tables of an input expansion's record: pilot code and pilot input of each input.
constexpr uint32_t kCodicePilotaEspansione = 1434;  // 16 × u16
// 1466 − 1434 = 32 = 16 × 2 bytes, so the pilot input table starts right after the pilot code
// table.
constexpr uint32_t kInputPilotaEspansione = 1466;   // 16 × u16

// Both the main board and an expansion pilot 16 inputs.
constexpr int kIngressiPilotati = 16;
// Users a panel's pilot code tables name: every Korval user, and on Vestra the 2000 of its
// code table.
constexpr int kUtentiKorval = 100, kUtentiVestra = 2000;
// The allowed kinds of a pilot input and of a pilot code's state output.
constexpr uint16_t kMascheraInputPilota = 0x801F;
constexpr uint16_t kMascheraUscitaCodice = 0x8000;

// Code 1 marks a pilot code as active and 0 leaves it working normally. `impostaTutte` below
// writes exactly these two values.
constexpr std::array<VoceLista, 2> kStatiCodice{{
    {1, "PILOTAGGIO DIRETTO ATTIVO", 124},
    {0, "funzionamento normale", 125},
}};

constexpr const char* kRiquadroCodici = "Codici pilota";
constexpr const char* kRiquadroUsciteStatoCodici = "Uscite stato codici";

std::string nessunCodice() {
    return testoLingua("Nessun codice é stato selezionato", 135);
}

std::string nonProgrammato() {
    return testoLingua("non programmato", 579);
}

// "Ingresso nr." n, a tab, and the row's text.
std::string rigaIngresso(int numero, const std::string& testo) {
    return testoLingua("Ingresso nr.", 128) + std::to_string(numero) + "\t" + testo;
}

// The pilot code of each input (user number, 0 = none) and its pilot input (input reference),
// as two lists; with `modificabili`, each with "Disabilita" and "Abbina".
void listeIngressi(std::vector<DefCampo>& c, const Tabella& codici, const Tabella& pilota,
                   int utenti, const std::string& riquadroCodici, const std::string& riquadroInput,
                   bool modificabili) {
    // `campiRighe` returns the names of the fields it created, one per table row in row order. The
    // row list then uses these names to read each row's value.
    auto nomiCodici = campiRighe(
        c, "codicePilotaIngresso", codici,
        [&](std::string k, Posizione pos, int n) {
            DefCampo f = scelta(std::move(k), pos, "Ingresso nr." + std::to_string(n), 0,
                                sceltaUtente(utenti));
            // Without `modificabili`, every field is read-only, on top of the list getting no
            // actions.
            f.soloLettura = !modificabili;
            return f;
        },
        riquadroCodici);
    auto nomiInput = campiRighe(
        c, "inputPilotaIngresso", pilota,
        [&](std::string k, Posizione pos, int n) {
            DefCampo f = input(std::move(k), pos, "Ingresso nr." + std::to_string(n), 0,
                               kMascheraInputPilota);
            f.soloLettura = !modificabili;
            return f;
        },
        riquadroInput);

    // `codice` chooses whether the value is shown after a "codice nr." prefix (pilot codes) or on
    // its own (pilot inputs).
    auto elenco = [&](const std::vector<std::string>& nomi, bool codice) {
        DefRighe r;
        r.campi = nomi;
        // `nomi` and `codice` are captured by value because this lambda is stored in the
        // `DefRighe` and runs after `listeIngressi` has returned, when the local name vectors are
        // gone.
        r.riga = [nomi, codice](const ModelloEditore& m, int k) {
            const std::string& f = nomi[size_t(k)];
            // A value of 0 shows as not programmed in both lists. For example, input 3 with pilot
            // code 0 reads "Ingresso nr.3", a tab, then "non programmato"; with a code set, the
            // tab is followed by "codice nr." and the field's text.
            if (m.numero(f) == 0) return rigaIngresso(k + 1, nonProgrammato());
            return rigaIngresso(
                k + 1, codice ? testoLingua("codice nr.", 123) + m.testoCampo(f) : m.testoCampo(f));
        };
        if (modificabili) {
            // "Disabilita" writes 0 to the selected row, the value the row text shows as not
            // programmed; "Abbina" changes it through the field's choice.
            r.azioni = {impostaRiga(nomi, "Disabilita", 120, 0), variaConScelta("Abbina", 121)};
            r.doppioClic = 1;
        } else {
            r.doppioClic = -1;
        }
        r.nessunaSelezione = testoLingua("Nessun ingresso é stato selezionato", 129);
        return r;
    };
    // Each row list goes into the same box as the fields it shows.
    inRiquadro(c, riquadroCodici, {righe("codiciIngressi", "", 0, elenco(nomiCodici, true))});
    inRiquadro(c, riquadroInput, {righe("inputIngressi", "", 0, elenco(nomiInput, false))});
}

}  // namespace

DefEditore definizioneAttivazioniDiretteKv(const Pannello& p) {
    const bool v = p.vestra;
    DefEditore e;
    e.titolo = kTitoloAttivazioniDirette;
    e.idTitolo = 104;
    auto& c = e.campi;
    const int utenti = v ? kUtentiVestra : kUtentiKorval;

    // The users enabled as pilot codes: one bit each.
    Tabella abilitati{
        bitTabella(uint32_t(v ? vestra::kCodiciPilotaAbilitati : korval::kCodiciPilotaAbilitati),
                   0),
        1, utenti};
    auto nomiAbilitati = campiRighe(
        c, "codicePilota", abilitati,
        [](std::string k, Posizione pos, int n) {
            return lista(std::move(k), pos, "Codice nr." + std::to_string(n), 0, kStatiCodice);
        },
        kRiquadroCodici);
    DefRighe r = righeNumerate(nomiAbilitati, {"Codice nr.", 123}, nessunCodice());
    // "Abilita tutti" and "Disabilita tutti" write 1 and 0 to every enabled-code bit, the two
    // codes of `kStatiCodice`.
    r.azioni = {variaStato(nomiAbilitati, "<<-- Varia", 115),
                impostaTutte(nomiAbilitati, "<<-- Abilita tutti", 116, 1),
                impostaTutte(nomiAbilitati, "<<-- Disabilita tutti", 117, 0)};
    inRiquadro(c, kRiquadroCodici,
               {righe("codiciPilota", "Codici pilota abilitati", 113, std::move(r))});

    // The state output of each pilot code.
    Tabella uscite{
        at(uint32_t(v ? vestra::kUscitaStatoCodicePilota : korval::kUscitaStatoCodicePilota), 2), 2,
        utenti};
    auto nomiUscite = campiRighe(
        c, "uscitaCodice", uscite,
        [](std::string k, Posizione pos, int n) {
            return output(std::move(k), pos, "Out codice nr." + std::to_string(n), 0,
                          kMascheraUscitaCodice);
        },
        kRiquadroUsciteStatoCodici);
    DefRighe u = righeNumerate(nomiUscite, {"Out codice nr.", 127}, nessunCodice());
    // "Disattiva tutte" writes 0 to every pilot code's state output.
    u.azioni = {variaConScelta("Programma -->>", 118),
                impostaTutte(nomiUscite, "Disattiva tutte -->>", 119, 0)};
    inRiquadro(c, kRiquadroUsciteStatoCodici, {righe("usciteCodici", "", 0, std::move(u))});

    // On Vestra each input's pilot code is 2 bytes wide because its user numbers reach 2000,
    // beyond a byte's 255. Korval's 100 users fit in 1 byte.
    Tabella codici = v ? Tabella{at(uint32_t(vestra::kCodicePilotaLinea), 2), 2, kIngressiPilotati}
                       : Tabella{at(uint32_t(korval::kCodicePilotaLinea), 1), 1, kIngressiPilotati};
    // The pilot input is a 2-byte reference on both panels.
    Tabella pilota{at(uint32_t(v ? vestra::kInputPilotaLinea : korval::kInputPilotaLinea), 2), 2,
                   kIngressiPilotati};
    listeIngressi(c, codici, pilota, utenti,
                  "Abbinamento ai codici pilota degli ingressi Korval / Vestra",
                  "Abbinamento agli input pilota degli ingressi Korval / Vestra", true);
    // The pilot code boxes go in column 0 and the two per-input boxes in column 1.
    e.riquadri = {{kRiquadroCodici, 105, "", 0},
                  {kRiquadroUsciteStatoCodici, 114, "", 0},
                  {"Abbinamento ai codici pilota degli ingressi Korval / Vestra", 110, "", 1},
                  {"Abbinamento agli input pilota degli ingressi Korval / Vestra", 112, "", 1}};
    return e;
}

DefEditore definizioneAttivazioniDiretteIbra(const Pannello& p, int espansione) {
    DefEditore e;
    e.titolo = kTitoloAttivazioniDirette;
    e.idTitolo = 104;
    // The header shows the 1-based expansion number as received.
    e.intestazioni = {{"Ibo / Ibra", 637, std::to_string(espansione)}};
    e.soloLettura = true;
    auto& c = e.campi;
    // These offsets are inside one expansion's record. Which record is chosen by the opener, not
    // by this definition.
    Tabella codici{at(kCodicePilotaEspansione, 2).in(Area::EspansioneInput), 2, kIngressiPilotati};
    Tabella pilota{at(kInputPilotaEspansione, 2).in(Area::EspansioneInput), 2, kIngressiPilotati};
    // The user range follows the panel kind, even though these tables belong to the expansion.
    listeIngressi(c, codici, pilota, p.vestra ? kUtentiVestra : kUtentiKorval,
                  "Abbinamento ai codici pilota degli ingressi Ibo / Ibra",
                  "Abbinamento agli input pilota degli ingressi Ibo / Ibra", false);
    e.riquadri = {{"Abbinamento ai codici pilota degli ingressi Ibo / Ibra", 138, "", 0},
                  {"Abbinamento agli input pilota degli ingressi Ibo / Ibra", 148, "", 1}};
    return e;
}

std::unique_ptr<ModelloEditore> apriAttivazioniDiretteKv(DocumentoTalven& doc,
                                                         std::function<void()> segna) {
    return apriModello(definizioneAttivazioniDiretteKv(pannelloDi(doc)), Immagine(doc), 0,
                       std::move(segna));
}

std::unique_ptr<ModelloEditore> apriAttivazioniDiretteIbra(DocumentoTalven& doc, int espansione,
                                                           std::function<void()> segna) {
    return apriModello(definizioneAttivazioniDiretteIbra(pannelloDi(doc), espansione),
                       Immagine(doc).conRecord(Area::EspansioneInput, espansione - 1), 0,
                       std::move(segna));
}

void aggiungiSezioniAttivazioniDirette(std::vector<Sezione>& sezioni) {
    sezioni.push_back(sezioneSingola("direct-activations", kTitoloAttivazioniDirette, Entrambi,
                                     apriAttivazioniDiretteKv));
}

void aggiungiSezioniAttivazioniDiretteIbra(std::vector<Sezione>& sezioni) {
    DimensioneVoci espansioni{
        "Ibo / Ibra", [](const Pannello& p) { return espansioniDelModello(p.vestra, p.lite); }};
    sezioni.push_back(sezioneNumerata("expansion-direct-activations", kTitoloAttivazioniDirette,
                                      Entrambi, espansioni, apriAttivazioniDiretteIbra));
}

}  // namespace talven::editors

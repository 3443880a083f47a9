/*
 * Describes the automatic-irrigation dialog, its weekly activation timers and its 32 zone valves
 * as field declarations over the document image, and registers three sections for them. Every
 * offset is derived from k::kIrrigazione. The per-valve tables are read with a valve index, so one
 * Posizione serves all valves. The dialog embeds two row lists. The valve list opens
 * apriElettrovalvola on the editor's working image, or resets a valve in place, and reports each
 * change through segnaModificatoRighe. The numbered sections open the same editors on a fresh
 * Immagine of the document and turn their 1-based numbers into 0-based indices.
 */
#include "editors/automation/Irrigazione.h"

#include "editors/automation/Riscaldamento.h"
#include "editors/pattern/Riferimenti.h"
#include "editors/pattern/Righe.h"
#include "model/DocumentoTalven.h"
#include "model/MappaImmagine.h"

namespace talven::editors {

namespace {

namespace k = korval;
// Offsets relative to the option byte are as follows. The season takes +1 to +4, and the 2-byte
// references sit at +6 to +12. The 28 activations span +14 to +69 (56 bytes). Valve outputs take
// +70 to +133 and valve times +134 to +197, both 32 × 2 bytes. The mains-request word is at +200,
// followed by the warning minutes and its output.
constexpr uint32_t kOpzioniIrrigazione = k::kIrrigazione;  // then the season, 4 bytes
constexpr uint32_t kLivelloPozzo = kOpzioniIrrigazione + 6;
constexpr uint32_t kUmidita = kOpzioniIrrigazione + 8;
constexpr uint32_t kPompaPozzo = kOpzioniIrrigazione + 10;
constexpr uint32_t kAcquedotto = kOpzioniIrrigazione + 12;
constexpr uint32_t kAttivazioniIrrigazione = kOpzioniIrrigazione + 14;  // 28 × u16
constexpr uint32_t kUsciteValvola = kOpzioniIrrigazione + 70;           // 32 × u16
constexpr uint32_t kTempiValvola = kOpzioniIrrigazione + 134;           // 32 × u16
constexpr uint32_t kValvoleAcquedotto = kOpzioniIrrigazione + 200;      // u32, bit k = valve k + 1
constexpr uint32_t kPreavvisoMinuti = kOpzioniIrrigazione + 204;
constexpr uint32_t kUscitaPreavviso = kOpzioniIrrigazione + 206;

constexpr uint16_t kMascheraSensori = kInputScheda | kInputIbra | kInputArc;  // 0xC01F
constexpr uint16_t kMascheraUsciteIrrigazione = 0xB03F;
constexpr uint16_t kMascheraPreavviso = 0xA03F;

constexpr const char* kPaginaGeneraleIrrigazione = "Generale";
constexpr const char* kPaginaProgrammi = "Attivazioni ed elettrovalvole";

// These three positions are always used with a valve index, as the list rows, the reset action and
// the valve dialog do. Valve i's output is at +70 + 2i and its time at +134 + 2i.
const Posizione kUscitaValvola = at(kUsciteValvola, 2, 2);
const Posizione kTempoValvola = at(kTempiValvola, 2, 2);
const Posizione kAcquedottoValvola = bitTabella(kValvoleAcquedotto, 0, 1);

DefCampo uscitaIrrigazione(std::string chiave, Posizione pos, std::string didascalia, int id,
                           uint16_t maschera) {
    return output(std::move(chiave), pos, std::move(didascalia), id, maschera,
                  FormatoRiferimento::OutputPanel, kProgramma);
}

// Describes the valve list inside the main dialog: 32 rows, each drawn by rigaElettrovalvola, with
// a "Programma" action that opens the valve dialog and a "Reset" action that acts at once.
DefRighe righeElettrovalvole() {
    DefRighe r;
    r.numero = [](const ModelloEditore&) { return kNumeroElettrovalvole; };
    // Rows read the editor's working image, so the list shows edits made in the valve dialogs
    // before the main dialog is closed.
    r.riga = [](const ModelloEditore& m, int i) {
        return rigaElettrovalvola(m.immagineLavoro(), i);
    };
    AzioneRighe programma;
    programma.didascalia = kProgramma.italiano;
    programma.idCatalogo = kProgramma.id;
    // The valve dialog edits the same working image, and gets the list's mark-modified callback so
    // its OK counts as a change.
    programma.editore = [](ModelloEditore& m, int i) {
        return apriElettrovalvola(m.immagineLavoro(), i, m.segnaModificatoRighe());
    };
    AzioneRighe reset;
    reset.didascalia = kReset.italiano;
    reset.idCatalogo = kReset.id;
    // Reset writes the defaults straight into the working image without a dialog: output 0, time
    // kTempoValvolaPredefinito (600 s) and the mains bit cleared.
    reset.esegui = [](ModelloEditore& m, int i, UserChannel&) {
        const Immagine& img = m.immagineLavoro();
        img.scrivi(kUscitaValvola, i, 0);
        img.scrivi(kTempoValvola, i, kTempoValvolaPredefinito);
        img.scrivi(kAcquedottoValvola, i, 0);
        // A change made at once is never lost on close.
        if (auto segna = m.segnaModificatoRighe()) segna();
        return true;
    };
    r.azioni = {programma, reset};
    r.doppioClic = 0;
    r.nessunaSelezione = "Nessuna uscita elettrovalvola \u00e9 stata selezionata";
    // These are exactly the three positions each row reads.
    r.aree = {kUscitaValvola, kTempoValvola, kAcquedottoValvola};
    return r;
}

}  // namespace

// Shared by the dialog's list and the "irrigation-activations" section, so both edit the same 28
// weekly times, activation i being at +14 + 2i.
DefTimerSettimanali attivazioniIrrigazione() {
    DefTimerSettimanali t;
    t.orario = at(kAttivazioniIrrigazione, 2, 2);
    t.numero = kNumeroAttivazioniIrrigazione;
    t.fine = FineSettimana::Disattivato;
    t.titolo = {"Attivazione settimanale irrigazione", 0};
    t.intestazione = {"Attivazione nr.", 0};
    t.separatore = "\t";
    t.conReset = true;
    return t;
}

// The header shows the 1-based valve number, while the fields use the 0-based index passed to
// apriModello.
DefEditore definizioneElettrovalvola(int valvola) {
    DefEditore e;
    e.titolo = kTitoloElettrovalvola.italiano;
    e.idTitolo = kTitoloElettrovalvola.id;
    e.intestazioni = {{"Elettrovalvola nr.", 0, std::to_string(valvola + 1)}};
    e.campi = {
        uscitaIrrigazione("uscita", kUscitaValvola, "Uscita", 393, kMascheraUsciteIrrigazione),
        numero("tempo", kTempoValvola, "Tempo", 0, 0, 65535).conUnita("secondi"),
        bit("richiestaAcquedotto", kAcquedottoValvola, 0, "Richiesta connessione acquedotto", 0)};
    return e;
}

std::unique_ptr<ModelloEditore> apriElettrovalvola(const Immagine& immagine, int valvola,
                                                   std::function<void()> segnaModificato) {
    return apriModello(definizioneElettrovalvola(valvola), immagine, valvola,
                       std::move(segnaModificato));
}

// The stored output is cut to 16 bits before formatting. A set mains bit prints "preferenza
// acquedotto". For example, index 4 with time 600 and the bit clear gives a row starting "5" and
// ending "600 secondi\tfunzionamento normale".
std::string rigaElettrovalvola(const Immagine& img, int i) {
    return std::to_string(i + 1) + "\tuscita " +
           testoOutput(FormatoRiferimento::OutputPanel, uint16_t(img.leggi(kUscitaValvola, i)),
                       img.pannello()) +
           "\ttempo " + std::to_string(img.leggi(kTempoValvola, i)) + " secondi\t" +
           (img.leggi(kAcquedottoValvola, i) ? "preferenza acquedotto" : "funzionamento normale");
}

DefEditore definizioneIrrigazione() {
    DefEditore e;
    e.titolo = kTitoloIrrigazione.italiano;
    e.idTitolo = kTitoloIrrigazione.id;
    e.soloOk = true;
    auto& c = e.campi;
    c.push_back(bit("automatica", at(kOpzioniIrrigazione, 1), 0x01,
                    "Attiva la modalit\u00e0 automatica", 0));
    c.push_back(bit("comandoManuale", at(kOpzioniIrrigazione, 1), 0x02,
                    "Comando manuale senza codice abilitato domotica", 0));
    e.ricostruiti = {at(kOpzioniIrrigazione, 1)};
    // The season occupies the four bytes after the option byte and is placed on the general page.
    stagione(e, kOpzioniIrrigazione + 1, kPaginaGeneraleIrrigazione);
    inRiquadro(c, "Sensori e uscite",
               {input("sensoreLivelloPozzo", at(kLivelloPozzo, 2),
                      "Ingresso sensore livello acqua pozzo", 0, kMascheraSensori, kProgramma),
                input("sensoreUmidita", at(kUmidita, 2), "Ingresso sensore esterno umidit\u00e0", 0,
                      kMascheraSensori, kProgramma),
                uscitaIrrigazione("uscitaPompaPozzo", at(kPompaPozzo, 2),
                                  "Uscita pilotaggio pompa pozzo", 0, kMascheraUsciteIrrigazione),
                uscitaIrrigazione("uscitaAcquedotto", at(kAcquedotto, 2),
                                  "Uscita pilota elettrovalvola acquedotto", 0,
                                  kMascheraUsciteIrrigazione)});
    inRiquadro(
        c, "Preavviso attivazione",
        {numero("preavvisoMinuti", at(kPreavvisoMinuti, 1), "Tempo", 0, 0, 255).conUnita("minuti"),
         uscitaIrrigazione("uscitaPreavviso", at(kUscitaPreavviso, 2), "Uscita", 393,
                           kMascheraPreavviso)});
    // Both boxes of the general page are given here, next to the page that holds the two lists
    // below.
    e.riquadri.push_back({"Sensori e uscite", 0, kPaginaGeneraleIrrigazione, 2, 1});
    e.riquadri.push_back({"Preavviso attivazione", 0, kPaginaGeneraleIrrigazione, 2, 1});
    // The lists take their captions from their boxes.
    inRiquadro(c, "Attivazioni settimanali",
               {righe("attivazioni", "", 0, righeTimerSettimanali(attivazioniIrrigazione()))});
    inRiquadro(c, "Elettrovalvole di zona",
               {righe("elettrovalvole", "", 0, righeElettrovalvole())});
    e.riquadri.push_back({"Attivazioni settimanali", 0, kPaginaProgrammi, 0, 1});
    e.riquadri.push_back({"Elettrovalvole di zona", 0, kPaginaProgrammi, 1, 1});
    return e;
}

std::unique_ptr<ModelloEditore> apriIrrigazione(DocumentoTalven& doc,
                                                std::function<void()> segnaModificato) {
    return apriModello(definizioneIrrigazione(), Immagine(doc), 0, std::move(segnaModificato));
}

void aggiungiSezioniIrrigazione(std::vector<Sezione>& sezioni) {
    sezioni.push_back(sezioneSingola("irrigation", kTitoloIrrigazione.italiano, Korval,
                                     [](DocumentoTalven& d, std::function<void()> segna) {
                                         return apriIrrigazione(d, std::move(segna));
                                     }));
    // Section numbers run from 1 to 28. The n - 1 turns them into the 0-based activation index, so
    // number 1 edits the time at +14.
    sezioni.push_back(sezioneNumerata(
        "irrigation-activations", "Attivazione settimanale irrigazione", Korval,
        {"Attivazione", [](const Pannello&) { return kNumeroAttivazioniIrrigazione; }},
        [](DocumentoTalven& d, int n, std::function<void()> segna) {
            return apriTimerSettimanale(attivazioniIrrigazione(), Immagine(d), n - 1,
                                        std::move(segna));
        }));
    // Number n opens the dialog of valve index n - 1, on an image of the whole document rather
    // than on a dialog's working image.
    sezioni.push_back(
        sezioneNumerata("irrigation-valves", kTitoloElettrovalvola.italiano, Korval,
                        {"Elettrovalvola", [](const Pannello&) { return kNumeroElettrovalvole; }},
                        [](DocumentoTalven& d, int n, std::function<void()> segna) {
                            return apriElettrovalvola(Immagine(d), n - 1, std::move(segna));
                        }));
}

}  // namespace talven::editors

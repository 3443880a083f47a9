/*
 * Builds the editor definitions, summary models and menu sections for the 32 alarm groups and the
 * automatic-group settings. Every field position comes from the panel's memory map, with the
 * Vestra or Korval offset chosen by `p.vestra`. The definition functions return `DefEditore`
 * descriptions, and the `apri*` functions hand these to `apriModello` together with the document's
 * image and a record index. That index is the element each strided position reads. The two summary
 * classes read the same image directly to print one row per record and to reset records.
 * `aggiungiSezioniGruppi` registers both editors and turns the number a section item shows back
 * into a record index.
 */
#include "editors/security/Gruppi.h"

#include <array>

#include "editors/pattern/Riferimenti.h"
#include "editors/pattern/Righe.h"
#include "model/DocumentoTalven.h"
#include "model/MappaImmagine.h"
#include "model/Predefiniti.h"
#include "text/CampiTesto.h"
#include "text/Gruppi.h"
#include "text/Lingua.h"

namespace talven::editors {

namespace {

// The box captions also act as keys. `inRiquadro` files fields under them, `e.riquadri` matches
// them by text, and `ModelloGruppo::riquadroAbilitato` compares against `kRiquadroSirene`, so each
// caption must read the same in all three places.
constexpr const char* kRiquadroGenericoGruppi = "Funzioni generiche di gruppo";
constexpr const char* kRiquadroOrAnd = "Funzioni OR-AND linee abbinate al gruppo";
constexpr const char* kRiquadroSirene = "Sirene";

// The alarm logic of a group: the low nibble of `logica`.
constexpr VoceLista kModiGruppo[] = {
    {0, "Solo raggruppamento inputs", kStessoTesto},
    {1, "Allarme per OR inputs abbinati", kStessoTesto},
    {2, "Allarme per AND inputs abbinati", kStessoTesto},
    {3, "Allarme per AND numero minimo inputs", kStessoTesto},
};
// This must equal the code of "AND numero minimo inputs" in `kModiGruppo`, because the rule in
// `definizioneGruppo` enables the minimum-count field only for this mode.
constexpr int kModoAndMinimo = 3;
// The same modes as the summary words them; an unknown mode has no text.
constexpr std::array<std::pair<const char*, int>, 4> kModiRiassunto{{
    {"solo raggruppamento", 548},
    {"OR degli inputs abbinati", 549},
    {"AND degli inputs abbinati", 550},
    {"AND minimo numero inputs", 551},
}};

// Each group has eight 2-byte alarm-output slots in the table at `usciteAllarme`, so group k's
// slots start at k*16 bytes; for example, group 3 starts at offset 48.
constexpr int kRigheUscite = 8;
constexpr int kRigheLinee = 16;

uint32_t baseGruppi(const Pannello& p) {
    return uint32_t(p.vestra ? kMappaVestra.gruppi : kMappaKorval.gruppi);
}
uint32_t autoriattivazione(const Pannello& p) {
    return uint32_t(p.vestra ? vestra::kAutoriattivazione : korval::kAutoriattivazione);
}
uint32_t usciteAllarme(const Pannello& p) {
    return uint32_t(p.vestra ? vestra::kUsciteAllarme : korval::kUsciteAllarme);
}

// The position names the field in record 0 with a step of `kDimGruppo`, so the element index the
// model is opened with picks the record.
Posizione campoGruppo(const Pannello& p, size_t offset, uint32_t larghezza) {
    return at(baseGruppi(p) + uint32_t(offset), larghezza, kDimGruppo);
}

// A list of `righe` references at `pos` (row = element), with "Programma" (the chooser of
// `riferimento`), "Reset" and "Reset tutto" after a question, working on the editor's copy.
DefRighe righeRiferimenti(int righe, Posizione pos, DefCampo riferimento, FormatoRiferimento f,
                          std::string confermaTutto, std::string nessunaSelezione) {
    DefRighe r;
    // The row count is fixed, so the list always shows every slot, empty ones included.
    r.numero = [righe](const ModelloEditore&) { return righe; };
    r.riga = [pos, f](const ModelloEditore& m, int i) {
        // Each row is read from the editor's working image, not the saved one, so edits made with
        // "Programma" or "Reset" show before the dialog is confirmed.
        uint16_t valore = uint16_t(m.immagineLavoro().leggi(pos, i));
        return std::to_string(i + 1) + "\t" + testoOutput(f, valore, m.pannello());
    };
    AzioneRighe reset;
    reset.didascalia = kReset.italiano;
    reset.idCatalogo = kReset.id;
    // "Reset" clears only the selected row `i`, writing 0 to that slot.
    reset.esegui = [pos](ModelloEditore& m, int i, UserChannel&) {
        m.immagineLavoro().scrivi(pos, i, 0);
        return true;
    };
    AzioneRighe resetTutto;
    resetTutto.didascalia = kResetTutto.italiano;
    resetTutto.idCatalogo = kResetTutto.id;
    // "Reset tutto" needs no selected row, but it runs only after the `confermaTutto` question. It
    // then zeroes all `righe` slots at `pos`.
    resetTutto.richiedeRiga = false;
    resetTutto.conferma = std::move(confermaTutto);
    resetTutto.esegui = [pos, righe](ModelloEditore& m, int, UserChannel&) {
        for (int i = 0; i < righe; ++i) m.immagineLavoro().scrivi(pos, i, 0);
        return true;
    };
    // The action order fixed here, "Programma", "Reset", "Reset tutto", is the order the list's
    // actions are given in.
    r.azioni = {azioneScelta(kProgramma.italiano, kProgramma.id, std::move(riferimento)),
                std::move(reset), std::move(resetTutto)};
    r.nessunaSelezione = std::move(nessunaSelezione);
    r.suCopia = true;
    r.aree = {pos};
    return r;
}

}  // namespace

int numeroMostratoGruppo(const Pannello& p, int k) {
    return p.vestra ? k + 1 : k;
}

// There are always `kNumeroGruppi` items, and the first is numbered as record 0 is shown. Items
// therefore run 0..31 on Korval and 1..32 on Vestra.
DimensioneVoci vociGruppi(std::string didascalia) {
    return {std::move(didascalia), [](const Pannello&) { return kNumeroGruppi; },
            [](const Pannello& p) { return numeroMostratoGruppo(p, 0); }};
}

DefEditore definizioneGruppo(const Pannello& p, int k) {
    DefEditore e;
    e.titolo = kTitoloGruppo;
    e.idTitolo = 429;
    e.intestazioni = {{"Numero", 519, std::to_string(numeroMostratoGruppo(p, k))}};
    auto& c = e.campi;
    // The name is a fixed run of `gruppo::kLunghezzaNome` bytes in each record, stepped by
    // `kDimGruppo` like the other per-record fields.
    c.push_back(nome("nome",
                     byteA(baseGruppi(p) + gruppo::kNome, gruppo::kLunghezzaNome, kDimGruppo),
                     "Nome", 430));

    // This position already includes group k's offset, because its element index is the row (0..7)
    // of the output list, not the group.
    const Posizione uscite = at(usciteAllarme(p) + uint32_t(k) * 2 * kRigheUscite, 2, 2);
    // The re-arming time sits in its own table of 2-byte values, one per group with step 2, so the
    // model's element index k selects group k's value. It accepts 0..65535 seconds.
    inRiquadro(c, kRiquadroGenericoGruppi,
               {numero("autoriattivazione", at(autoriattivazione(p), 2, 2),
                       "Autoriattivazione gruppo (secondi)", 752, 0, 65535),
                righe("usciteAllarme", "Uscite di allarme abbinate", 751,
                      righeRiferimenti(
                          kRigheUscite, uscite,
                          output("uscita", uscite, "", 0, 0xE03F, FormatoRiferimento::OutputPanel),
                          FormatoRiferimento::OutputPanel,
                          "Richiesto annullamento totale abbinamento outputs. Proseguo?",
                          "Nessun output é stato selezionato"))});

    // The OR/AND input list is addressed from record k itself for the same reason as `uscite`: its
    // element index is the row 0..15.
    const Posizione linee =
        at(baseGruppi(p) + uint32_t(k) * kDimGruppo + uint32_t(gruppo::kLineeOrAnd), 2, 2);
    // Mode and minimum AND count share the `kLogica` byte, with the mode in the low nibble and the
    // count in the high nibble. That is why the count's range stops at 15.
    inRiquadro(
        c, kRiquadroOrAnd,
        {radio("modo", campoGruppo(p, gruppo::kLogica, 1).bits(0x0F), kModiGruppo),
         numero("tempoAnd", campoGruppo(p, gruppo::kTempoAnd, 2), "Tempo AND secondi", 525, 0,
                65535),
         numero("minimoAnd", campoGruppo(p, gruppo::kLogica, 1).bits(0xF0),
                "Numero inputs AND minimo", 547, 0, 15),
         output("outAllarme", campoGruppo(p, gruppo::kOutAllarme, 1), "Kr/Kv outputs", 545, 0x003F),
         righe("lineeOrAnd", "Linee abbinate OR-AND", 544,
               righeRiferimenti(kRigheLinee, linee, input("linea", linee, "", 0, 0x801F),
                                FormatoRiferimento::Input,
                                "Richiesto annullamento totale abbinamento inputs. Proseguo?",
                                "Nessun input é stato selezionato"))});
    // The sirens field is marked Korval only. Its whole box is also switched off on Vestra by
    // `ModelloGruppo::riquadroAbilitato`.
    inRiquadro(c, kRiquadroSirene,
               {bits("sireneGruppo", at(korval::kSireneGruppo, 1, 1), "", 0, Korval)});
    // The minimum count follows the mode; disabled it keeps its value, stored all the same.
    e.regole = {abilitaSe({"minimoAnd"}, "modo",
                          [](const Valore& v) { return v.valido && v.numero == kModoAndMinimo; })};
    e.riquadri = {{kRiquadroGenericoGruppi, 753, "", 0},
                  {kRiquadroOrAnd, 754, "", 1},
                  {kRiquadroSirene, 0, "", 0}};
    return e;
}

bool ModelloGruppo::riquadroAbilitato(const std::string& riquadro) const {
    // On Vestra the sirens box is always off. For every other box, and for the sirens on Korval,
    // the base class decides.
    if (riquadro == kRiquadroSirene && pannello().vestra) return false;
    return ModelloEditore::riquadroAbilitato(riquadro);
}

namespace {
// The group summary turns `conCopia` off and `rigaInCima` on. The automatic-groups config below
// differs only in leaving `rigaInCima` at its default.
ConfigRiassunto configRiassuntoGruppi() {
    ConfigRiassunto c;
    c.conCopia = false;
    c.rigaInCima = true;
    return c;
}
}  // namespace

// The `Tracciato` is empty, so this summary has no listed defaults or copy positions, and
// resetting a record goes through `ripristinaVoce`. The first and last prompts are localized
// through `testoLingua`, and the two middle texts are empty.
RiassuntoGruppi::RiassuntoGruppi(const Immagine& immagine, UserChannel& canale,
                                 std::function<void()> segnaModificato)
    : ModelloRiassunto(immagine, kNumeroGruppi, Tracciato{},
                       {testoLingua("Nessun gruppo é stato selezionato", 734), "", "",
                        testoLingua("Richiesta reinizializzazione totale gruppi. Proseguo?", 735)},
                       canale, std::move(segnaModificato), configRiassuntoGruppi()) {}

std::string RiassuntoGruppi::riga(int k) const {
    const Pannello& p = immagine().pannello();
    // Reads record k straight from the main block of the stored image, not from an editor's
    // working copy.
    const uint8_t* r = immagine().blocco(Area::Principale).data() + baseGruppi(p) + k * kDimGruppo;
    // On Korval, record 2 gives a row that starts with "2\t(" followed by the group's letter, then
    // "settore " and the name read from the record's name bytes.
    std::string testo = std::to_string(numeroMostratoGruppo(p, k)) + "\t(" + letteraGruppo(k) +
                        ")\t" + testoLingua("settore ", 47) +
                        testoDaCampo(r + gruppo::kNome, gruppo::kLunghezzaNome) + "\t";
    // Only the low nibble is used, so the minimum count stored in the high nibble never affects
    // the text. A byte of 0x32 yields mode 2, while modes 4..15 add no mode text.
    unsigned modo = r[gruppo::kLogica] & 0x0F;
    if (modo < kModiRiassunto.size())
        testo += testoLingua(kModiRiassunto[modo].first, kModiRiassunto[modo].second);
    return testo;
}

void RiassuntoGruppi::ripristinaVoce(int k) {
    // Resets record k in place, at the same offset that `riga` reads.
    ripristinaGruppo(immagine().blocco(Area::Principale).data() +
                     baseGruppi(immagine().pannello()) + size_t(k) * kDimGruppo);
}

namespace {
uint32_t baseAutomatici(const Pannello& p) {
    return uint32_t(p.vestra ? kMappaVestra.gruppiAutomatici : kMappaKorval.gruppiAutomatici);
}
// Each setting takes 8 bytes: the 4-byte pilot-group field first, then the 4-byte servant-group
// field. Setting element 2 therefore has its pilots at base+16 and its servants at base+20.
Posizione pilota(const Pannello& p) {
    return at(baseAutomatici(p), 4, 8);
}
Posizione servi(const Pannello& p) {
    return at(baseAutomatici(p) + 4, 4, 8);
}
ConfigRiassunto configRiassuntoAutomatici() {
    ConfigRiassunto c;
    c.conCopia = false;
    return c;
}
}  // namespace

// `n` is 1-based and appears unchanged in the header; `apriGruppiAutomatici` subtracts one to get
// the element.
DefEditore definizioneGruppiAutomatici(const Pannello& p, int n) {
    DefEditore e;
    e.titolo = kTitoloGruppiAutomatici;
    e.idTitolo = 425;
    e.intestazioni = {{"Impostazione nr.", 426, std::to_string(n)}};
    e.campi = {gruppi("pilota", pilota(p), "Gruppi pilota", 427),
               gruppi("servi", servi(p), "Gruppi servi", 428)};
    return e;
}

// The `Tracciato` pairs both the pilot and servant positions with the value 0. Unlike the group
// summary, its prompts are passed as plain Italian strings.
RiassuntoGruppiAutomatici::RiassuntoGruppiAutomatici(const Immagine& immagine, UserChannel& canale,
                                                     std::function<void()> segnaModificato)
    : ModelloRiassunto(
          immagine, kNumeroGruppiAutomatici,
          Tracciato{{{pilota(immagine.pannello()), 0}, {servi(immagine.pannello()), 0}}, {}},
          {"Nessuna impostazione é stata selezionata", "", "",
           "Richiesta reinizializzazione totale impostazioni. Proseguo?"},
          canale, std::move(segnaModificato), configRiassuntoAutomatici()) {}

std::string RiassuntoGruppiAutomatici::riga(int n) const {
    const Pannello& p = immagine().pannello();
    // Rows are numbered from 1 while `n` is the 0-based element, so element 0 prints as setting 1.
    return std::to_string(n + 1) + "\ti gruppi pilota sono " +
           testoGruppi(immagine().leggi(pilota(p), n)) + " ed i gruppi servi sono " +
           testoGruppi(immagine().leggi(servi(p), n));
}

std::unique_ptr<ModelloGruppo> apriGruppo(DocumentoTalven& doc, int k,
                                          std::function<void()> segnaModificato) {
    // `k` becomes the model's element index, which selects record k in every position stepped by
    // `kDimGruppo` and in the 2-byte re-arming table.
    return apriModello<ModelloGruppo>(definizioneGruppo(pannelloDi(doc), k), Immagine(doc), k,
                                      std::move(segnaModificato));
}

std::unique_ptr<RiassuntoGruppi> apriRiassuntoGruppi(DocumentoTalven& doc, UserChannel& canale,
                                                     std::function<void()> segnaModificato) {
    return std::make_unique<RiassuntoGruppi>(Immagine(doc), canale, std::move(segnaModificato));
}

std::unique_ptr<ModelloEditore> apriGruppiAutomatici(DocumentoTalven& doc, int n,
                                                     std::function<void()> segnaModificato) {
    // The section passes the 1-based `n`, while the element is 0-based; setting 1 opens element 0.
    return apriModello(definizioneGruppiAutomatici(pannelloDi(doc), n), Immagine(doc), n - 1,
                       std::move(segnaModificato));
}

std::unique_ptr<RiassuntoGruppiAutomatici> apriRiassuntoGruppiAutomatici(
    DocumentoTalven& doc, UserChannel& canale, std::function<void()> segnaModificato) {
    return std::make_unique<RiassuntoGruppiAutomatici>(Immagine(doc), canale,
                                                       std::move(segnaModificato));
}

void aggiungiSezioniGruppi(std::vector<Sezione>& sezioni) {
    sezioni.push_back({"groups",
                       kTitoloGruppo,
                       429,
                       Entrambi,
                       {vociGruppi("Gruppo")},
                       [](DocumentoTalven& d, const Voce& v, std::function<void()> segna) {
                           // Turns the shown item number back into a record index. On Vestra, item
                           // 5 minus the shown number of record 0 (1) gives record 4; on Korval,
                           // item 5 is record 5.
                           const int k = v[0] - numeroMostratoGruppo(pannelloDi(d), 0);
                           return std::unique_ptr<ModelloEditore>(
                               apriGruppo(d, k, std::move(segna)));
                       }});
    sezioni.push_back({"automatic-groups",
                       kTitoloGruppiAutomatici,
                       425,
                       Entrambi,
                       {{"Impostazione", [](const Pannello&) { return kNumeroGruppiAutomatici; }}},
                       [](DocumentoTalven& d, const Voce& v, std::function<void()> segna) {
                           // The item number is passed as `n` without change, and
                           // `apriGruppiAutomatici` then converts it to a 0-based element.
                           return apriGruppiAutomatici(d, v[0], std::move(segna));
                       }});
}

}  // namespace talven::editors

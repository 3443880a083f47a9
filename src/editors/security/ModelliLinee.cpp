/*
 * Builds the input editors and summaries over a configuration image, for the main board and for
 * one input-expansion record. `ModelloLinea` adds command-mode rules to the generic field editor:
 * `modoComando` reads the current "attiva" code, and each of its overrides (field enabling, frame
 * enabling, labels, change handling, masks) depends on that result. `RiassuntoLinee` renders one
 * tab-separated row per input, looking up field positions in a definition built once and reading
 * them at the row's index. The `apri...` factories pick the image, turn the 1-based input into a
 * 0-based index and load the editor; `aggiungiSezioniLinee` registers both editors as sections.
 */
#include "editors/security/ModelliLinee.h"

#include <set>

#include "common/Bytes.h"
#include "editors/pattern/Riferimenti.h"
#include "editors/security/Periferiche.h"
#include "model/DocumentoTalven.h"
#include "text/CampiTesto.h"
#include "text/Gruppi.h"

namespace talven::editors {

namespace {

// Controls that a command activation mode disables.
const std::set<std::string> kSpentiDaComando{"canaleRadio",
                                             "supervisionato",
                                             "supervisioneVeloce",
                                             "sireneLinea",
                                             "numeroImpulsiAnomalia",
                                             "integrazioneImpulsi",
                                             "inibizioneImpulsi",
                                             "ritardoUscita",
                                             "ritardoIngresso",
                                             "autoesclusione",
                                             "inibizioneAllarme",
                                             "controlli",
                                             "outAllarme",
                                             "outTamper",
                                             "outPreallarme",
                                             "outUscita",
                                             "outIngresso",
                                             "outCortesia"};
// Frames switched off as a whole under a command mode; `abilitato` checks them against each
// field's `riquadro`, and `riquadroAbilitato` checks them against the frame itself.
const std::set<std::string> kRiquadriSpentiDaComando{"Tipo di attivazione", "Varie", "Sirene"};

// rfind from position 0 can only match at the start, so this is a prefix test: "outParziale3"
// matches, "xoutParziale3" does not.
bool eParziale(const std::string& chiave) {
    return chiave.rfind("outParziale", 0) == 0;
}

// Mask of the partial outputs of an expansion input that commands motors or group blinds.
constexpr uint16_t kMascheraParzialiMotori = 0xD03F;

}  // namespace

// The layout is kept only for `maschera`, which treats expansion inputs differently; everything
// else goes to the base editor.
ModelloLinea::ModelloLinea(Disposizione d, DefEditore def, const Immagine& immagine, int indice,
                           std::function<void()> segnaModificato)
    : ModelloEditore(std::move(def), immagine, indice, std::move(segnaModificato)),
      disposizione_(d) {}

// A `vestra` panel never has command modes. Otherwise only activation codes 5..14 count: 7 returns
// 7, while 4 or 15 return -1.
int ModelloLinea::modoComando() const {
    if (pannello().vestra) return -1;
    int64_t attiva = numero("attiva");
    if (attiva < 5 || attiva > 14) return -1;
    return int(attiva);
}

// The base rule runs first, so a field it disables stays disabled. Outside a command mode nothing
// more is switched off. Inside one, the listed keys and every field in a listed frame go off, and
// partial outputs stay on except in modes 11..13: mode 12 disables "outParziale1", mode 14 keeps
// it.
bool ModelloLinea::abilitato(const DefCampo& c) const {
    if (!ModelloEditore::abilitato(c)) return false;
    int modo = modoComando();
    if (modo < 0) return true;
    if (kSpentiDaComando.count(c.chiave) || kRiquadriSpentiDaComando.count(c.riquadro))
        return false;
    if (eParziale(c.chiave)) return modo < 11 || modo > 13;
    return true;
}

// On a `vestra` panel the "Sirene" frame is always off. The other listed frames go off only while
// a command mode is selected.
bool ModelloLinea::riquadroAbilitato(const std::string& riquadro) const {
    if (riquadro == "Sirene" && pannello().vestra) return false;
    return modoComando() < 0 || !kRiquadriSpentiDaComando.count(riquadro);
}

// Only partial outputs under a command mode get new labels. k is the key's last digit minus one,
// so "outParziale3" gives k = 2. Modes 5..10 then label it "Uscita 3", and mode 14 takes the motor
// label for that k (k = 3 gives "Discesa 2"). Modes 11..13 and every other field keep the base
// label.
std::string ModelloLinea::etichetta(const DefCampo& c) const {
    int modo = modoComando();
    if (eParziale(c.chiave) && modo >= 0) {
        int k = c.chiave.back() - '1';
        if (modo >= 5 && modo <= 10) return "Uscita " + std::to_string(k + 1);
        if (modo == 14) {
            static const char* const kMotori[] = {"Salita 1", "Discesa 1", "Salita 2", "Discesa 2"};
            return kMotori[k];
        }
    }
    return ModelloEditore::etichetta(c);
}

// After the base handling, a change of "attiva" into any command mode forces "inerzialitaAnomalia"
// to 2. Leaving a command mode does not restore the previous value.
void ModelloLinea::cambiato(const std::string& chiave) {
    ModelloEditore::cambiato(chiave);
    if (chiave == "attiva" && modoComando() >= 0) impostaNumero("inerzialitaAnomalia", 2);
}

// Only expansion inputs in mode 9 or higher are affected; `modoComando` is -1 on `vestra`, so
// those panels are never affected. There the declared partial-output bits are ANDed with 0xD03F: a
// declared 0xFFFF becomes 0xD03F, which clears bits 6..11 and 13.
uint32_t ModelloLinea::maschera(const DefCampo& c, uint32_t dichiarata) const {
    if (disposizione_ == Disposizione::Espansione && eParziale(c.chiave) && modoComando() >= 9)
        return dichiarata & kMascheraParzialiMotori;
    return dichiarata;
}

// The row count is fixed at kNumeroLinee. The definition is built once, for input 1 (expansion 0
// in the expansion layout), and `riga` reads its positions at each row's index.
RiassuntoLinee::RiassuntoLinee(Disposizione d, const Immagine& immagine, UserChannel& canale,
                               std::function<void()> segnaModificato)
    : ModelloRiassunto(immagine, kNumeroLinee, tracciatoLinee(d, immagine.pannello()),
                       testiRiassuntoLinee(), canale, std::move(segnaModificato)),
      disposizione_(d),
      def_(d == Disposizione::Scheda ? definizioneLineaKV(immagine.pannello(), 1)
                                     : definizioneLineaIbra(immagine.pannello(), 0, 1)) {}

std::string RiassuntoLinee::riga(int i) const {
    // Looks up a field position by key. A key missing from the definition throws
    // std::invalid_argument carrying that key, so it never yields an empty cell.
    auto campo = [this](const std::string& chiave) -> const Posizione& {
        for (const DefCampo& c : def_.campi)
            if (c.chiave == chiave) return c.pos;
        throw std::invalid_argument(chiave);
    };
    auto leggi = [&](const std::string& chiave) { return immagine().leggi(campo(chiave), i); };
    std::span<uint8_t> nome = immagine().byte(campo("nome"), i);
    // Rows start with the 1-based number, so row 0 shows "1", followed by the decoded name bytes.
    std::string r = std::to_string(i + 1) + "\t" + testoDaCampo(nome.data(), nome.size()) + "\t";
    bool vestra = immagine().pannello().vestra;
    // On a panel other than `vestra`, a nonzero radio-channel field replaces the type text;
    // `vestra` rows always show the type.
    if (!vestra && leggi("canaleRadio"))
        r += "canale radio";
    else
        r += testoTipoRiga(int(leggi("tipo")));
    r += '\t';
    r += testoAttivaRiga(int(leggi("attiva")));
    r += '\t';
    r += testoStatoRiga(int(leggi("stato")));
    // The group column exists only off `vestra`, so `vestra` rows have one column fewer.
    if (!vestra) {
        r += '\t';
        r += testoGruppi(leggi("gruppi"));
    }
    return r;
}

namespace {
// Expansion numbers are 1-based and records 0-based, so expansion 2 reads record 1.
Immagine espansione(DocumentoTalven& doc, int numero) {
    return Immagine(doc).conRecord(Area::EspansioneInput, numero - 1);
}
}  // namespace

// `input` 1 becomes index 0; `carica` fills the editor's fields before it is returned.
std::unique_ptr<ModelloLinea> apriLineaKV(DocumentoTalven& doc, int input,
                                          std::function<void()> segnaModificato) {
    auto m = std::make_unique<ModelloLinea>(Disposizione::Scheda,
                                            definizioneLineaKV(pannelloDi(doc), input),
                                            Immagine(doc), input - 1, std::move(segnaModificato));
    m->carica();
    return m;
}

std::unique_ptr<ModelloLinea> apriLineaIbra(DocumentoTalven& doc, int numeroEspansione, int input,
                                            std::function<void()> segnaModificato) {
    // The expansion and input numbers go to the definition unchanged; only the image and the index
    // are converted to 0-based.
    auto m = std::make_unique<ModelloLinea>(
        Disposizione::Espansione, definizioneLineaIbra(pannelloDi(doc), numeroEspansione, input),
        espansione(doc, numeroEspansione), input - 1, std::move(segnaModificato));
    m->carica();
    return m;
}

std::unique_ptr<RiassuntoLinee> apriRiassuntoLineeKV(DocumentoTalven& doc, UserChannel& canale,
                                                     std::function<void()> segnaModificato) {
    return std::make_unique<RiassuntoLinee>(Disposizione::Scheda, Immagine(doc), canale,
                                            std::move(segnaModificato));
}

std::unique_ptr<RiassuntoLinee> apriRiassuntoLineeIbra(DocumentoTalven& doc, int numeroEspansione,
                                                       UserChannel& canale,
                                                       std::function<void()> segnaModificato) {
    return std::make_unique<RiassuntoLinee>(Disposizione::Espansione,
                                            espansione(doc, numeroEspansione), canale,
                                            std::move(segnaModificato));
}

// Both sections share the 16-entry "Input" dimension. The expansion section puts a dimension sized
// by `espansioniDi` in front of it, so its `Voce` holds the expansion first and the input second,
// matching the order of `v[0]` and `v[1]` below.
void aggiungiSezioniLinee(std::vector<Sezione>& sezioni) {
    DimensioneVoci input{"Input", [](const Pannello&) { return kNumeroLinee; }};
    sezioni.push_back({"inputs",
                       kTitoloLineaKV,
                       563,
                       Entrambi,
                       {input},
                       [](DocumentoTalven& d, const Voce& v, std::function<void()> segna) {
                           return std::unique_ptr<ModelloEditore>(
                               apriLineaKV(d, v[0], std::move(segna)));
                       }});
    sezioni.push_back({"expansion-inputs",
                       kTitoloLineaIbra,
                       636,
                       Entrambi,
                       {{kEtichettaIbra, espansioniDi}, input},
                       [](DocumentoTalven& d, const Voce& v, std::function<void()> segna) {
                           return std::unique_ptr<ModelloEditore>(
                               apriLineaIbra(d, v[0], v[1], std::move(segna)));
                       }});
}

}  // namespace talven::editors

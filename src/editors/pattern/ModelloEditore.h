#pragma once
// The Qt-free half of an editor dialog: it loads the declared fields of one item from the image
// into plain values, validates them, and stores them back, each through its kind. The dialog
// only shows the values, hands back what the person typed or chose, and asks which controls are
// enabled and how they are labelled. The command line (show, set, diff) and the reports use the
// same model, so a field looks and checks the same everywhere.
//
// Editors with rules of their own declare them (Regola) or derive and override the hooks.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/UserChannel.h"
#include "editors/pattern/Campo.h"

namespace talven::editors {

// A read-only line at the top of the editor ("Numero input/canale" 3).
struct Intestazione {
    std::string didascalia;
    int idCatalogo = 0;
    std::string valore;
};

// A box of the dialog: its caption and catalogue number, the page (tab) it sits on, the column
// of the dialog it goes in (-1: the next free one), how many columns its fields fill, and whether
// each field's caption heads its column instead of standing beside it.
struct DefRiquadro {
    std::string nome;
    int idCatalogo = 0;
    std::string pagina;
    int colonna = -1;
    int colonne = 1;
    bool etichetteSopra = false;
};

// A rule across fields, declared where it is simple.
struct Regola {
    enum Tipo {
        AbilitaSe,    // `bersagli` (fields or boxes) are enabled only while `condizione` (or
                      // `condizioneModello`, over several fields) holds
        Escludono,    // `bersagli` exclude each other: check boxes, where the bits ticked in
                      // one are cleared in the others; or numbers (`numerica`), where a value
                      // entered in one sets the others to 0
        QuandoCambia  // when `sorgente` changes in the dialog, `azione` runs (and on OK too,
                      // before anything is stored, when `suOk`)
    };
    Tipo tipo;
    std::vector<std::string> bersagli;
    std::string sorgente;
    std::function<bool(const Valore&)> condizione;
    std::function<void(class ModelloEditore&)> azione;
    bool suOk = false;
    std::function<bool(const class ModelloEditore&)> condizioneModello = {};
    bool numerica = false;   // Escludono over numbers
    bool ancheZero = false;  // ... where entering 0 clears the others too
};
Regola abilitaSe(std::vector<std::string> bersagli, std::string sorgente,
                 std::function<bool(const Valore&)> condizione);
// The same over the editor's values, for a condition on several fields ("while one of two boxes
// is ticked").
Regola abilitaSe(std::vector<std::string> bersagli,
                 std::function<bool(const ModelloEditore&)> condizione);
// Check boxes over bit sets that exclude each other: the bits just ticked in one are cleared in
// the others.
Regola escludono(std::vector<std::string> caselle);
// Numbers that exclude each other: a value other than 0 entered in one (any value, `ancheZero`)
// sets the others to 0.
Regola escludonoNumeri(std::vector<std::string> campi, bool ancheZero = false);
// `ancheSuOk`: the action also runs when OK stores, so what it sets holds for a stored value the
// person did not change ("DISATTIVATO" clears the groups however the item was loaded).
Regola quandoCambia(std::string sorgente, std::function<void(ModelloEditore&)> azione,
                    bool ancheSuOk = false);

// When OK marks the document modified.
enum class Modifica {
    SempreSuOk,  // every OK (the usual editor)
    SeCambiato,  // only when OK changed a byte of the image
};

// Everything an editor declares.
struct DefEditore {
    std::string titolo;
    int idTitolo = 0;
    std::vector<Intestazione> intestazioni;
    std::vector<DefCampo> campi;
    std::vector<DefRiquadro> riquadri;                    // boxes that need more than a caption
    std::vector<std::pair<std::string, int>> idRiquadri;  // box caption -> catalogue number
    std::vector<Regola> regole;
    // Option words rebuilt from their boxes on OK: cleared before the fields are stored, so the
    // bits no box stands for become 0.
    std::vector<Posizione> ricostruiti;
    Modifica modifica = Modifica::SempreSuOk;
    bool soloOk = false;           // an OK button only (the close box answers as OK)
    bool soloLettura = false;      // a view: nothing is stored
    bool okSenzaModifica = false;  // OK stores without marking the document (views, choosers)
    bool italiano = false;         // the dialog keeps its Italian texts with the English interface
    // The Cancel button's own caption, or a view's closing button's, shown as it is in either
    // language ("" = "Annulla", a view's "Chiudi", both translated).
    std::string annulla;
};

// The first field that fails validation.
// What refuses a change to a field that only shows a value.
inline constexpr const char* kSolaLettura = "campo di sola lettura";

struct ErroreCampo {
    std::string chiave;
    std::string messaggio;
    std::string titolo;  // of the message box ("" = the program's name)
    // A refusal of this one field that does not stop OK (a rule's, from validaRegole): the
    // dialog shows the message, the field keeps its stored value and every other field is
    // stored. The command line, which changes only what it is told, refuses the whole change.
    bool soloCampo = false;
};

class ModelloEditore {
  public:
    // `immagine` holds the blocks the fields live in; `indice` is the 0-based item.
    ModelloEditore(DefEditore def, const Immagine& immagine, int indice,
                   std::function<void()> segnaModificato);
    // Fields of the main image given as one block (tests, small editors).
    ModelloEditore(DefEditore def, std::span<uint8_t> blocco, int indice, Pannello pannello,
                   std::function<void()> segnaModificato);
    virtual ~ModelloEditore() = default;
    ModelloEditore(const ModelloEditore&) = delete;
    ModelloEditore& operator=(const ModelloEditore&) = delete;

    const DefEditore& definizione() const { return def_; }
    const Pannello& pannello() const { return immagine_.pannello(); }
    int indice() const { return indice_; }
    const Immagine& immagine() const { return immagine_; }
    // Where row lists work: the editor's working copy when a row list asks for one, else the
    // image itself.
    const Immagine& immagineLavoro() const { return lavoro_ ? *lavoro_ : immagine_; }
    // What a change made in a row list does to the document: nothing while it works on the
    // copy (OK will), otherwise mark it modified.
    std::function<void()> segnaModificatoRighe() const;
    // What marks the document modified (for a dialog the editor opens on the same document).
    const std::function<void()>& funzioneModifica() const { return segnaModificato_; }
    Contesto contesto() const { return {pannello(), this, rigoroso_}; }
    // Texts given from now on come from the command line (Contesto::rigoroso).
    void testiDaRigaDiComando() { rigoroso_ = true; }

    // Reads every field of the item from the image, then dopoCarica().
    void carica();
    // Loads the same item of another document of the same panel into this editor, which then
    // shows and stores that document's: what opening it there gives, without building the
    // declaration again (a comparison reads thousands of items of two documents). False, with
    // nothing changed, for an editor that cannot move: one opened inside a parent editor, or on
    // blocks given directly. An editor keeps nothing of its item that carica() does not read.
    bool ricaricaSu(DocumentoTalven& altro);
    // The first field (then the first rule) that refuses its value, if any.
    std::optional<ErroreCampo> valida(UserChannel* canale = nullptr);
    // OK: validates; on an error stores nothing and returns it. Otherwise marks the document
    // modified (as the editor's rule says) and writes every field of the panel back. A refusal
    // of one field alone (ErroreCampo::soloCampo) is shown through `canale` and the rest is
    // stored, unless `tuttoONiente` (the command line): then it stops OK like any other.
    std::optional<ErroreCampo> conferma(UserChannel* canale = nullptr, bool tuttoONiente = false);

    // Field values, by key.
    const DefCampo& campo(const std::string& chiave) const;
    bool presente(const std::string& chiave) const;
    const Valore& valore(const std::string& chiave) const;
    int64_t numero(const std::string& chiave) const { return valore(chiave).numero; }
    const std::string& testo(const std::string& chiave) const { return valore(chiave).testo; }
    void impostaValore(const std::string& chiave, Valore v);
    void impostaNumero(const std::string& chiave, int64_t numero);
    // What the person typed (or talven-cli set was given), read by the field's kind.
    void impostaTesto(const std::string& chiave, const std::string& testo);
    void impostaTestoNumero(const std::string& chiave, const std::string& t) {
        impostaTesto(chiave, t);
    }
    // Lists: the code, or no selection.
    void impostaCodice(const std::string& chiave, std::optional<int> codice);
    std::optional<int> codice(const std::string& chiave) const;

    // The value as its control shows it, the entries of its list, radio buttons or boxes.
    std::string testoCampo(const std::string& chiave) const;
    // The same for a field of this editor's own declaration, without looking its name up.
    std::string testoCampo(const DefCampo& c) const;
    std::vector<VoceMostrata> voci(const std::string& chiave) const;
    std::optional<int64_t> codiceMostrato(const std::string& chiave) const;
    // Legacy name of testoCampo for reference fields.
    std::string testoRiferimento(const std::string& chiave) const { return testoCampo(chiave); }
    // The chooser behind a field's button, and its answer on OK (stored at once for a field
    // declared memorizzatoSubito).
    std::optional<RichiestaScelta> richiestaScelta(const std::string& chiave) const;
    void rispostaScelta(const std::string& chiave, uint32_t scelto);

    // Why the value the field holds now is refused, or nothing: the kind's own check, a number
    // that does not fit the field's bits, a reference of a kind its chooser does not offer.
    std::optional<std::string> erroreValore(const std::string& chiave) const;
    // Whether a declared rule makes fields `a` and `b` exclude each other.
    bool siEscludono(const std::string& a, const std::string& b) const;
    // The value of a field as the document holds it now (not as the editor does).
    Valore memorizzato(const std::string& chiave) const;

    // The editor of a sub-dialog opened from a parent editor on the parent's working copy: its
    // OK stores into the copy and then runs the parent's OK, so the parent's store rules hold.
    void inGenitore(std::unique_ptr<ModelloEditore> genitore);
    const ModelloEditore* genitore() const { return genitore_.get(); }
    // The editor whose image is the document's (this one, or the parent at the top).
    const ModelloEditore& radice() const { return genitore_ ? genitore_->radice() : *this; }

    // The stored value without its kind: a number (hexadecimal bytes for texts), and back.
    std::string grezzo(const std::string& chiave) const;
    std::string grezzo(const DefCampo& c) const;
    std::optional<std::string> impostaGrezzo(const std::string& chiave, const std::string& t);

    // Every bit of the image the editor's fields cover (row lists included).
    Impronta impronta() const;

    // Whether the field exists on this panel (its control is disabled otherwise).
    bool delPannello(const DefCampo& c) const { return (c.pannelli & pannello().modello()) != 0; }

    // Hooks for editors with rules of their own.
    // Whether the control of a field (or of a whole box, by its caption) is enabled; by default
    // the field's panel, its read-only mark and the declared AbilitaSe rules decide.
    virtual bool abilitato(const DefCampo& c) const;
    // Whether a field is of the panel and allowed by the declared rules, read-only or not: what
    // a field that only shows a value (a computed text) is shown active by.
    bool attivo(const DefCampo& c) const;
    // By default a box is disabled when every field in it belongs to the other panel, or by
    // the declared AbilitaSe rules that name it.
    virtual bool riquadroAbilitato(const std::string& riquadro) const;
    // Whether one entry of a list or radio field can be chosen on this panel (a disabled radio
    // button); the stored value is shown whatever this says.
    virtual bool voceAbilitata(const DefCampo& /*c*/, int64_t /*codice*/) const { return true; }
    // The caption shown for a field, in the current language.
    virtual std::string etichetta(const DefCampo& c) const;
    // The person changed a field in the dialog (not called while loading); the declared
    // Escludono and QuandoCambia rules run here.
    virtual void cambiato(const std::string& chiave);
    // The allowed kinds handed to the chooser of a field (`dichiarata`: what its kind says).
    virtual uint32_t maschera(const DefCampo& /*c*/, uint32_t dichiarata) const {
        return dichiarata;
    }
    // After every field was loaded; a value may be replaced here (what the dialog shows for a
    // stored value it cannot show).
    virtual void dopoCarica() {}
    // Rules across fields checked on OK after every field's own check; may show messages that
    // do not stop OK through `canale` (which may be null: the command line).
    virtual std::optional<ErroreCampo> validaRegole(UserChannel* /*canale*/) { return {}; }
    // Around the writing of the fields on OK.
    virtual void primaDiMemorizzare() {}
    virtual void dopoMemorizzato(UserChannel* /*canale*/) {}

    // Text of a box caption and of the title in the current language.
    std::string titolo() const;
    std::string testoRiquadro(const std::string& riquadro) const;
    const DefRiquadro* riquadro(const std::string& nome) const;

  protected:
    size_t posizione(const std::string& chiave) const;
    // The bytes of the fields, as the image holds them now (SeCambiato).
    std::vector<uint8_t> istantanea() const;

  private:
    void preparaCopia();
    // Whether a declared AbilitaSe rule disables the field or box now.
    bool spentoDaRegola(const std::string& bersaglio) const;

    DefEditore def_;
    Immagine immagine_;
    std::unique_ptr<Immagine> lavoro_;
    int indice_;
    std::function<void()> segnaModificato_;
    std::vector<Valore> valori_;
    // The values as loaded: a reference's chooser judges only a value that differs from them.
    std::vector<Valore> caricati_;
    bool rigoroso_ = false;
    // The numbers the check-box rules last saw (after loading, after each rule ran).
    std::vector<int64_t> visti_;
    // The index of a field of def_ (given by reference, not by name).
    size_t indiceDi(const DefCampo& c) const;

    // Field index by name, sorted by name: editors of whole tables declare thousands of fields,
    // and every comparison opens thousands of editors (one allocation, not one per name). The
    // names are those of def_, which never changes once the editor is made.
    std::vector<std::pair<std::string_view, uint32_t>> posizioni_;
    std::unique_ptr<ModelloEditore> genitore_;
};

// An editor model of kind M (ModelloEditore or a section's own) over `immagine`, item `indice`,
// loaded: what a section's "apri" returns.
template <typename M = ModelloEditore>
std::unique_ptr<M> apriModello(DefEditore def, const Immagine& immagine, int indice,
                               std::function<void()> segnaModificato) {
    auto m = std::make_unique<M>(std::move(def), immagine, indice, std::move(segnaModificato));
    m->carica();
    return m;
}

}  // namespace talven::editors

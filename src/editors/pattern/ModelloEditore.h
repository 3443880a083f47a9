#pragma once
// The Qt-free half of an editor dialog: it loads the declared fields of one item from an image
// block into plain values, validates them, and stores them back. The dialog only shows the values,
// hands back what the person typed or chose, and asks which controls are enabled and how they
// are labelled. Editors with rules of their own derive from it and override the hooks.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "editors/pattern/Campo.h"

namespace talven::editors {

// A read-only line at the top of the editor ("Numero input/canale" 3).
struct Intestazione {
    std::string didascalia;
    int idCatalogo = 0;
    std::string valore;
};

// Everything an editor declares.
struct DefEditore {
    std::string titolo;
    int idTitolo = 0;
    std::vector<Intestazione> intestazioni;
    std::vector<DefCampo> campi;
    std::vector<std::pair<std::string, int>> idRiquadri;  // box caption -> catalogue number
};

// The value of one field as the dialog shows it.
struct Valore {
    int64_t numero = 0;  // number, list code, reference, bit 0/1, radio index, bit set
    std::string testo;   // name or group text (UTF-8)
    bool valido = true;  // list: a valid selection; number: the typed text is an integer
};

// A list entry as shown in the current language.
struct VoceMostrata {
    int codice;
    std::string testo;
};

// What "Cambia" hands to a chooser and how the answer comes back.
struct RichiestaScelta {
    bool input = false;  // the input chooser
    bool panel = false;  // panel output chooser instead of the output chooser
    uint16_t valore = 0;
    uint16_t maschera = 0;
};

// The first field that fails validation.
struct ErroreCampo {
    std::string chiave;
    std::string messaggio;
};

class ModelloEditore {
  public:
    // `blocco` is the image block the fields live in; `indice` the 0-based item.
    ModelloEditore(DefEditore def, std::span<uint8_t> blocco, int indice, Pannello pannello,
                   std::function<void()> segnaModificato);
    virtual ~ModelloEditore() = default;

    const DefEditore& definizione() const { return def_; }
    const Pannello& pannello() const { return pannello_; }
    int indice() const { return indice_; }

    // Reads every field of the item from the block.
    void carica();
    // The first field out of range, if any.
    std::optional<ErroreCampo> valida() const;
    // OK: validates; on an error stores nothing and returns it. Otherwise marks the document
    // modified and writes every field of the panel back.
    std::optional<ErroreCampo> conferma();

    // Field values, by key.
    const DefCampo& campo(const std::string& chiave) const;
    bool presente(const std::string& chiave) const;
    const Valore& valore(const std::string& chiave) const;
    int64_t numero(const std::string& chiave) const { return valore(chiave).numero; }
    const std::string& testo(const std::string& chiave) const { return valore(chiave).testo; }
    void impostaNumero(const std::string& chiave, int64_t numero);
    void impostaTestoNumero(const std::string& chiave, const std::string& testo);
    void impostaTesto(const std::string& chiave, const std::string& testo);
    // Lists: the code, or no selection.
    void impostaCodice(const std::string& chiave, std::optional<int> codice);
    std::optional<int> codice(const std::string& chiave) const;

    // The entries of a list for the panel and the language.
    std::vector<VoceMostrata> voci(const std::string& chiave) const;
    // The text of a reference field.
    std::string testoRiferimento(const std::string& chiave) const;
    // "Cambia" on a reference field: what the chooser opens with, and its answer on OK.
    RichiestaScelta richiestaScelta(const std::string& chiave) const;
    void rispostaScelta(const std::string& chiave, uint16_t riferimento);

    // Whether the field exists on this panel (its control is disabled otherwise).
    bool delPannello(const DefCampo& c) const { return (c.pannelli & pannello_.modello()) != 0; }

    // Hooks for editors with rules of their own.
    // Whether the control of a field (or of a whole box, by its caption) is enabled.
    virtual bool abilitato(const DefCampo& c) const { return delPannello(c); }
    virtual bool riquadroAbilitato(const std::string& /*riquadro*/) const { return true; }
    // The caption shown for a field, in the current language.
    virtual std::string etichetta(const DefCampo& c) const;
    // The person changed a field in the dialog (not called while loading).
    virtual void cambiato(const std::string& /*chiave*/) {}
    // The allowed kinds handed to the chooser of an output field.
    virtual uint16_t maschera(const DefCampo& c) const { return c.maschera; }
    // Whether a list code may be stored on this panel.
    bool codiceAmmesso(const DefCampo& c, int64_t codice) const;

    // Text of a box caption and of the title in the current language.
    std::string titolo() const;
    std::string testoRiquadro(const std::string& riquadro) const;

  protected:
    std::span<uint8_t> blocco() { return blocco_; }
    uint32_t leggiCampo(const DefCampo& c) const;
    void scriviCampo(const DefCampo& c, uint32_t valore);
    size_t posizione(const std::string& chiave) const;

  private:
    DefEditore def_;
    std::span<uint8_t> blocco_;
    int indice_;
    Pannello pannello_;
    std::function<void()> segnaModificato_;
    std::vector<Valore> valori_;
};

}  // namespace talven::editors

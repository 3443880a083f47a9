#pragma once
// A field kind: how a value is loaded from the image, checked, stored back, shown as text and
// read from text, and which control shows it. Every kind is one class of its own (the short
// declaration helpers of Campo.h build them); the editor model, the generic dialog and the
// command line only talk to this interface, so adding a kind touches nothing else. A kind whose
// control is new registers that control in the dialog layer (editors/ui/Controlli.h).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/RichiestaScelta.h"
#include "editors/pattern/Immagine.h"

namespace talven::editors {

class ModelloEditore;

// The value of one field as the dialog holds it between load and OK.
struct Valore {
    int64_t numero = 0;  // numbers, list codes, references, bit sets, radio positions
    std::string testo;   // texts (UTF-8), and what was typed when it is not a valid value
    bool valido = true;  // false: no list selection, or typed text that is not a value
    std::string errore;  // why it is not valid, shown when OK is pressed (may be empty)
};

// What a kind may need to know about where it is used.
struct Contesto {
    Pannello pannello;
    const ModelloEditore* modello = nullptr;  // the editor: lists that follow another field
};

// A list entry, a radio button or a check box as shown in the current language.
struct VoceMostrata {
    int64_t codice;
    std::string testo;
};

// What a chooser button hands to the chooser of its kind (registered by the dialog layer).
using talven::RichiestaScelta;

class TipoCampo {
  public:
    virtual ~TipoCampo() = default;

    // The control that shows the field in the generic dialog: "edit", "lista", "casella",
    // "radio", "caselle", "riferimento", "ora", "orarioSettimana", "righe", "pulsante", ...
    virtual std::string_view controllo() const = 0;
    // False for what shows no value of its own (row lists, buttons): the command line and
    // the reports skip it.
    virtual bool haValore() const { return true; }
    // False for a value worked out from the image and never stored (a computed text): it has
    // no bytes of its own, and its raw form is its text.
    virtual bool memorizzato() const { return true; }

    virtual Valore carica(const Immagine& img, const Posizione& p, int indice,
                          const Contesto& c) const = 0;
    // Stores a value the kind accepted (errore() gave nothing).
    virtual void memorizza(const Immagine& img, const Posizione& p, int indice, const Valore& v,
                           const Contesto& c) const = 0;
    // The message that refuses the value, or nothing. By default: an invalid value's message.
    virtual std::optional<std::string> errore(const Valore& v, const Contesto& c) const;
    // Whether OK writes the value: a list without a valid selection keeps the stored code.
    virtual bool daScrivere(const Valore& v) const { return v.valido; }

    // The value as the dialog shows it, and the value a text stands for (what the person
    // types, or what talven-cli set is given). A text that is no value gives an invalid Valore
    // with its message.
    virtual std::string testo(const Valore& v, const Contesto& c) const = 0;
    virtual Valore daTesto(std::string_view testo, const Contesto& c) const = 0;

    // The entry a list or radio control shows for the value (nothing: no selection).
    virtual std::optional<int64_t> codiceMostrato(const Valore& v, const Contesto&) const {
        if (!v.valido) return std::nullopt;
        return v.numero;
    }
    // For the controls: list entries, radio buttons and check boxes; the longest text an edit
    // takes (0 = any); whether an edit takes upper case only.
    virtual std::vector<VoceMostrata> voci(const Contesto&) const { return {}; }
    virtual int lunghezzaMassima() const { return 0; }
    virtual bool soloMaiuscole() const { return false; }
    // A hint shown over the control (tooltip), in the current language.
    virtual std::string suggerimento() const { return {}; }

    // Chooser-backed kinds: the caption of the button beside the value (Italian text and
    // catalogue number), what the chooser opens with, and the value its answer gives.
    virtual std::pair<std::string, int> pulsante() const { return {"Cambia", 396}; }
    virtual std::optional<RichiestaScelta> richiesta(const Valore&, const Contesto&) const {
        return std::nullopt;
    }
    virtual Valore risposta(uint32_t scelto, const Valore& attuale, const Contesto& c) const;
    // Why a value no chooser `r` opened on the field could give is refused (the kinds it offers),
    // or nothing. Asked only of a value that differs from the stored one `caricato`: a stored
    // value outside the choice is kept as it is.
    virtual std::optional<std::string> fuoriScelta(const Valore& /*nuovo*/,
                                                   const Valore& /*caricato*/,
                                                   const RichiestaScelta& /*r*/) const {
        return std::nullopt;
    }
    // Whether the value is the number the field stores as it is: one that does not fit the
    // field's bits is refused, never cut.
    virtual bool numeroDelCampo() const { return false; }

    // The bits of the image the field covers for item `indice` (row lists: every row's areas).
    virtual void impronta(Impronta& impronta, const Posizione& p, int indice,
                          const Contesto& c) const;
    // Row lists that change the editor's working copy until OK: on OK, what they changed is
    // copied from the copy onto the image.
    virtual bool lavoraSuCopia() const { return false; }
    virtual void riporta(const Immagine& /*copia*/, const Immagine& /*immagine*/,
                         const Contesto&) const {}
};

}  // namespace talven::editors

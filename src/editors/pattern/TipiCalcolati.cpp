// Texts worked out from the image: shown, never stored.

#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/TipiBase.h"

namespace talven::editors {

namespace {

// A read-only field whose text is recomputed from the image at each load and is never written
// back.
class TestoCalcolato : public TipoCampo {
  public:
    TestoCalcolato(Calcolo calcolo, bool elenco) : calcolo_(std::move(calcolo)), elenco_(elenco) {}
    std::string_view controllo() const override {
        // `elenco_` only picks the control kind. Loading, text and parsing are the same for both
        // kinds.
        return elenco_ ? "elencoCalcolato" : "testoCalcolato";
    }
    bool memorizzato() const override { return false; }

    // Calls `calcolo_` with the image and the item index on every load and puts the result in the
    // value's text. `Posizione` and `Contesto` are ignored.
    Valore carica(const Immagine& img, const Posizione&, int i, const Contesto&) const override {
        Valore v;
        v.testo = calcolo_(img, i);
        return v;
    }
    // Returning false here, together with the empty `memorizza`, means OK leaves the image
    // untouched for this field.
    bool daScrivere(const Valore&) const override { return false; }
    void memorizza(const Immagine&, const Posizione&, int, const Valore&,
                   const Contesto&) const override {}
    std::string testo(const Valore& v, const Contesto&) const override { return v.testo; }
    // Any typed text, even the shown one, gives an invalid value carrying the `kSolaLettura`
    // message.
    Valore daTesto(std::string_view t, const Contesto&) const override {
        return valoreNonValido(t, kSolaLettura);
    }

  private:
    Calcolo calcolo_;
    bool elenco_;
};

// Shared by both factories. The default `Posizione` is used since nothing is read at a place, and
// `soloLettura` marks the definition itself as not editable.
DefCampo calcolato(std::string chiave, std::string didascalia, int id, Calcolo calcolo,
                   bool elenco) {
    DefCampo c =
        campoDi(std::move(chiave), std::make_shared<TestoCalcolato>(std::move(calcolo), elenco),
                Posizione{}, std::move(didascalia), id);
    c.soloLettura = true;
    return c;
}

}  // namespace

DefCampo testoCalcolato(std::string chiave, std::string didascalia, int id, Calcolo calcolo) {
    return calcolato(std::move(chiave), std::move(didascalia), id, std::move(calcolo), false);
}

DefCampo elencoCalcolato(std::string chiave, std::string didascalia, int id, Calcolo calcolo) {
    return calcolato(std::move(chiave), std::move(didascalia), id, std::move(calcolo), true);
}

}  // namespace talven::editors

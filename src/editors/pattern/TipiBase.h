#pragma once
// What the kinds of Tipi*.cpp share: the field built around a kind, and the bases of the number
// kinds (a value that is the stored number) and of the text kinds (a value that is its text).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editors/pattern/Campo.h"

namespace talven::editors {

DefCampo campoDi(std::string chiave, std::shared_ptr<const TipoCampo> tipo, Posizione pos,
                 std::string didascalia, int id);

// A kind whose value is the stored number, unchanged.
class TipoNumerico : public TipoCampo {
  public:
    Valore carica(const Immagine& img, const Posizione& p, int i, const Contesto&) const override {
        Valore v;
        v.numero = img.leggi(p, i);
        return v;
    }
    void memorizza(const Immagine& img, const Posizione& p, int i, const Valore& v,
                   const Contesto&) const override {
        img.scrivi(p, i, uint32_t(v.numero));
    }
    bool numeroDelCampo() const override { return true; }
};

// A kind whose value is text: loaded as the text the dialog shows, checked and stored through
// the kind's own conversion.
class TipoTestuale : public TipoCampo {
  public:
    std::string_view controllo() const override { return "edit"; }
    std::string testo(const Valore& v, const Contesto&) const override { return v.testo; }
    Valore daTesto(std::string_view t, const Contesto& c) const override {
        Valore v;
        v.testo = std::string(t);
        // What the edit turns to capitals as it is typed, the text form does too.
        if (soloMaiuscole())
            for (char& ch : v.testo)
                if (ch >= 'a' && ch <= 'z') ch = char(ch - 'a' + 'A');
        if (auto e = rifiuta(v.testo, c)) {
            v.valido = false;
            v.errore = *e;
        }
        return v;
    }

  protected:
    // Why a text is no value of the kind, or nothing.
    virtual std::optional<std::string> rifiuta(const std::string&, const Contesto&) const {
        return std::nullopt;
    }
};

// The captions of radio buttons or check boxes in the current language, numbered from 0.
std::vector<VoceMostrata> vociNumerate(const std::vector<Etichetta>& didascalie);

// A text in lower case, without the blanks around it (for matching what was typed).
std::string minuscolo(std::string_view s);

// An invalid value: what was typed and the message that refuses it.
inline Valore valoreNonValido(std::string_view testo, std::string errore) {
    Valore v;
    v.valido = false;
    v.testo = std::string(testo);
    v.errore = std::move(errore);
    return v;
}

}  // namespace talven::editors

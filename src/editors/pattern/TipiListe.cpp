// Lists of codes and radio buttons.

#include <algorithm>
#include <cctype>

#include "app/Impostazioni.h"
#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/Numeri.h"
#include "editors/pattern/TipiBase.h"
#include "text/Lingua.h"

namespace talven::editors {

namespace {

// The text an entry of a list shows on panel `p`, or nothing where the panel or the language
// leaves the entry out.
std::optional<std::string> testoMostrato(const VoceLista& voce, int massimoVestra,
                                         const Pannello& p, bool tradotto) {
    // A negative `massimoVestra` means no limit. For example, with 5 on a vestra panel, code 7 is
    // left out and code 5 is kept.
    if (p.vestra && massimoVestra >= 0 && voce.codice > massimoVestra) return std::nullopt;
    // Italian text is used when the language is Italian or the entry is marked `kStessoTesto`. In
    // another language, an entry with `kAssente` is dropped.
    if (!tradotto || voce.idInglese == kStessoTesto) return std::string(voce.italiano);
    if (voce.idInglese != kAssente) return testoLingua(voce.italiano, voce.idInglese);
    return std::nullopt;
}

}  // namespace

// Keeps the order of `voci` and drops the entries `testoMostrato` leaves out. The language setting
// is read once for the whole list.
std::vector<VoceMostrata> vociMostrate(std::span<const VoceLista> voci, int massimoVestra,
                                       const Pannello& p) {
    std::vector<VoceMostrata> risultato;
    bool tradotto = impostazioni().lingua != Italiano;
    for (const VoceLista& voce : voci)
        if (auto testo = testoMostrato(voce, massimoVestra, p, tradotto))
            risultato.push_back({voce.codice, std::move(*testo)});
    return risultato;
}

namespace {

// The entry a text names: its shown text (either language, any case), else its code.
std::optional<int64_t> codiceDaVoci(std::string_view t, const std::vector<VoceMostrata>& voci,
                                    std::span<const VoceLista> italiane) {
    // Tries in order, case-insensitively: a shown text, then an Italian name, then a typed number.
    // The first match wins, so with duplicate texts the earlier entry is chosen.
    std::string cercato = minuscolo(t);
    for (const VoceMostrata& v : voci)
        if (minuscolo(v.testo) == cercato) return v.codice;
    // An Italian name is accepted in any language, but only for a code the list currently shows.
    for (const VoceLista& v : italiane)
        if (minuscolo(v.italiano) == cercato)
            for (const VoceMostrata& m : voci)
                if (m.codice == v.codice) return v.codice;
    // A typed number counts only if it equals a shown code. For example, "3" is rejected when the
    // panel hides code 3.
    if (auto n = interoDigitato(t))
        for (const VoceMostrata& v : voci)
            if (v.codice == *n) return *n;
    return std::nullopt;
}

// The message for a text that names no entry of a list.
std::string nessunaVoce(std::string_view t, const std::vector<VoceMostrata>& voci) {
    // Quotes the typed text and then every shown entry, so the message lists exactly the choices
    // `daTesto` would accept.
    std::string r = std::string(1, '"').append(t).append("\" non è tra i valori ammessi:");
    for (const VoceMostrata& v : voci) r += " \"" + v.testo + "\"";
    return r;
}

// Codes chosen in a list: a code the list cannot show is no selection and is kept on OK.
class ListaBase : public TipoNumerico {
  public:
    std::string_view controllo() const override { return "lista"; }
    // Empty by default, so for a list without Italian names the second step of `codiceDaVoci`
    // never matches.
    virtual std::span<const VoceLista> italiane(const Contesto&) const { return {}; }

    Valore carica(const Immagine& img, const Posizione& p, int i,
                  const Contesto& c) const override {
        // A stored code the list does not show loads as invalid with no message. The control then
        // shows no selection, and `errore` lets OK keep the code.
        Valore v = TipoNumerico::carica(img, p, i, c);
        v.valido = ammesso(v.numero, c);
        return v;
    }
    // The text of the entry the list shows for `codice`, or nothing when it shows none.
    virtual std::optional<std::string> testoVoce(int64_t codice, const Contesto& c) const {
        // Builds the whole shown list on every call. The text is moved out of that temporary
        // vector.
        for (VoceMostrata& v : voci(c))
            if (v.codice == codice) return std::move(v.testo);
        return std::nullopt;
    }
    bool ammesso(int64_t codice, const Contesto& c) const {
        return testoVoce(codice, c).has_value();
    }
    std::string testo(const Valore& v, const Contesto& c) const override {
        // An invalid value, whether an unknown stored code or a bad typed text, shows as an empty
        // selection.
        if (!v.valido) return "";
        return testoVoce(v.numero, c).value_or("");
    }
    Valore daTesto(std::string_view t, const Contesto& c) const override {
        // The list is built once and used both for the lookup and for the error message.
        auto voci = this->voci(c);
        auto codice = codiceDaVoci(t, voci, italiane(c));
        if (!codice) return valoreNonValido(t, nessunaVoce(t, voci));
        Valore v;
        v.numero = *codice;
        return v;
    }
    // Only values rejected by `daTesto` carry a message. Invalid values from `carica` have none.
    std::optional<std::string> errore(const Valore& v, const Contesto&) const override {
        // No selection is no error: the stored code is kept.
        if (!v.valido && !v.errore.empty()) return v.errore;
        return std::nullopt;
    }
};

class Lista : public ListaBase {
  public:
    // `std::span` does not own the entries, so the array passed in must outlive the field.
    Lista(std::span<const VoceLista> voci, int massimoVestra)
        : voci_(voci), massimoVestra_(massimoVestra) {}
    std::vector<VoceMostrata> voci(const Contesto& c) const override {
        return vociMostrate(voci_, massimoVestra_, c.pannello);
    }
    std::span<const VoceLista> italiane(const Contesto&) const override { return voci_; }
    // One entry looked up without making the list: every item of a table loads its lists.
    std::optional<std::string> testoVoce(int64_t codice, const Contesto& c) const override {
        // The same language test as `vociMostrate`, so this lookup agrees with the full list.
        const bool tradotto = impostazioni().lingua != Italiano;
        // An entry hidden on this panel does not stop the search: a later entry with the same code
        // can still supply the text.
        for (const VoceLista& voce : voci_)
            if (voce.codice == codice)
                if (auto testo = testoMostrato(voce, massimoVestra_, c.pannello, tradotto))
                    return testo;
        return std::nullopt;
    }

  private:
    std::span<const VoceLista> voci_;
    int massimoVestra_;
};

class ListaDinamica : public ListaBase {
  public:
    explicit ListaDinamica(VociDinamiche voci) : voci_(std::move(voci)) {}
    // The callback is asked again on every call with the current context. Nothing is cached.
    std::vector<VoceMostrata> voci(const Contesto& c) const override { return voci_(c); }

  private:
    VociDinamiche voci_;
};

class Radio : public Lista {
  public:
    // Passing -1 turns off the Vestra limit, so no panel hides a button.
    Radio(std::span<const VoceLista> voci, int mostra, bool conserva)
        : Lista(voci, -1), mostra_(mostra), conserva_(conserva) {}
    std::string_view controllo() const override { return "radio"; }

    // A stored code no button has shows the button at `mostra_`; OK keeps the code, or stores
    // that button's code when the code is not to be kept.
    std::optional<int64_t> codiceMostrato(const Valore& v, const Contesto& c) const override {
        // Example: buttons with codes {0, 4, 9}, `mostra_` = 1, stored code 7. The value is
        // invalid, so button 4 is shown.
        if (v.valido) return v.numero;
        // A negative or out-of-range `mostra_` shows no button for an unknown code.
        if (mostra_ < 0 || size_t(mostra_) >= italiane(c).size()) return std::nullopt;
        return italiane(c)[size_t(mostra_)].codice;
    }
    bool daScrivere(const Valore& v) const override {
        // An unknown code is written only when it is not to be kept and a button is designated to
        // show.
        return v.valido || (!conserva_ && mostra_ >= 0);
    }
    // Every button, as voci() shows them.
    std::optional<std::string> testoVoce(int64_t codice, const Contesto& c) const override {
        // Goes back to the full-list lookup of `ListaBase`, so texts agree with `voci()` below
        // rather than with `Lista`'s language filter.
        return ListaBase::testoVoce(codice, c);
    }
    // The text of the button shown, also for a code no button has.
    std::string testo(const Valore& v, const Contesto& c) const override {
        auto mostrato = codiceMostrato(v, c);
        return mostrato ? testoVoce(*mostrato, c).value_or("") : "";
    }
    void memorizza(const Immagine& img, const Posizione& p, int i, const Valore& v,
                   const Contesto& c) const override {
        // A valid code is written unchanged. Otherwise the code of the button chosen by
        // `codiceMostrato` is written.
        img.scrivi(p, i, uint32_t(v.valido ? v.numero : *codiceMostrato(v, c)));
    }
    std::vector<VoceMostrata> voci(const Contesto& c) const override {
        // Every button stays, in either language.
        std::vector<VoceMostrata> r;
        for (const VoceLista& v : italiane(c))
            r.push_back({v.codice, v.idInglese > 0 ? testoLingua(v.italiano, v.idInglese)
                                                   : std::string(v.italiano)});
        return r;
    }

  private:
    int mostra_;
    bool conserva_;
};

// Radio buttons over bits: the value is the button's position, 0 = none of the masks.
class RadioBit : public TipoCampo {
  public:
    // `ordine` sets which mask is tested first at load. A value k + 1 stands for mask k.
    RadioBit(std::vector<uint32_t> maschere, std::vector<Etichetta> didascalie,
             std::vector<size_t> ordine)
        : maschere_(std::move(maschere)),
          didascalie_(std::move(didascalie)),
          ordine_(std::move(ordine)) {}
    std::string_view controllo() const override { return "radio"; }

    Valore carica(const Immagine& img, const Posizione& p, int i, const Contesto&) const override {
        uint32_t bits = img.leggi(p, i);
        Valore v;
        for (size_t n = 0; n < maschere_.size(); ++n) {
            // Example: masks {0x1, 0x2}, `ordine` {1, 0}, bits 0x3. Mask 1 is tested first, so the
            // value is 2.
            size_t k = n < ordine_.size() ? ordine_[n] : n;
            // Indexes in `ordine` beyond the masks are skipped.
            if (k < maschere_.size() && (bits & maschere_[k])) {
                v.numero = int64_t(k + 1);
                break;
            }
        }
        // With no mask bit set, `numero` keeps `Valore`'s default.
        return v;
    }
    void memorizza(const Immagine& img, const Posizione& p, int i, const Valore& v,
                   const Contesto&) const override {
        uint32_t bits = img.leggi(p, i);
        // Clears every mask bit, then sets the chosen one. Other bits survive: bits 0x15 with
        // masks {0x1, 0x4} and value 2 give 0x14.
        for (uint32_t m : maschere_) bits &= ~m;
        // A value of 0 or beyond the masks leaves all mask bits clear.
        if (v.numero > 0 && size_t(v.numero) <= maschere_.size())
            bits |= maschere_[size_t(v.numero - 1)];
        img.scrivi(p, i, bits);
    }
    std::vector<VoceMostrata> voci(const Contesto&) const override {
        // `testo` indexes this list directly with the value, so position n is the text for value
        // n.
        return vociNumerate(didascalie_);
    }
    std::string testo(const Valore& v, const Contesto& c) const override {
        auto voci = this->voci(c);
        return v.numero >= 0 && size_t(v.numero) < voci.size() ? voci[size_t(v.numero)].testo : "";
    }
    Valore daTesto(std::string_view t, const Contesto& c) const override {
        auto voci = this->voci(c);
        std::vector<VoceLista> italiane;
        // Italian names are the captions themselves, coded by their position.
        for (size_t k = 0; k < didascalie_.size(); ++k)
            italiane.push_back({int(k), didascalie_[k].first.c_str(), 0});
        auto codice = codiceDaVoci(t, voci, italiane);
        if (!codice) return valoreNonValido(t, nessunaVoce(t, voci));
        Valore v;
        v.numero = *codice;
        return v;
    }

  private:
    std::vector<uint32_t> maschere_;
    std::vector<Etichetta> didascalie_;
    std::vector<size_t> ordine_;
};

}  // namespace

DefCampo lista(std::string chiave, Posizione pos, std::string didascalia, int id,
               std::span<const VoceLista> voci, int massimoVestra) {
    return campoDi(std::move(chiave), std::make_shared<Lista>(voci, massimoVestra), pos,
                   std::move(didascalia), id);
}

DefCampo listaDinamica(std::string chiave, Posizione pos, std::string didascalia, int id,
                       VociDinamiche voci) {
    return campoDi(std::move(chiave), std::make_shared<ListaDinamica>(std::move(voci)), pos,
                   std::move(didascalia), id);
}

// Radio buttons get no caption and id 0.
DefCampo radio(std::string chiave, Posizione pos, std::span<const VoceLista> voci,
               int mostraSeSconosciuto, bool conservaSconosciuto) {
    return campoDi(std::move(chiave),
                   std::make_shared<Radio>(voci, mostraSeSconosciuto, conservaSconosciuto), pos, "",
                   0);
}

DefCampo radioBit(std::string chiave, Posizione pos, std::vector<uint32_t> maschere,
                  std::vector<Etichetta> didascalie, std::vector<size_t> ordineCarica) {
    return campoDi(std::move(chiave),
                   std::make_shared<RadioBit>(std::move(maschere), std::move(didascalie),
                                              std::move(ordineCarica)),
                   pos, "", 0);
}

}  // namespace talven::editors

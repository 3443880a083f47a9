/*
 * Defines the field kinds that read and write the document's own members rather than the plain
 * image. Delegato forwards every operation to a base kind, and each subclass overrides only what
 * differs: the count's range and its storage, the board presence bit, the panel type spread over
 * two members, and the protection code. The factories at the bottom wrap each kind in a DefCampo
 * at its member's position in Area::Documento. The base kinds are built at placeholder positions,
 * because the real position reaches every call through `p`.
 */
#include "editors/sistema/TipiSistema.h"

#include <array>

#include "common/TipoCentrale.h"
#include "editors/pattern/Numeri.h"
#include "editors/pattern/TipiBase.h"
#include "model/CodiceFile.h"
#include "model/MembriDocumento.h"
#include "text/MessaggioIntervallo.h"

namespace talven::editors {

namespace {

// A kind that does what another does, except where it says otherwise.
class Delegato : public TipoCampo {
  public:
    // `base` must not be null: every override dereferences it without a check.
    explicit Delegato(std::shared_ptr<const TipoCampo> base) : base_(std::move(base)) {}
    std::string_view controllo() const override { return base_->controllo(); }
    Valore carica(const Immagine& img, const Posizione& p, int i,
                  const Contesto& c) const override {
        return base_->carica(img, p, i, c);
    }
    void memorizza(const Immagine& img, const Posizione& p, int i, const Valore& v,
                   const Contesto& c) const override {
        base_->memorizza(img, p, i, v, c);
    }
    std::optional<std::string> errore(const Valore& v, const Contesto& c) const override {
        return base_->errore(v, c);
    }
    bool daScrivere(const Valore& v) const override { return base_->daScrivere(v); }
    std::string testo(const Valore& v, const Contesto& c) const override {
        return base_->testo(v, c);
    }
    Valore daTesto(std::string_view t, const Contesto& c) const override {
        return base_->daTesto(t, c);
    }
    std::optional<int64_t> codiceMostrato(const Valore& v, const Contesto& c) const override {
        return base_->codiceMostrato(v, c);
    }
    std::vector<VoceMostrata> voci(const Contesto& c) const override { return base_->voci(c); }
    int lunghezzaMassima() const override { return base_->lunghezzaMassima(); }
    // The members are no bytes of the image.
    void impronta(Impronta&, const Posizione&, int, const Contesto&) const override {}

  private:
    std::shared_ptr<const TipoCampo> base_;
};

class NumeroPeriferiche : public Delegato {
  public:
    explicit NumeroPeriferiche(Conteggio c)
        : Delegato(numero("", at(0, 2), "", 0, 0, 0xFFFF).tipo), conteggio_(c) {}

    std::optional<std::string> errore(const Valore& v, const Contesto& c) const override {
        // The limit depends on the panel being Vestra and being lite. For example, with a limit of
        // 2, the value 3 gets the message for the range 0 to 2.
        const int massimo = massimoConteggio(conteggio_, c.pannello.vestra, c.pannello.lite);
        if (!v.valido || v.numero < 0 || v.numero > massimo) return messaggioIntervallo(0, massimo);
        return std::nullopt;
    }
    void memorizza(const Immagine& img, const Posizione& p, int i, const Valore& v,
                   const Contesto&) const override {
        // Only when the image is backed by a document and the field sits in the document area does
        // the count go through cambiaConteggio; otherwise the number is written at `p` as is.
        if (DocumentoTalven* d = img.documento(); d && p.area == Area::Documento)
            cambiaConteggio(*d, conteggio_, int(v.numero));
        else
            img.scrivi(p, i, uint32_t(v.numero));
    }

  private:
    Conteggio conteggio_;
};

class SchedaPresente : public Delegato {
  public:
    SchedaPresente() : Delegato(bit("", at(0, 1), 0, "", 0).tipo) {}
    void memorizza(const Immagine& img, const Posizione& p, int i, const Valore& v,
                   const Contesto& c) const override {
        // The stored value is rebuilt by presenzaScheda from the current value at `p`, the check
        // box state and whether the panel is Vestra.
        img.scrivi(p, i, presenzaScheda(img.leggi(p, i), v.numero != 0, c.pannello.vestra));
    }
};

// These are the list codes 0, 1 and 2 of the radio buttons, not the values stored in tipoCentrale.
enum : int64_t { kKorval, kKorvalLite, kVestra };
constexpr std::array<VoceLista, 3> kTipi = {{
    {kKorval, "KORVAL", kStessoTesto},
    {kKorvalLite, "KORVAL lite", kStessoTesto},
    {kVestra, "VESTRA", kStessoTesto},
}};

class TipoPannello : public Delegato {
  public:
    TipoPannello() : Delegato(radio("", at(0, 1), kTipi).tipo) {}

    Valore carica(const Immagine& img, const Posizione& p, int i, const Contesto&) const override {
        Valore v;
        // The Vestra test comes first, so on a Vestra panel versioneLite is ignored. Otherwise
        // versioneLite equal to 1 means lite, and any other value means Korval.
        v.numero = img.leggi(p, i) == kCentraleVestra ? kVestra
                   : img.leggi(lite(p), i) == 1       ? kKorvalLite
                                                      : kKorval;
        return v;
    }
    void memorizza(const Immagine& img, const Posizione& p, int i, const Valore& v,
                   const Contesto&) const override {
        // Choosing Vestra writes only tipoCentrale and leaves versioneLite as it was.
        if (v.numero == kVestra) {
            img.scrivi(p, i, kCentraleVestra);
            return;
        }
        img.scrivi(p, i, kCentraleKorval);
        img.scrivi(lite(p), i, v.numero == kKorvalLite ? 1 : 0);
    }
    // "korval-lite", as `talven-cli new --model` says it, is the lite too.
    Valore daTesto(std::string_view t, const Contesto& c) const override {
        // Each '-' becomes a space, so "korval-lite" becomes "korval lite" before the base list
        // kind matches it.
        std::string s(t);
        for (char& ch : s)
            if (ch == '-') ch = ' ';
        return Delegato::daTesto(s, c);
    }

  private:
    // versioneLite, beside tipoCentrale.
    static Posizione lite(const Posizione& p) { return at(membro::kVersioneLite, 2).in(p.area); }
};

constexpr const char* kImpostato = "impostato";
constexpr const char* kNessuno = "nessuno";

// Shows only whether a protection code is set, and never the code's digits.
class CodiceFile : public TipoNumerico {
  public:
    std::string_view controllo() const override { return "edit"; }
    void impronta(Impronta&, const Posizione&, int, const Contesto&) const override {}
    // "impostato" keeps the stored code as it is.
    bool daScrivere(const Valore& v) const override { return v.valido && v.testo != kImpostato; }
    std::optional<std::string> errore(const Valore& v, const Contesto&) const override {
        // "impostato" is never an error, because it stands for the code already stored.
        if (v.testo == kImpostato) return std::nullopt;
        if (!v.valido || !codiceFileValido(uint64_t(v.numero)))
            return messaggioIntervallo(0, kCodiceFileMassimo);
        return std::nullopt;
    }
    std::string testo(const Valore& v, const Contesto&) const override {
        // An invalid value, or the "impostato" marker, is shown as its own text. A number is shown
        // as "impostato" when nonzero and "nessuno" when 0.
        if (!v.valido || v.testo == kImpostato) return v.testo;
        return v.numero != 0 ? kImpostato : kNessuno;
    }
    Valore daTesto(std::string_view t, const Contesto&) const override {
        // Lowercasing lets any capitalisation of the two words through.
        const std::string s = minuscolo(t);
        Valore v;
        if (s == kImpostato || s == kNessuno) {
            // "nessuno" gives a value with empty text, so unlike "impostato" it is not kept back
            // from writing by daScrivere.
            v.testo = s == kImpostato ? kImpostato : "";
            return v;
        }
        // The digits are parsed from the original text. A non-number or a negative number gives an
        // invalid value with the range message.
        auto n = interoDigitato(t);
        if (!n || *n < 0) return valoreNonValido(t, messaggioIntervallo(0, kCodiceFileMassimo));
        v.numero = *n;
        return v;
    }
    // Nine characters, enough for the nine digits of the largest code.
    int lunghezzaMassima() const override { return 9; }
};

}  // namespace

DefCampo numeroPeriferiche(Conteggio c) {
    // This table is indexed by the Conteggio value, so its entries must follow the order of that
    // enum.
    static constexpr uint32_t kOffset[] = {membro::kNumEspansioniInput,
                                           membro::kNumEspansioniOutput, membro::kNumTerminali,
                                           membro::kNumSirene, membro::kNumModuliArc};
    const DefConteggio& d = defConteggio(c);
    DefCampo campo =
        campoDi(d.chiave, std::make_shared<NumeroPeriferiche>(c),
                at(kOffset[size_t(c)], 2).in(Area::Documento), d.didascalia, d.idCatalogo);
    // A count marked as Korval-only is shown on Korval panels alone.
    if (d.soloKorval) campo.pannelli = Korval;
    return campo;
}

DefCampo schedaPresente(std::string chiave, Posizione pos, std::string didascalia, int id) {
    return campoDi(std::move(chiave), std::make_shared<SchedaPresente>(), pos,
                   std::move(didascalia), id);
}

DefCampo tipoCentrale(std::string chiave) {
    // The field is one byte at tipoCentrale, with the caption "Sistema" and catalogue id 0.
    return campoDi(std::move(chiave), std::make_shared<TipoPannello>(),
                   at(membro::kTipoCentrale, 1).in(Area::Documento), "Sistema", 0);
}

DefCampo codiceFile(std::string chiave, std::string didascalia, int id) {
    return campoDi(std::move(chiave), std::make_shared<CodiceFile>(),
                   at(membro::kCodiceFile, 4).in(Area::Documento), std::move(didascalia), id);
}

}  // namespace talven::editors

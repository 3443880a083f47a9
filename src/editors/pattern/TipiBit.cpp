// Check boxes: one over a bit (or a whole 0/1 field), and rows of them over the bits of a number.

#include <algorithm>
#include <cctype>

#include "editors/pattern/Numeri.h"
#include "editors/pattern/TipiBase.h"
#include "text/Lingua.h"

namespace talven::editors {

namespace {

// A single check box. Any nonzero stored value loads as 1, so a field of several bits with only
// some of them set still shows ticked.
class Bit : public TipoCampo {
  public:
    std::string_view controllo() const override { return "casella"; }
    Valore carica(const Immagine& img, const Posizione& p, int i, const Contesto&) const override {
        Valore v;
        v.numero = img.leggi(p, i) != 0 ? 1 : 0;
        return v;
    }
    // A bit field of several bits is set whole.
    void memorizza(const Immagine& img, const Posizione& p, int i, const Valore& v,
                   const Contesto&) const override {
        // When ticked, writes the position's massimo() if it has a mask, or 1 if it has none; when
        // cleared, writes 0.
        img.scrivi(p, i, v.numero ? (p.maschera ? p.massimo() : 1u) : 0u);
    }
    std::string testo(const Valore& v, const Contesto&) const override {
        return v.numero ? "1" : "0";
    }
    Valore daTesto(std::string_view t, const Contesto&) const override {
        // Text is compared after minuscolo, so "Yes", " ON " and "sì" are all accepted. Anything
        // else becomes an invalid value that keeps the typed text.
        std::string s = minuscolo(t);
        Valore v;
        if (s == "1" || s == "si" || s == "s\u00ec" || s == "yes" || s == "on" || s == "true")
            v.numero = 1;
        else if (s == "0" || s == "no" || s == "off" || s == "false")
            v.numero = 0;
        else
            return valoreNonValido(t, "Valori ammessi: 1 (selezionato) o 0");
        return v;
    }
};

// A box that is ticked when its bit is clear.
class BitInverso : public Bit {
  public:
    Valore carica(const Immagine& img, const Posizione& p, int i,
                  const Contesto& c) const override {
        // Loads through Bit, so any nonzero stored value becomes 0 here and a zero becomes 1.
        Valore v = Bit::carica(img, p, i, c);
        v.numero = !v.numero;
        return v;
    }
    void memorizza(const Immagine& img, const Posizione& p, int i, const Valore& v,
                   const Contesto& c) const override {
        // Inverts the value before storing it, so ticking the box writes 0 and clearing it writes
        // what Bit writes for a ticked box.
        Valore inverso = v;
        inverso.numero = !v.numero;
        Bit::memorizza(img, p, i, inverso, c);
    }
};

// Boxes over bits 0..n-1 of the field, one per caption; other bits are kept.
class Caselle : public TipoCampo {
  public:
    explicit Caselle(std::vector<Etichetta> didascalie) : didascalie_(std::move(didascalie)) {}
    std::string_view controllo() const override { return "caselle"; }

    // Takes the low n bits, one per caption: 3 captions give 0x7. With 32 or more captions it
    // returns all bits, which avoids an undefined shift by 32.
    uint32_t maschera() const {
        return didascalie_.size() >= 32 ? 0xFFFFFFFFu : (1u << didascalie_.size()) - 1;
    }
    Valore carica(const Immagine& img, const Posizione& p, int i, const Contesto&) const override {
        Valore v;
        // Bits above the captions are dropped on load, so they never show as ticked.
        v.numero = img.leggi(p, i) & maschera();
        return v;
    }
    void memorizza(const Immagine& img, const Posizione& p, int i, const Valore& v,
                   const Contesto&) const override {
        // Read, modify, write: bits outside the mask are kept, and bits of the value outside the
        // mask are discarded.
        uint32_t altri = img.leggi(p, i) & ~maschera();
        img.scrivi(p, i, altri | (uint32_t(v.numero) & maschera()));
    }
    std::vector<VoceMostrata> voci(const Contesto&) const override {
        return vociNumerate(didascalie_);
    }
    // The captions of the ticked boxes, separated by commas.
    std::string testo(const Valore& v, const Contesto& c) const override {
        std::string r;
        for (const VoceMostrata& m : voci(c))
            if ((uint64_t(v.numero) >> m.codice) & 1) r += (r.empty() ? "" : ",") + m.testo;
        return r;
    }
    Valore daTesto(std::string_view t, const Contesto& c) const override {
        auto voci = this->voci(c);
        Valore v;
        std::string s(t);
        // Semicolons count as commas. Each piece is trimmed of spaces, and empty pieces and "-"
        // are skipped, so "" or "-" ticks no box.
        std::replace(s.begin(), s.end(), ';', ',');
        size_t inizio = 0;
        // The <= makes an empty last piece get read too, for example after a trailing comma.
        // inizio passes size() only after the last piece.
        while (inizio <= s.size()) {
            size_t fine = s.find(',', inizio);
            if (fine == std::string::npos) fine = s.size();
            std::string parola = s.substr(inizio, fine - inizio);
            parola.erase(0, parola.find_first_not_of(' '));
            parola.erase(parola.find_last_not_of(' ') + 1);
            inizio = fine + 1;
            if (parola.empty() || parola == "-") continue;
            // A piece matches a box by its shown caption or its declared caption, ignoring case,
            // so the declared caption is accepted in any current language.
            auto trovata = std::find_if(voci.begin(), voci.end(), [&](const VoceMostrata& m) {
                return minuscolo(m.testo) == minuscolo(parola) ||
                       minuscolo(didascalie_[size_t(m.codice)].first) == minuscolo(parola);
            });
            if (trovata == voci.end()) {
                std::string ammessi;
                for (const VoceMostrata& m : voci) ammessi += " \"" + m.testo + "\"";
                // The first piece that matches no box refuses the whole text, and the message
                // lists every shown caption.
                return valoreNonValido(t, "\"" + parola + "\" non è tra le caselle:" + ammessi);
            }
            // A repeated caption does no harm, because setting the same bit twice changes nothing.
            v.numero |= int64_t(1) << trovata->codice;
        }
        return v;
    }

  private:
    std::vector<Etichetta> didascalie_;
};

std::vector<Etichetta> numerate(int n) {
    std::vector<Etichetta> r;
    // Makes captions "1" to "n", each with id 0. An n of 0 or less gives no captions, which
    // caselle then refuses.
    for (int k = 1; k <= n; ++k) r.push_back({std::to_string(k), 0});
    return r;
}

}  // namespace

DefCampo bit(std::string chiave, Posizione pos, uint32_t maschera, std::string didascalia, int id,
             Pannelli pannelli) {
    DefCampo c = campoDi(std::move(chiave), std::make_shared<Bit>(),
                         maschera ? pos.bits(maschera) : pos, std::move(didascalia), id);
    c.pannelli = pannelli;
    return c;
}

DefCampo bitInverso(std::string chiave, Posizione pos, uint32_t maschera, std::string didascalia,
                    int id) {
    return campoDi(std::move(chiave), std::make_shared<BitInverso>(), pos.bits(maschera),
                   std::move(didascalia), id);
}

DefCampo caselle(std::string chiave, Posizione pos, std::string didascalia, int id,
                 std::vector<Etichetta> didascalie) {
    // Refused when there are no captions, more than 32, or, in a Parola field, more captions than
    // 8 times its larghezza; a larghezza of 1 allows 8.
    if (didascalie.empty() || didascalie.size() > 32 ||
        (pos.forma == Forma::Parola && didascalie.size() > 8 * pos.larghezza))
        throw std::invalid_argument("check boxes of " + chiave + " beyond their field");
    return campoDi(std::move(chiave), std::make_shared<Caselle>(std::move(didascalie)), pos,
                   std::move(didascalia), id);
}

DefCampo caselleNumerate(std::string chiave, Posizione pos, std::string didascalia, int id, int n) {
    return caselle(std::move(chiave), pos, std::move(didascalia), id, numerate(n));
}

DefCampo bits(std::string chiave, Posizione pos, std::string didascalia, int id,
              Pannelli pannelli) {
    // Eight boxes numbered 1 to 8, over bits 0 to 7.
    DefCampo c = caselleNumerate(std::move(chiave), pos, std::move(didascalia), id, 8);
    c.pannelli = pannelli;
    return c;
}

std::vector<DefCampo> caselleOpzioni(Posizione pos, std::span<const CasellaOpzione> caselle) {
    std::vector<DefCampo> r;
    for (const CasellaOpzione& c : caselle)
        r.push_back(bit(c.chiave, pos, c.maschera, c.testo, c.id));
    return r;
}

DefCampo giorniSettimana(std::string chiave, Posizione pos, std::string didascalia, int id) {
    // Seven boxes: bit 0 is Lu and bit 6 is Do.
    return caselle(std::move(chiave), pos, std::move(didascalia), id,
                   {{"Lu", 182},
                    {"Ma", 183},
                    {"Me", 184},
                    {"Gi", 185},
                    {"Ve", 186},
                    {"Sa", 187},
                    {"Do", 188}});
}

}  // namespace talven::editors

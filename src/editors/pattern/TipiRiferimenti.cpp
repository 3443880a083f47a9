// Values picked in a chooser: input and output references (the input, output and panel output
// choosers) and any value of a registered chooser kind.

#include <cstdio>

#include "editors/pattern/Numeri.h"
#include "editors/pattern/Riferimenti.h"
#include "editors/pattern/TipiBase.h"
#include "editors/security/SceltaRiferimenti.h"
#include "editors/security/ScelteValori.h"
#include "model/LimitiPeriferiche.h"
#include "text/Lingua.h"
#include "text/MessaggioIntervallo.h"
#include "text/Riferimenti.h"

namespace talven::editors {

namespace {

// A number typed for talven-cli set: decimal or "0x" hexadecimal.
std::optional<int64_t> numeroOEsadecimale(std::string_view t) {
    // Leading spaces are skipped, and an empty or all-space text gives nothing; trailing text is
    // not trimmed, so "0x1F " is refused by the hexadecimal loop below.
    size_t a = t.find_first_not_of(' ');
    if (a == std::string_view::npos) return std::nullopt;
    t = t.substr(a);
    // Only "0x" or "0X" followed by at least one character is read as hexadecimal; a bare "0x" has
    // size 2 and goes to the decimal reader.
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        int64_t n = 0;
        for (char ch : t.substr(2)) {
            int d = ch >= '0' && ch <= '9'   ? ch - '0'
                    : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                    : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                             : -1;
            // Any character that is not a hexadecimal digit refuses the whole text. The limit is
            // checked before multiplying, so the result is at most 0xFFFFFFF * 16 + 15 =
            // 0xFFFFFFFF; for example "0x100000000" is refused at its ninth digit.
            if (d < 0 || n > 0xFFFFFFF) return std::nullopt;
            n = n * 16 + d;
        }
        return n;
    }
    return interoDigitato(t);
}

// A numeric field holding a reference. formato_ picks which chooser opens and its range. With
// UsciteEspansione the field is a byte of expansion outputs, of which only the low six bits pass
// through the chooser.
class Riferimento : public TipoNumerico {
  public:
    Riferimento(FormatoRiferimento formato, uint16_t maschera, Didascalia pulsante)
        : formato_(formato), maschera_(maschera), pulsante_(pulsante) {}
    std::string_view controllo() const override { return "riferimento"; }
    std::pair<std::string, int> pulsante() const override {
        return {pulsante_.italiano, pulsante_.id};
    }

    std::string testo(const Valore& v, const Contesto& c) const override {
        // An invalid value shows back the text that was typed, so the dialog does not lose it.
        if (!v.valido) return v.testo;
        return testoOutput(formato_, uint16_t(v.numero), c.pannello);
    }
    // The stored number (decimal or 0x...), or the text of "no reference".
    Valore daTesto(std::string_view t, const Contesto& c) const override {
        Valore v;
        // Both the shown text of reference 0 and "assente" give a default Valore, number 0,
        // meaning no reference.
        if (t == testoOutput(formato_, 0, c.pannello) || t == "assente") return v;
        auto n = numeroOEsadecimale(t);
        // An expansion byte takes 0 to 0xFF, the other formats 0 to 0xFFFF; for example "0x100" is
        // refused for an expansion byte but accepted for an output.
        int64_t massimo = formato_ == FormatoRiferimento::UsciteEspansione ? 0xFF : 0xFFFF;
        if (!n)
            return valoreNonValido(
                t, "Indicare il riferimento come numero (0 = assente, 0x... esadecimale)");
        if (*n < 0 || *n > massimo) return valoreNonValido(t, messaggioIntervallo(0, massimo));
        v.numero = *n;
        return v;
    }
    // What the field's chooser gives: its kinds, numbers the panel has, and nothing it would
    // build otherwise.
    std::optional<std::string> fuoriScelta(const Valore& nuovo, const Valore& caricato,
                                           const RichiestaScelta& r) const override {
        // Non-expansion references are checked by the chooser itself against the number as typed.
        if (formato_ != FormatoRiferimento::UsciteEspansione)
            return fuoriDallaScelta(r, uint16_t(nuovo.numero));
        // Outputs 7 and 8 of the expansion are not in the chooser: they keep their bits.
        if (((nuovo.numero ^ caricato.numero) & ~int64_t(kBitScheda)) != 0) {
            char esadecimale[16];
            std::snprintf(esadecimale, sizeof esadecimale, "0x%02X", unsigned(nuovo.numero));
            return std::string(esadecimale) +
                   " non \u00e8 un riferimento che il campo accetta: solo Ibo / Ibra Out1 ... Out6";
        }
        // With no kBitScheda bit set, no output is picked and the value is accepted without asking
        // the chooser.
        if ((nuovo.numero & kBitScheda) == 0) return std::nullopt;
        return fuoriDallaScelta(r, uint16_t(kBitIbra | (nuovo.numero & kBitScheda)));
    }

    std::optional<RichiestaScelta> richiesta(const Valore& v, const Contesto& c) const override {
        RichiestaScelta r;
        // UsciteEspansione falls under the "output" chooser.
        r.tipo = formato_ == FormatoRiferimento::Input         ? "input"
                 : formato_ == FormatoRiferimento::OutputPanel ? "outputPanel"
                                                               : "output";
        r.vestra = c.pannello.vestra;
        r.lite = c.pannello.lite;
        r.espansioni = espansioniDelModello(c.pannello.vestra, c.pannello.lite);
        r.valore = uint32_t(v.numero);
        r.maschera = maschera_;
        // A Vestra has no Arc modules and no sirens: its choosers do not offer them.
        if (c.pannello.vestra)
            r.maschera &= formato_ == FormatoRiferimento::Input ? ~uint32_t(kInputArc)
                                                                : ~uint32_t(kBitArc | kBitSirene);
        // A byte of own-expansion outputs is shown to the chooser as that kind of reference.
        if (formato_ == FormatoRiferimento::UsciteEspansione) r.valore |= kBitIbra;
        return r;
    }
    Valore risposta(uint32_t scelto, const Valore& attuale, const Contesto&) const override {
        Valore v;
        v.numero = scelto;
        // Outputs 7 and 8 of an expansion are not in the chooser: they stay as they were.
        if (formato_ == FormatoRiferimento::UsciteEspansione)
            v.numero = (scelto & 0x3F) | (attuale.numero & 0xC0);
        return v;
    }

  private:
    FormatoRiferimento formato_;
    uint16_t maschera_;
    Didascalia pulsante_;
};

// A chooser kind built from a DefScelta. With no modes it is a plain number under s_.tipo. With
// modes, the value holds one mode bit plus a part under bitValore, and the mode in force names the
// chooser kind, mask and range.
class Scelta : public TipoNumerico {
  public:
    explicit Scelta(DefScelta s) : s_(std::move(s)) {}
    std::string_view controllo() const override {
        return s_.modi.empty() ? "riferimento" : "sceltaModi";
    }
    std::pair<std::string, int> pulsante() const override { return {s_.pulsante, s_.idPulsante}; }

    // Modes: one radio button each, by the mode's bit.
    std::vector<VoceMostrata> voci(const Contesto&) const override {
        std::vector<VoceMostrata> r;
        for (const ModoScelta& m : s_.modi)
            r.push_back({m.bit, m.didascalia.second > 0
                                    ? testoLingua(m.didascalia.first, m.didascalia.second)
                                    : m.didascalia.first});
        return r;
    }
    std::optional<int64_t> codiceMostrato(const Valore& v, const Contesto&) const override {
        if (s_.modi.empty()) return v.numero;
        // The radio button shown is the bit of the mode the value selects, not the whole number.
        return modo(uint32_t(v.numero)).bit;
    }

    std::string testo(const Valore& v, const Contesto& c) const override {
        if (!v.valido) return v.testo;
        return s_.testo ? s_.testo(uint32_t(v.numero), c) : std::to_string(v.numero);
    }
    Valore daTesto(std::string_view t, const Contesto& c) const override {
        // A kind's own parser decides; an invalid result without a message gets the generic "not
        // recognised" text quoting the input.
        if (s_.daTesto) {
            Valore v = s_.daTesto(t, c);
            if (v.valido) return v;
            return valoreNonValido(t, v.errore.empty()
                                          ? "Valore non riconosciuto: \"" + std::string(t) + "\""
                                          : v.errore);
        }
        Valore v;
        auto n = numeroOEsadecimale(t);
        // The range applies only when massimo exceeds minimo. Equal or inverted limits accept any
        // parsed number; for example, limits 1..8 refuse "0x9", while 0..0 accepts it.
        if (!n || (s_.massimo > s_.minimo && (*n < s_.minimo || *n > s_.massimo)))
            return valoreNonValido(t, messaggioIntervallo(s_.minimo, s_.massimo));
        v.numero = *n;
        return v;
    }
    // A number its chooser takes: the range of the value's mode, or the chooser's own (an
    // expansion number stops at the expansions the panel has).
    std::optional<std::string> fuoriScelta(const Valore& nuovo, const Valore&,
                                           const RichiestaScelta& r) const override {
        // A reference picked in one of the reference choosers.
        if (r.tipo == "input" || r.tipo == "output" || r.tipo == "outputPanel")
            return fuoriDallaScelta(r, uint16_t(nuovo.numero));
        if (!s_.modi.empty()) {
            // Only the value bits are checked, against the range richiesta copied from the mode,
            // so the mode bit never pushes a value out of range.
            const int64_t n = nuovo.numero & s_.bitValore;
            if (r.massimo > r.minimo && (n < r.minimo || n > r.massimo))
                return messaggioIntervallo(r.minimo, r.massimo);
            return std::nullopt;
        }
        // A kind's own parser, or limits that give no range, leave nothing for the chooser to
        // check.
        if (s_.daTesto || s_.massimo <= s_.minimo) return std::nullopt;
        const IntervalloNumero i = intervalloScelta(r);
        if (nuovo.numero < i.minimo || nuovo.numero > i.massimo)
            return messaggioIntervallo(i.minimo, i.massimo);
        return std::nullopt;
    }
    std::optional<RichiestaScelta> richiesta(const Valore& v, const Contesto& c) const override {
        RichiestaScelta r;
        r.tipo = s_.tipo;
        r.valore = uint32_t(v.numero);
        r.maschera = s_.maschera;
        r.minimo = s_.minimo;
        r.massimo = s_.massimo;
        r.vestra = c.pannello.vestra;
        r.lite = c.pannello.lite;
        r.espansioni = espansioniDelModello(c.pannello.vestra, c.pannello.lite);
        if (!s_.modi.empty()) {
            // The mode the current value selects replaces kind, range and mask, and the mask
            // becomes that mode's bit.
            const ModoScelta& m = modo(r.valore);
            r.tipo = m.tipo;
            r.maschera = m.bit;
            r.minimo = m.minimo;
            r.massimo = m.massimo;
        }
        return r;
    }
    Valore risposta(uint32_t scelto, const Valore& attuale, const Contesto& c) const override {
        // Without modes the chosen number is stored as it is.
        if (s_.modi.empty()) return TipoNumerico::risposta(scelto, attuale, c);
        Valore v;
        // The mode stays the one the current value holds, and only the value bits come from the
        // chooser; for example, with mode bit 0x80 and bitValore 0x7F, a chosen 5 gives 0x85.
        v.numero = modo(uint32_t(attuale.numero)).bit | (scelto & s_.bitValore);
        return v;
    }

  private:
    // The first mode with a set nonzero bit wins, then the first bitless mode as default, then the
    // first mode. Callers reach this only when modi is not empty, as front() needs.
    const ModoScelta& modo(uint32_t valore) const {
        for (const ModoScelta& m : s_.modi)
            if (m.bit && (valore & m.bit)) return m;
        for (const ModoScelta& m : s_.modi)
            if (!m.bit) return m;
        return s_.modi.front();
    }
    DefScelta s_;
};

}  // namespace

// The field owns its Riferimento through a shared pointer; maschera limits what the chooser
// offers.
DefCampo output(std::string chiave, Posizione pos, std::string didascalia, int id,
                uint16_t maschera, FormatoRiferimento formato, Didascalia pulsante) {
    return campoDi(std::move(chiave), std::make_shared<Riferimento>(formato, maschera, pulsante),
                   pos, std::move(didascalia), id);
}

DefCampo input(std::string chiave, Posizione pos, std::string didascalia, int id, uint16_t maschera,
               Didascalia pulsante) {
    // An input field is an output field whose format is Input.
    return output(std::move(chiave), pos, std::move(didascalia), id, maschera,
                  FormatoRiferimento::Input, pulsante);
}

// A valid Valore holding the chosen number, for choosers defined elsewhere.
Valore valoreScelto(uint32_t valore) {
    Valore v;
    v.numero = valore;
    return v;
}

Valore testoRifiutato(std::string_view testo, std::string messaggio) {
    return valoreNonValido(testo, std::move(messaggio));
}

DefCampo scelta(std::string chiave, Posizione pos, std::string didascalia, int id, DefScelta s) {
    return campoDi(std::move(chiave), std::make_shared<Scelta>(std::move(s)), pos,
                   std::move(didascalia), id);
}

}  // namespace talven::editors

/*
 * Converts a stored 16-bit input or output reference into the kind and numbers a chooser edits,
 * and back again. Each constructor decodes a reference into a kind plus 1-based numbers. `valida`
 * checks the numbers of the chosen kind, and `riferimento` packs them again with the kind's bit, a
 * 0-based low byte and a 0-based bits 8..11 field. `fuoriDallaScelta` runs that round trip without
 * a dialog and accepts a reference only when all three steps agree. `espansioni` bounds the
 * expansion numbers and must be set before `valida` is called.
 */
#include "editors/security/SceltaRiferimenti.h"

#include <cstdio>

#include "editors/pattern/Messaggi.h"
#include "editors/pattern/Riferimenti.h"

namespace talven::editors {

namespace {

// The range message when the number is missing or outside its range.
std::optional<std::string> fuori(const NumeroDigitato& n, const Intervallo& i) {
    // A missing number, meaning text that was not an integer, fails the same way as one outside
    // minimo..massimo, so the person always sees the range.
    if (!n || *n < i.minimo || *n > i.massimo) return messaggioIntervallo(i.minimo, i.massimo);
    return std::nullopt;
}

// A missing number packs as 0, which `riferimento` reads as "nothing chosen" and turns into
// reference 0.
int64_t valore(const NumeroDigitato& n) {
    return n.value_or(0);
}

}  // namespace

// ---- Input chooser -----------------------------------------------------------------------

SceltaInput::SceltaInput(uint16_t maschera, uint16_t riferimento) : maschera_(maschera) {
    // The Arc bit is tested first, so a reference carrying both the Arc and expansion bits opens
    // as Arc. Stored numbers are 0-based and shown ones 1-based: a low byte of 4 opens as Arc 5.
    if (riferimento & kInputArc) {
        tipo = Arc;
        arc = (riferimento & 0xFF) + 1;
    } else if (riferimento & kInputIbra) {
        tipo = Espansione;
        espansione = (riferimento & 0xFF) + 1;
        // Example: a low byte of 2 and bits 8..11 equal to 3 open as expansion 3, input 4.
        inputEspansione = ((riferimento >> 8) & 0x0F) + 1;
    } else {
        tipo = Scheda;
        // A main-board reference is the input number itself, with no offset.
        inputScheda = riferimento;
    }
    // With nothing stored, open on the first kind the person may choose.
    if (riferimento == 0 && !ammesso(tipo))
        for (Tipo t : {Scheda, Espansione, Arc})
            if (ammesso(t)) {
                // If the mask allows none of the three kinds, the kind stays Scheda.
                tipo = t;
                break;
            }
}

// The class's own `kInputScheda` is a range, so the mask bit of the same name is reached through
// the namespace.
bool SceltaInput::ammesso(Tipo t) const {
    switch (t) {
        case Scheda:
            return (maschera_ & editors::kInputScheda) != 0;
        case Espansione:
            return (maschera_ & kInputIbra) != 0;
        case Arc:
            return (maschera_ & kInputArc) != 0;
    }
    return false;
}

// Only the numbers of the chosen kind are checked. The expansion number is bounded by
// `espansioni`, not by the fixed 256, and it is checked before the input number.
std::optional<std::string> SceltaInput::valida() const {
    switch (tipo) {
        case Scheda:
            return fuori(inputScheda, kInputScheda);
        case Espansione:
            if (auto e = fuori(espansione, {kEspansione.didascalia, 0, espansioni})) return e;
            return fuori(inputEspansione, kInputEspansione);
        case Arc:
            return fuori(arc, kNumeroArc);
    }
    return std::nullopt;
}

uint16_t SceltaInput::riferimento() const {
    switch (tipo) {
        case Scheda:
            return uint16_t(valore(inputScheda));
        case Espansione: {
            int64_t e = valore(espansione), i = valore(inputEspansione);
            if (e == 0 || i == 0) return 0;
            // Inverse of the constructor: expansion 3, input 4 gives the expansion bit | (3 << 8)
            // | 2. A 0 in either number returns 0 rather than packing -1.
            return uint16_t(kInputIbra | ((i - 1) << 8) | (e - 1));
        }
        case Arc: {
            int64_t a = valore(arc);
            return a == 0 ? 0 : uint16_t(kInputArc | (a - 1));
        }
    }
    return 0;
}

// ---- Output choosers ---------------------------------------------------------------------

SceltaOutput::SceltaOutput(bool panel, uint16_t maschera, uint16_t riferimento)
    : panel_(panel), maschera_(maschera) {
    // Stays true only if some kind bit is present; otherwise the opening kind is taken from the
    // mask below.
    bool trovato = true;
    if (riferimento & kBitIbra) {
        tipo = Ibra;
        if (panel_) {
            numeroIbra = (riferimento & 0xFF) + 1;
            uscitaIbra = ((riferimento >> 8) & 0x0F) + 1;
        } else {
            // The plain output chooser keeps the Ibra kind as a set of outputs in the main-board
            // output bits. The panel chooser keeps one expansion and one output number, packed
            // like Utra.
            usciteIbra = riferimento & kBitScheda;
        }
    } else if (riferimento & kBitUtra) {
        tipo = Utra;
        numeroUtra = (riferimento & 0xFF) + 1;
        uscitaUtra = ((riferimento >> 8) & 0x0F) + 1;
    } else if (riferimento & kBitArc) {
        tipo = Arc;
        arc = (riferimento & 0xFF) + 1;
    } else if (riferimento & kBitSirene) {
        tipo = Sirene;
        sirene = uint8_t(riferimento & 0xFF);
    } else if (riferimento & kBitScheda) {
        tipo = Scheda;
        usciteScheda = riferimento & kBitScheda;
    } else {
        trovato = false;
    }
    // With no kind in the reference, open on the first kind the person may choose.
    if (!trovato)
        for (Tipo t : {Scheda, Utra, Ibra, Arc, Sirene})
            if (ammesso(t)) {
                // Example: reference 0 with a mask allowing only Utra and Arc opens on Utra, with
                // its numbers at 0.
                tipo = t;
                break;
            }
}

bool SceltaOutput::ammesso(Tipo t) const {
    switch (t) {
        case Scheda:
            return (maschera_ & kBitScheda) != 0;
        case Utra:
            return (maschera_ & kBitUtra) != 0;
        case Ibra:
            return (maschera_ & kBitIbra) != 0;
        case Arc:
            return (maschera_ & kBitArc) != 0;
        case Sirene:
            return (maschera_ & kBitSirene) != 0;
    }
    return false;
}

// The main-board and siren kinds, and the plain chooser's Ibra kind, are bit sets with nothing to
// range-check, so only the numbered kinds can fail.
std::optional<std::string> SceltaOutput::valida() const {
    switch (tipo) {
        case Utra:
            if (auto e = fuori(numeroUtra, {kNumeroUtra.didascalia, 0, espansioni})) return e;
            return fuori(uscitaUtra, kUscitaUtra);
        case Ibra:
            if (!panel_) return std::nullopt;
            if (auto e = fuori(numeroIbra, {kNumeroIbra.didascalia, 0, espansioni})) return e;
            return fuori(uscitaIbra, kUscitaIbra);
        case Arc:
            return fuori(arc, kNumeroArc);
        case Scheda:
        case Sirene:
            return std::nullopt;
    }
    return std::nullopt;
}

uint16_t SceltaOutput::riferimento() const {
    switch (tipo) {
        case Scheda:
            // Only the main-board output bits are kept, so bits 6..7 of the set never reach the
            // reference.
            return uint16_t(usciteScheda & kBitScheda);
        case Utra: {
            int64_t e = valore(numeroUtra), u = valore(uscitaUtra);
            if (e == 0 || u == 0) return 0;
            return uint16_t(kBitUtra | ((u - 1) << 8) | (e - 1));
        }
        case Ibra:
            if (panel_) {
                int64_t e = valore(numeroIbra), u = valore(uscitaIbra);
                if (e == 0 || u == 0) return 0;
                return uint16_t(kBitIbra | ((u - 1) << 8) | (e - 1));
            }
            // An empty output set gives 0 instead of the bare Ibra bit.
            return (usciteIbra & kBitScheda) ? uint16_t(kBitIbra | (usciteIbra & kBitScheda)) : 0;
        case Arc: {
            int64_t a = valore(arc);
            return a == 0 ? 0 : uint16_t(kBitArc | (a - 1));
        }
        case Sirene:
            // The panel form keeps the siren kind even with no siren ticked.
            if (panel_) return uint16_t(kBitSirene | sirene);
            // Example: sirens 1 and 3 ticked give the siren bit | 0x05; none ticked gives 0 here.
            return sirene ? uint16_t(kBitSirene | sirene) : 0;
    }
    return 0;
}

// ---- What a chooser can give ----------------------------------------------------------------

namespace {

// The kinds of each chooser by their radio buttons, with the mask bits that allow them.
struct TipoScelto {
    uint16_t bit;
    const char* didascalia;
};
constexpr TipoScelto kTipiInput[] = {
    {kInputScheda, "Korval / Vestra"}, {kInputIbra, "Ibo / Ibra"}, {kInputArc, "Arc"}};
constexpr TipoScelto kTipiOutput[] = {{kBitScheda, "Korval / Vestra"},
                                      {kBitUtra, "Uto / Utra"},
                                      {kBitIbra, "Ibo / Ibra"},
                                      {kBitArc, "ARC"},
                                      {kBitSirene, "Sirene"}};
constexpr TipoScelto kTipiOutputPanel[] = {{kBitScheda, "Korval"},
                                           {kBitUtra, "Uto"},
                                           {kBitIbra, "Ibo"},
                                           {kBitArc, "ARC"},
                                           {kBitSirene, "Sirene"}};

template <size_t N>
std::string tipiAmmessi(const TipoScelto (&tipi)[N], uint32_t maschera) {
    std::string r;
    for (const TipoScelto& t : tipi)
        if (maschera & t.bit) r += (r.empty() ? "" : ", ") + std::string(t.didascalia);
    // Example: a mask with the main-board and Arc input bits gives "solo Korval / Vestra, Arc"; an
    // empty mask gives "nessun riferimento".
    return r.empty() ? "nessun riferimento" : "solo " + r;
}

}  // namespace

// The reference must open on an allowed kind, pass `valida` and pack back to the same value. Any
// bit the decoding drops, such as a second kind bit, makes the packed value differ, and the
// reference is refused.
std::optional<std::string> fuoriDallaScelta(const RichiestaScelta& r, uint16_t riferimento) {
    if (riferimento == 0) return std::nullopt;
    // An unknown expansion count (0 or less) falls back to 256.
    const int64_t espansioni = r.espansioni > 0 ? r.espansioni : 256;
    bool ammesso;
    std::string tipi;
    if (r.tipo == "input") {
        SceltaInput s(uint16_t(r.maschera), riferimento);
        s.espansioni = espansioni;
        ammesso = s.ammesso(s.tipo) && !s.valida() && s.riferimento() == riferimento;
        tipi = tipiAmmessi(kTipiInput, r.maschera);
    } else {
        // Any type other than "input" is an output chooser; only "outputPanel" selects the panel
        // form.
        const bool panel = r.tipo == "outputPanel";
        SceltaOutput s(panel, uint16_t(r.maschera), riferimento);
        s.espansioni = espansioni;
        ammesso = s.ammesso(s.tipo) && !s.valida() && s.riferimento() == riferimento;
        tipi = panel ? tipiAmmessi(kTipiOutputPanel, r.maschera)
                     : tipiAmmessi(kTipiOutput, r.maschera);
    }
    if (ammesso) return std::nullopt;
    char esadecimale[16];
    // "0x" and four hex digits need at most seven bytes with the terminator.
    std::snprintf(esadecimale, sizeof esadecimale, "0x%04X", unsigned(riferimento));
    return std::string(esadecimale) + " non \u00e8 un riferimento che il campo accetta: " + tipi;
}

}  // namespace talven::editors

/*
 * Converts a section choice to and from the --sections text and checks its numbers against the
 * dialog's limits. Three constant tables pair item names with pointers to members of
 * SceltaProgrammazioni: plain check boxes, record ranges and peripheral radios. sceltaDaTesto and
 * testoScelta walk these tables in the same order, so the written text lists items in table order
 * and parses back through the same names. sceltaDaTesto finishes with verificaScelta, so every
 * number in a parsed choice is within its range.
 */
#include "transfer/SceltaProgrammazioni.h"

#include <charconv>
#include <vector>

namespace talven {

// Help text only. For it to be accurate, the names it lists must match kCaselle, kIntervalli and
// kGamme below.
const char* const kSintassiSezioni =
    "SECTIONS: all | none | ITEM[,ITEM...]\n"
    "  central, volan                      Korval image, Volan channels\n"
    "  general, inputs, telmod             Vestra general settings, inputs, Telmod board\n"
    "  communicator                        communicator board\n"
    "  codes[=A-B] timer-events[=A-B] timer-variations[=A-B]\n"
    "  output-timer-events[=A-B] output-timer-variations[=A-B]   Vestra record ranges\n"
    "  input-expansions[=all|none|A-B] output-expansions[=..] terminals[=..] sirens[=..] "
    "arc[=..]\n"
    "  Without --sections everything is moved; 'none' logs in and moves nothing.";

namespace {

// Gives the dialog's own message; for example, compresoTra(1, 2000) yields "Immettere un valore
// integer compreso tra 1 e 2000.".
std::string compresoTra(uint32_t min, uint32_t max) {
    return "Immettere un valore integer compreso tra " + std::to_string(min) + " e " +
           std::to_string(max) + ".";
}

// Accepts only text made wholly of decimal digits. "", "+3", " 3" and "3x" fail, and so does a
// value too large for uint32_t.
bool numero(std::string_view s, uint32_t& v) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

// The names of the --sections items, each with the part of the choice it sets.
struct Casella {
    const char* nome;
    bool SceltaProgrammazioni::*valore;
};
constexpr Casella kCaselle[] = {{"central", &SceltaProgrammazioni::centrale},
                                {"volan", &SceltaProgrammazioni::volan},
                                {"general", &SceltaProgrammazioni::generali},
                                {"inputs", &SceltaProgrammazioni::linee},
                                {"telmod", &SceltaProgrammazioni::telmod},
                                {"communicator", &SceltaProgrammazioni::comunicatore}};
struct Intervallo {
    const char* nome;
    IntervalloSezione SceltaProgrammazioni::*valore;
};
constexpr Intervallo kIntervalli[] = {
    {"codes", &SceltaProgrammazioni::codici},
    {"timer-events", &SceltaProgrammazioni::eventiTimer},
    {"timer-variations", &SceltaProgrammazioni::variazioniTimer},
    {"output-timer-events", &SceltaProgrammazioni::eventiTimerUscite},
    {"output-timer-variations", &SceltaProgrammazioni::variazioniTimerUscite}};
struct Gamma {
    const char* nome;
    GammaPeriferiche SceltaProgrammazioni::*valore;
};
constexpr Gamma kGamme[] = {{"input-expansions", &SceltaProgrammazioni::espansioniInput},
                            {"output-expansions", &SceltaProgrammazioni::espansioniOutput},
                            {"terminals", &SceltaProgrammazioni::terminali},
                            {"sirens", &SceltaProgrammazioni::sirene},
                            {"arc", &SceltaProgrammazioni::arc}};


// "A-B" from the lower number to the higher, or one number.
bool intervallo(std::string_view s, uint32_t& da, uint32_t& a) {
    // "7" gives 7-7 and "2-9" gives 2-9. "9-2" fails on order; "-3" and "3-" fail because one side
    // is empty.
    size_t trattino = s.find('-');
    if (trattino == std::string_view::npos) {
        if (!numero(s, da)) return false;
        a = da;
        return true;
    }
    return numero(s.substr(0, trattino), da) && numero(s.substr(trattino + 1), a) && da <= a;
}

}  // namespace

std::optional<std::string> verificaScelta(const SceltaProgrammazioni& s) {
    // A whole-programming choice is not checked, so whatever numbers it stores are ignored.
    if (s.tutto) return std::nullopt;
    struct Limite {
        bool attivo;
        uint32_t da, a, min, max;
    };
    // Record ranges start at 1 and peripheral ranges at 0. A range counts only when its box is
    // ticked or its radio is on Scelta.
    auto sezione = [](const IntervalloSezione& i, uint32_t max) {
        return Limite{i.scelto, i.da, i.a, 1, max};
    };
    auto gamma = [](const GammaPeriferiche& g, uint32_t max) {
        return Limite{g.modo == ModoPeriferiche::Scelta, g.da, g.a, 0, max};
    };
    const Limite limiti[] = {
        sezione(s.codici, 2000),
        sezione(s.eventiTimer, 400),
        sezione(s.variazioniTimer, 100),
        sezione(s.eventiTimerUscite, 5000),
        sezione(s.variazioniTimerUscite, 1000),
        gamma(s.espansioniInput, 256),
        gamma(s.espansioniOutput, 256),
        gamma(s.terminali, 256),
        gamma(s.sirene, 8),
        gamma(s.arc, 128),
    };
    // Limits are tried in table order and both ends of each range are tested. So codes=0-5 reports
    // the 1-2000 message even if a later range is also wrong.
    for (const Limite& l : limiti) {
        if (!l.attivo) continue;
        for (uint32_t v : {l.da, l.a})
            if (v < l.min || v > l.max) return compresoTra(l.min, l.max);
    }
    return std::nullopt;
}

std::optional<SceltaProgrammazioni> sceltaDaTesto(std::string_view testo, std::string& errore) {
    // "all" and "none" count only as the whole text; inside a list they are unknown items.
    if (testo == "all") return SceltaProgrammazioni{};
    SceltaProgrammazioni s = SceltaProgrammazioni::nessuna();
    if (testo == "none") return s;

    while (!testo.empty()) {
        size_t virgola = testo.find(',');
        std::string_view voce = testo.substr(0, virgola);
        // With no comma left, the rest becomes empty. A trailing comma therefore just ends the
        // list, while an empty item anywhere else fails as an unknown name.
        testo = virgola == std::string_view::npos ? std::string_view{} : testo.substr(virgola + 1);
        size_t uguale = voce.find('=');
        std::string_view nome = voce.substr(0, uguale);
        std::string_view valore =
            uguale == std::string_view::npos ? std::string_view{} : voce.substr(uguale + 1);
        // A name matches at most one table entry. An unknown name fails through trovato, and a
        // malformed value fails through valido.
        bool trovato = false;
        bool valido = true;
        for (const Casella& c : kCaselle)
            if (nome == c.nome) {
                s.*c.valore = true;
                trovato = true;
                // Check boxes take no value, so "central=1" fails.
                valido = valore.empty();
            }
        for (const Intervallo& i : kIntervalli)
            if (nome == i.nome) {
                IntervalloSezione& v = s.*i.valore;
                v.scelto = true;
                trovato = true;
                // Without a value the range keeps what it already holds, which for codes is the
                // default 1-2000. A repeated item overwrites the earlier one.
                if (!valore.empty()) valido = intervallo(valore, v.da, v.a);
            }
        for (const Gamma& g : kGamme)
            if (nome == g.nome) {
                GammaPeriferiche& v = s.*g.valore;
                trovato = true;
                // An empty value or "all" selects Tutte, and the stored da and a are left
                // untouched.
                if (valore.empty() || valore == "all")
                    v.modo = ModoPeriferiche::Tutte;
                else if (valore == "none")
                    v.modo = ModoPeriferiche::Nessuna;
                else {
                    v.modo = ModoPeriferiche::Scelta;
                    // "sirens=3" becomes Scelta 3-3. Its bounds are checked only afterwards, by
                    // verificaScelta.
                    valido = intervallo(valore, v.da, v.a);
                }
            }
        if (!trovato || !valido) {
            // The message quotes the whole item with its value, for example "invalid section
            // 'codes=9-2'".
            errore = "invalid section '" + std::string(voce) + "'";
            return std::nullopt;
        }
    }
    if (auto e = verificaScelta(s)) {
        errore = *e;
        return std::nullopt;
    }
    return s;
}

std::string testoScelta(const SceltaProgrammazioni& s) {
    if (s.tutto) return "all";
    std::string t;
    auto aggiungi = [&t](const std::string& voce) { t += (t.empty() ? "" : ",") + voce; };
    auto da = [](uint32_t a, uint32_t b) { return std::to_string(a) + "-" + std::to_string(b); };
    for (const Casella& c : kCaselle)
        if (s.*c.valore) aggiungi(c.nome);
    for (const Intervallo& i : kIntervalli)
        if (const IntervalloSezione& v = s.*i.valore; v.scelto)
            aggiungi(std::string(i.nome) + "=" + da(v.da, v.a));
    for (const Gamma& g : kGamme) {
        const GammaPeriferiche& v = s.*g.valore;
        // Nessuna writes nothing, which matches the state a parse starts from.
        if (v.modo == ModoPeriferiche::Tutte) aggiungi(g.nome);
        if (v.modo == ModoPeriferiche::Scelta) aggiungi(std::string(g.nome) + "=" + da(v.da, v.a));
    }
    // A choice with nothing chosen prints as "none", which parses back to nessuna().
    return t.empty() ? "none" : t;
}

}  // namespace talven

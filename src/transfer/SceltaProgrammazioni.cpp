#include "transfer/SceltaProgrammazioni.h"

#include <charconv>
#include <vector>

namespace talven {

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

std::string compresoTra(uint32_t min, uint32_t max) {
    return "Immettere un valore integer compreso tra " + std::to_string(min) + " e " +
           std::to_string(max) + ".";
}

bool numero(std::string_view s, uint32_t& v) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

// "A-B" from the lower number to the higher, or one number.
bool intervallo(std::string_view s, uint32_t& da, uint32_t& a) {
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
    if (s.tutto) return std::nullopt;
    struct Limite {
        bool attivo;
        uint32_t da, a, min, max;
    };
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
    for (const Limite& l : limiti) {
        if (!l.attivo) continue;
        for (uint32_t v : {l.da, l.a})
            if (v < l.min || v > l.max) return compresoTra(l.min, l.max);
    }
    return std::nullopt;
}

std::optional<SceltaProgrammazioni> sceltaDaTesto(std::string_view testo, std::string& errore) {
    if (testo == "all") return SceltaProgrammazioni{};
    SceltaProgrammazioni s = SceltaProgrammazioni::nessuna();
    if (testo == "none") return s;

    struct Casella {
        const char* nome;
        bool* valore;
    };
    const Casella caselle[] = {{"central", &s.centrale}, {"volan", &s.volan},
                               {"general", &s.generali}, {"inputs", &s.linee},
                               {"telmod", &s.telmod},    {"communicator", &s.comunicatore}};
    struct Intervallo {
        const char* nome;
        IntervalloSezione* valore;
    };
    const Intervallo intervalli[] = {{"codes", &s.codici},
                                     {"timer-events", &s.eventiTimer},
                                     {"timer-variations", &s.variazioniTimer},
                                     {"output-timer-events", &s.eventiTimerUscite},
                                     {"output-timer-variations", &s.variazioniTimerUscite}};
    struct Gamma {
        const char* nome;
        GammaPeriferiche* valore;
    };
    const Gamma gamme[] = {{"input-expansions", &s.espansioniInput},
                           {"output-expansions", &s.espansioniOutput},
                           {"terminals", &s.terminali},
                           {"sirens", &s.sirene},
                           {"arc", &s.arc}};

    while (!testo.empty()) {
        size_t virgola = testo.find(',');
        std::string_view voce = testo.substr(0, virgola);
        testo = virgola == std::string_view::npos ? std::string_view{} : testo.substr(virgola + 1);
        size_t uguale = voce.find('=');
        std::string_view nome = voce.substr(0, uguale);
        std::string_view valore =
            uguale == std::string_view::npos ? std::string_view{} : voce.substr(uguale + 1);
        bool trovato = false;
        bool valido = true;
        for (const Casella& c : caselle)
            if (nome == c.nome) {
                *c.valore = true;
                trovato = true;
                valido = valore.empty();
            }
        for (const Intervallo& i : intervalli)
            if (nome == i.nome) {
                i.valore->scelto = true;
                trovato = true;
                if (!valore.empty()) valido = intervallo(valore, i.valore->da, i.valore->a);
            }
        for (const Gamma& g : gamme)
            if (nome == g.nome) {
                trovato = true;
                if (valore.empty() || valore == "all")
                    g.valore->modo = ModoPeriferiche::Tutte;
                else if (valore == "none")
                    g.valore->modo = ModoPeriferiche::Nessuna;
                else {
                    g.valore->modo = ModoPeriferiche::Scelta;
                    valido = intervallo(valore, g.valore->da, g.valore->a);
                }
            }
        if (!trovato || !valido) {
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

}  // namespace talven

#pragma once
// Which parts of the programming a read or write run moves: everything, or a choice of check
// boxes, record ranges and peripheral radios. The section-choice dialog and talven-cli's
// --sections both fill this value.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talven {

// "Nessuna"/"Nessuno", "Tutte"/"Tutti", "Scelta".
enum class ModoPeriferiche : uint8_t { Nessuna, Tutte, Scelta };

struct GammaPeriferiche {
    ModoPeriferiche modo = ModoPeriferiche::Nessuna;
    uint32_t da = 1;
    uint32_t a = 1;
};

// A check box with a from/to pair (Vestra record ranges).
struct IntervalloSezione {
    bool scelto = false;
    uint32_t da;
    uint32_t a;
};

struct SceltaProgrammazioni {
    bool tutto = true;  // "Tutta la programmazione del sistema"

    bool centrale = false;  // "Programmazione centrale" (Korval)
    bool volan = false;     // "Canali Volan" (Korval)
    bool generali = false;  // "Programmazioni generali" (Vestra)
    bool linee = false;     // "Linee di allarme" (Vestra)
    IntervalloSezione codici{false, 1, 2000};
    IntervalloSezione eventiTimer{false, 1, 400};
    IntervalloSezione variazioniTimer{false, 1, 100};
    IntervalloSezione eventiTimerUscite{false, 1, 5000};
    IntervalloSezione variazioniTimerUscite{false, 1, 1000};
    bool telmod = false;                // "Scheda Telmod" (Vestra)
    bool comunicatore = false;          // "Comunicatore"
    GammaPeriferiche espansioniInput;   // "Ibo / Ibra", 0..256
    GammaPeriferiche espansioniOutput;  // "Uto / Utra", 0..256
    GammaPeriferiche terminali;         // "Terminali", 0..256
    GammaPeriferiche sirene;            // "Sirene", 0..8 (Korval)
    GammaPeriferiche arc;               // "Arc", 0..128 (Korval)

    // "Scelta delle programmazioni..." with nothing chosen yet.
    static SceltaProgrammazioni nessuna() {
        SceltaProgrammazioni s;
        s.tutto = false;
        return s;
    }
};

// Checks the from/to numbers the way the dialog does: the message ("Immettere un valore integer
// compreso tra 1 e 2000.") of the first value out of its range, or nothing.
std::optional<std::string> verificaScelta(const SceltaProgrammazioni& s);

// Parses talven-cli's --sections list; the error text when it does not parse. Syntax:
//   all | none | ITEM[,ITEM...]
//   ITEM: central | volan | general | inputs | telmod | communicator
//       | codes[=A-B] | timer-events[=A-B] | timer-variations[=A-B]
//       | output-timer-events[=A-B] | output-timer-variations[=A-B]
//       | input-expansions[=all|none|A-B] | output-expansions[=...] | terminals[=...]
//       | sirens[=...] | arc[=...]
std::optional<SceltaProgrammazioni> sceltaDaTesto(std::string_view testo, std::string& errore);

// The choice in the --sections syntax, which sceltaDaTesto reads back: "all", "none", or the
// items chosen with their ranges ("central,terminals=1-4").
std::string testoScelta(const SceltaProgrammazioni& s);

// The --sections syntax, for --help.
extern const char* const kSintassiSezioni;

}  // namespace talven

#pragma once
// Texts shared by every editor: the range message of numeric fields and the captions of the
// summary and editor buttons, with their catalogue numbers where the catalogue has one.

#include <cstdint>
#include <string>

#include "text/MessaggioIntervallo.h"

namespace talven::editors {

// The range message of numeric fields is the workstation's own (kMessaggioIntervallo).
using talven::messaggioIntervallo;

// A button whose dialog this version does not have yet.
inline constexpr const char* kDialogoNonDisponibile =
    "Questa funzione non è ancora disponibile in questa versione di Talven.";

// A caption with its catalogue number (0 = none): the text shown is testoLingua(italiano, id).
struct Didascalia {
    const char* italiano;
    int id;
    std::string testo() const;
};

inline constexpr Didascalia kProgramma{"Programma", 38};
inline constexpr Didascalia kDefault{"Default", 0};
inline constexpr Didascalia kDefaultTutto{"Default tutto", 0};
inline constexpr Didascalia kCopia{"Copia", 727};
inline constexpr Didascalia kCopiaSuTutte{"Copia su tutte", 0};
inline constexpr Didascalia kChiudi{"Chiudi", 726};
inline constexpr Didascalia kCambia{"Cambia", 396};
inline constexpr Didascalia kReset{"Reset", 552};
inline constexpr Didascalia kResetTutto{"Reset tutto", 553};
inline constexpr Didascalia kEsci{"Esci", 603};
inline constexpr Didascalia kCampione{"Campione", 0};

}  // namespace talven::editors

#pragma once
// Texts shared by every editor: the range message of numeric fields and the captions of the
// summary and editor buttons, with their catalogue numbers where the catalogue has one.

#include <cstdint>
#include <string>

#include "text/MessaggioIntervallo.h"

namespace talven::editors {

// The range message of numeric fields is the workstation's own (kMessaggioIntervallo).
using talven::messaggioIntervallo;

// A caption with its catalogue number (0 = none): the text shown is testoLingua(italiano, id).
struct Didascalia {
    const char* italiano;
    int id;
    std::string testo() const;
};

inline constexpr Didascalia kProgramma{"Programma", 0};
inline constexpr Didascalia kDefault{"Default", 0};
inline constexpr Didascalia kDefaultTutto{"Default tutto", 0};
inline constexpr Didascalia kCopia{"Copia", 727};
inline constexpr Didascalia kCopiaSuTutte{"Copia su tutte", 0};
inline constexpr Didascalia kChiudi{"Chiudi", 726};
inline constexpr Didascalia kCambia{"Cambia", 396};
inline constexpr Didascalia kOk{"OK", 0};
inline constexpr Didascalia kAnnulla{"Cancel", 0};

}  // namespace talven::editors

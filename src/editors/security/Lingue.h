#pragma once
// The languages of the panel's display, its terminals and the Orizzonte terminals, each named in
// itself.

#include <array>

#include "editors/pattern/Campo.h"

namespace talven::editors {

inline constexpr std::array<VoceLista, 3> kLingueDisplay{{
    {0, "italiano", kStessoTesto},
    {1, "english", kStessoTesto},
    {2, "francais", kStessoTesto},
}};

}  // namespace talven::editors

#pragma once
// The audio volume of the voice boards (communicator, terminal audio card): eight steps from
// "MIN" to "MAX", stored as 7 − the list position ("MIN" stores 7, "MAX" 0).

#include <array>

#include "editors/pattern/Campo.h"

namespace talven::editors {

inline constexpr std::array<VoceLista, 8> kVolumi{{
    {7, "MIN", kStessoTesto},
    {6, "1", kStessoTesto},
    {5, "2", kStessoTesto},
    {4, "3", kStessoTesto},
    {3, "4", kStessoTesto},
    {2, "5", kStessoTesto},
    {1, "6", kStessoTesto},
    {0, "MAX", kStessoTesto},
}};

}  // namespace talven::editors

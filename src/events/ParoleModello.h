#pragma once
// Event texts are written in their Korval form; a Vestra document shows them with the panel and
// expansion model words replaced.

#include <string>
#include <string_view>

#include "common/TipoCentrale.h"

namespace talven {

// "KORVAL" -> "VESTRA", "Ibo" -> "Ibra", "Uto" -> "Utra"; no other word changes.
std::string formaVestra(std::string_view testoKorval);

}  // namespace talven

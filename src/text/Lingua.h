#pragma once
// The single lookup through which every translatable text passes.

#include <string>
#include <string_view>

namespace talven {

// The text shown when the language setting holds neither Italian nor English.
inline constexpr const char* kErroreStringa = "Errore stringa";

enum Lingua : unsigned char { Italiano = 0, Inglese = 1 };

// The text for the current interface language (`impostazioni().lingua`): Italian gives
// `italiano` unchanged; English gives catalogue text `id`, or `italiano` when the catalogue has
// no text of its own for `id`; any other language gives "Errore stringa".
std::string testoLingua(std::string_view italiano, int id);

// The same lookup for an explicit language value.
std::string testoLingua(unsigned lingua, std::string_view italiano, int id);

// The English catalogue text of `id`, or null when the catalogue has none (outside 1..798, 457).
const char* testoCatalogo(int id);

}  // namespace talven

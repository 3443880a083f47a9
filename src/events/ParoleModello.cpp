/*
 * Builds the Vestra wording of a Korval text by scanning it left to right and substituting three
 * model words. Each match is copied as its replacement and skipped, so replaced text is never
 * scanned again.
 */
#include "events/ParoleModello.h"

#include <cstdint>

namespace talven {

std::string formaVestra(std::string_view t) {
    struct Sostituzione {
        std::string_view da, a;
    };
    static constexpr Sostituzione kSostituzioni[] = {
        {"KORVAL", "VESTRA"}, {"Ibo", "Ibra"}, {"Uto", "Utra"}};
    std::string out;
    out.reserve(t.size() + 8);
    size_t i = 0;
    while (i < t.size()) {
        bool sostituito = false;
        // The entries are tried in table order at each position, and a match counts anywhere,
        // including inside a longer word.
        for (const auto& s : kSostituzioni) {
            if (t.compare(i, s.da.size(), s.da) == 0) {
                out += s.a;
                i += s.da.size();
                sostituito = true;
                break;
            }
        }
        if (!sostituito) out += t[i++];
    }
    return out;
}

}  // namespace talven

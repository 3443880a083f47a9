/*
 * Picks the Italian text or its English catalogue entry according to the language, falling back to
 * Italian when the catalogue lacks the id.
 */
#include "text/Lingua.h"

#include "app/Impostazioni.h"
#include "text/CatalogoInglese.h"

namespace talven {

const char* testoCatalogo(int id) {
    if (id < 1 || id > kNumeroTestiCatalogo) return nullptr;
    return kCatalogoInglese[size_t(id)];
}

std::string testoLingua(unsigned lingua, std::string_view italiano, int id) {
    switch (lingua) {
        case Italiano:
            return std::string(italiano);
        case Inglese:
            if (const char* inglese = testoCatalogo(id)) return inglese;
            return std::string(italiano);
        default:
            return kErroreStringa;
    }
}

// Reads the setting on every call, so a language change applies from the next lookup.
std::string testoLingua(std::string_view italiano, int id) {
    return testoLingua(impostazioni().lingua, italiano, id);
}

}  // namespace talven

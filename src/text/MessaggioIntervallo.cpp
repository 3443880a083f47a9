/*
 * Fills the range message template with the limits of one field.
 */
#include "text/MessaggioIntervallo.h"

namespace talven {

std::string messaggioIntervallo(int64_t minimo, int64_t massimo) {
    std::string testo = kMessaggioIntervallo;
    auto sostituisci = [&testo](const std::string& segnaposto, int64_t valore) {
        // Only the first occurrence is replaced: (0, 99) gives "… tra 0 e 99.".
        auto pos = testo.find(segnaposto);
        if (pos != std::string::npos) testo.replace(pos, segnaposto.size(), std::to_string(valore));
    };
    sostituisci("%1", minimo);
    sostituisci("%2", massimo);
    return testo;
}

}  // namespace talven

/*
 * Finds the saved blocks of an earlier file that a document's file no longer holds, groups
 * consecutive lost records of one table into runs, and renders them as a count and a
 * comma-separated list.
 */
#include "cli/RecordPersi.h"

#include <algorithm>
#include <functional>

namespace talven::cli {

std::optional<std::string> recordPersi(const std::vector<BloccoSalvato>& prima,
                                       const DocumentoTalven& dopo) {
    std::vector<const uint8_t*> restano;
    for (const BloccoSalvato& b : blocchiSalvati(dopo)) restano.push_back(b.dati);
    // Sorted so that each earlier block is looked up by binary search; blocks match by the address
    // of their data, not by content.
    std::sort(restano.begin(), restano.end(), std::less<>());
    // Runs of consecutive records of one table: (block, first, last).
    struct Corsa {
        const char* blocco;
        size_t primo, ultimo;
        bool tabella;
    };
    std::vector<Corsa> corse;
    size_t numero = 0;
    for (const BloccoSalvato& b : prima) {
        if (std::binary_search(restano.begin(), restano.end(), b.dati, std::less<>())) continue;
        ++numero;
        // A run grows only for the same block-name pointer, a table record and the next number:
        // lost records 3, 4 and 5 make one run, printed "4-6" since stored numbers start at 0.
        if (!corse.empty() && corse.back().blocco == b.blocco && b.inTabella &&
            corse.back().ultimo + 1 == b.record)
            corse.back().ultimo = b.record;
        else
            corse.push_back({b.blocco, b.record, b.record, b.inTabella});
    }
    if (numero == 0) return std::nullopt;
    std::string elenco;
    for (const Corsa& c : corse) {
        // A block outside a table is named alone, with no record numbers.
        std::string voce = c.blocco;
        if (c.tabella) {
            voce += ' ';
            voce += std::to_string(c.primo + 1);
            if (c.ultimo > c.primo) {
                voce += '-';
                voce += std::to_string(c.ultimo + 1);
            }
        }
        if (!elenco.empty()) elenco += ", ";
        elenco += voce;
    }
    return std::to_string(numero) + (numero == 1 ? " record (" : " records (") + elenco + ")";
}

}  // namespace talven::cli

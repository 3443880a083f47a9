#pragma once
// A declaration that depends on nothing but the panel (and the interface language, for the texts
// a declaration may translate as it is built), or on the panel and one number of the item, built
// the first time it is asked for: the editors of tables of thousands of items (inputs, user
// codes, expansion outputs) copy it and add what is their item's own, which costs a fraction of
// building every field, kind and box again.

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>

#include "app/Impostazioni.h"
#include "editors/pattern/Immagine.h"
#include "editors/pattern/ModelloEditore.h"
#include "text/Lingua.h"

namespace talven::editors {

namespace dettaglio {
// Italian, English, and any other setting (which shows every translated text as an error),
// times the three panels.
inline size_t chiavePannello(const Pannello& p) {
    const uint8_t lingua = impostazioni().lingua;
    return 4 * size_t(lingua == Italiano  ? 0
                      : lingua == Inglese ? 1
                                          : 2) +
           (p.vestra ? 2 : 0) + (p.lite ? 1 : 0);
}
}  // namespace dettaglio

// `costruisci(p)` builds the declaration for panel p; it must capture nothing, since what the
// first call builds serves every later one (one table for each place that calls this).
template <typename Costruisci>
const DefEditore& definizionePerPannello(const Pannello& p, Costruisci costruisci) {
    static_assert(std::is_empty_v<Costruisci>, "the declaration must depend on the panel alone");
    const size_t k = dettaglio::chiavePannello(p);
    static std::mutex guardia;
    static std::array<std::unique_ptr<const DefEditore>, 12> costruite;
    std::lock_guard<std::mutex> blocco(guardia);
    if (!costruite[k])
        costruite[k] = std::make_unique<const DefEditore>(costruisci(Pannello{p.vestra, p.lite}));
    return *costruite[k];
}

// The same for a declaration that depends on the panel and on one number of the item (the output
// of an expansion, whose fields sit at the output's own offsets): `costruisci(p, numero)`.
template <typename Costruisci>
const DefEditore& definizionePerPannello(const Pannello& p, int numero, Costruisci costruisci) {
    static_assert(std::is_empty_v<Costruisci>,
                  "the declaration must depend on the panel and the number alone");
    const std::pair<size_t, int> k{dettaglio::chiavePannello(p), numero};
    static std::mutex guardia;
    static std::map<std::pair<size_t, int>, std::unique_ptr<const DefEditore>> costruite;
    std::lock_guard<std::mutex> blocco(guardia);
    std::unique_ptr<const DefEditore>& d = costruite[k];
    if (!d) d = std::make_unique<const DefEditore>(costruisci(Pannello{p.vestra, p.lite}, numero));
    return *d;
}

}  // namespace talven::editors

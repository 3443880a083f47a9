#pragma once
// A declaration that depends on nothing but the panel (and the interface language, for the texts
// a declaration may translate as it is built), or on the panel and one number of the item, built
// the first time it is asked for: the editors of tables of thousands of items (inputs, user
// codes, expansion outputs) copy it and add what is their item's own, which costs a fraction of
// building every field, kind and box again.

#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <type_traits>

#include "app/Impostazioni.h"
#include "editors/pattern/Immagine.h"
#include "editors/pattern/ModelloEditore.h"
#include "text/Lingua.h"

namespace talven::editors {

// `costruisci(p, numero)` builds the declaration for panel p and one number of the item (the
// output of an expansion, whose fields sit at the output's own offsets); it must capture
// nothing, since what the first call builds serves every later one (one table for each place
// that calls this). Each interface language has its own: a declaration may translate its texts.
template <typename Costruisci>
const DefEditore& definizionePerPannello(const Pannello& p, int numero, Costruisci costruisci) {
    static_assert(std::is_empty_v<Costruisci>,
                  "the declaration must depend on the panel and the number alone");
    const std::tuple<uint8_t, bool, bool, int> k{impostazioni().lingua, p.vestra, p.lite, numero};
    static std::mutex guardia;
    static std::map<std::tuple<uint8_t, bool, bool, int>, std::unique_ptr<const DefEditore>>
        costruite;
    std::lock_guard<std::mutex> blocco(guardia);
    std::unique_ptr<const DefEditore>& d = costruite[k];
    if (!d) d = std::make_unique<const DefEditore>(costruisci(Pannello{p.vestra, p.lite}, numero));
    return *d;
}

// The same for a declaration that depends on the panel alone: `costruisci(p)`.
template <typename Costruisci>
const DefEditore& definizionePerPannello(const Pannello& p, Costruisci) {
    static_assert(std::is_empty_v<Costruisci>, "the declaration must depend on the panel alone");
    return definizionePerPannello(p, 0, [](const Pannello& q, int) { return Costruisci{}(q); });
}

}  // namespace talven::editors

#pragma once
// A declaration that depends on nothing but the panel, built the first time each panel asks for
// it: the editors of tables of thousands of items (inputs, user codes) copy it and add what is
// their item's own, which costs a fraction of building every field, kind and box again.

#include <array>
#include <type_traits>

#include "editors/pattern/Immagine.h"
#include "editors/pattern/ModelloEditore.h"

namespace talven::editors {

// `costruisci(p)` builds the declaration for panel p; it must capture nothing, since what the
// first call builds serves every later one (one table for each place that calls this).
template <typename Costruisci>
const DefEditore& definizionePerPannello(const Pannello& p, Costruisci costruisci) {
    static_assert(std::is_empty_v<Costruisci>, "the declaration must depend on the panel alone");
    static const std::array<DefEditore, 4> kPerPannello = [&] {
        std::array<DefEditore, 4> r;
        for (size_t k = 0; k < r.size(); ++k) r[k] = costruisci(Pannello{bool(k & 2), bool(k & 1)});
        return r;
    }();
    return kPerPannello[(p.vestra ? 2 : 0) + (p.lite ? 1 : 0)];
}

}  // namespace talven::editors

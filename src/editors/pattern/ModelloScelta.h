#pragma once
// A small chooser dialog built as an editor over a few bytes of its own (the period of a
// transmission, a set of numbers): the chooser's model derives from ModelloScelta, declares its
// fields on those bytes, and reads its answer from them after OK. Nothing of a document is
// touched and OK marks nothing modified.

#include <array>
#include <cstdint>

#include "editors/pattern/ModelloEditore.h"

namespace talven::editors {

namespace detail {
// The bytes, built before the editor model that binds them.
struct ByteScelta {
    std::array<uint8_t, 8> byte{};
};
}  // namespace detail

class ModelloScelta : protected detail::ByteScelta, public ModelloEditore {
  protected:
    // `def` is declared on `iniziali`, which the fields load from.
    ModelloScelta(DefEditore def, const std::array<uint8_t, 8>& iniziali)
        : detail::ByteScelta{iniziali},
          ModelloEditore(conOkSenzaModifica(std::move(def)), std::span<uint8_t>(byte), 0,
                         Pannello{}, nullptr) {}

  private:
    static DefEditore conOkSenzaModifica(DefEditore def) {
        def.okSenzaModifica = true;
        return def;
    }
};

}  // namespace talven::editors

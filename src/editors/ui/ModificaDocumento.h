#pragma once
// What an editor opened from the main view calls to mark its document modified.

#include <functional>

#include "app/ui/DocumentoKv.h"

namespace talven::editors {

inline std::function<void()> modificaDi(DocumentoKv& d) {
    return [&d] { d.segnaModificato(); };
}

}  // namespace talven::editors

#pragma once
// What marks an open configuration document modified, handed to the models of its editors.

#include <functional>

#include "app/ui/DocumentoKv.h"

namespace talven::editors {

inline std::function<void()> modificaDi(DocumentoKv& d) {
    return [&d] { d.segnaModificato(); };
}

}  // namespace talven::editors

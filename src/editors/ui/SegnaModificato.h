#pragma once
// What an editor on an open configuration document calls when it changes the image: the
// document is marked modified (its title and the save prompt follow).

#include <functional>

#include "app/ui/DocumentoKv.h"

namespace talven::editors {

inline std::function<void()> segnaModificatoDi(DocumentoKv& documento) {
    return [&documento] { documento.segnaModificato(); };
}

}  // namespace talven::editors

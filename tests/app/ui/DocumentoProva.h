#pragma once
// A new configuration document for a GUI test: factory defaults, the panel model asked for, and
// not marked modified, so a test sees exactly what its dialogs change.

#include <memory>

#include "app/ui/DocumentoKv.h"

namespace talven::test {

inline std::unique_ptr<DocumentoKv> documentoKv(bool vestra = false) {
    auto d = std::make_unique<DocumentoKv>();
    d->nuovo();
    d->modello().tipoCentrale = vestra ? kCentraleVestra : kCentraleKorval;
    d->segnaModificato(false);
    return d;
}

}  // namespace talven::test

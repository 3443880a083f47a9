#pragma once
// Small helpers for the editor tests: a new document of a given panel model (and, through
// LinguaGuard.h, the interface language for one scope).

#include <memory>

#include "LinguaGuard.h"
#include "app/Impostazioni.h"
#include "model/DocumentoTalven.h"

namespace talven::test {

// A new document at factory defaults: Korval, Korval lite or Vestra.
inline std::unique_ptr<DocumentoTalven> nuovoDocumento(bool vestra, bool lite = false) {
    auto doc = std::make_unique<DocumentoTalven>();
    doc->ripristina();
    doc->tipoCentrale = vestra ? kCentraleVestra : kCentraleKorval;
    doc->versioneLite = lite ? 1 : 0;
    return doc;
}

}  // namespace talven::test

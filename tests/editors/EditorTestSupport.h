#pragma once
// Small helpers for the editor tests: the interface language for one scope, and a new document
// of a given panel model.

#include <memory>

#include "app/Impostazioni.h"
#include "model/DocumentoTalven.h"

namespace talven::test {

class Lingua {
  public:
    explicit Lingua(uint8_t lingua) : salvata_(impostazioni().lingua) {
        impostazioni().lingua = lingua;
    }
    ~Lingua() { impostazioni().lingua = salvata_; }
    Lingua(const Lingua&) = delete;
    Lingua& operator=(const Lingua&) = delete;

  private:
    uint8_t salvata_;
};

// A new document at factory defaults: Korval, Korval lite or Vestra.
inline std::unique_ptr<DocumentoTalven> nuovoDocumento(bool vestra, bool lite = false) {
    auto doc = std::make_unique<DocumentoTalven>();
    doc->ripristina();
    doc->tipoCentrale = vestra ? kCentraleVestra : kCentraleKorval;
    doc->versioneLite = lite ? 1 : 0;
    return doc;
}

}  // namespace talven::test

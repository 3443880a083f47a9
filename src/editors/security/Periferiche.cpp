/*
 * Sets how many expansions and sirens each panel model accepts. Builds the document image on one
 * record of those tables, refusing numbers outside 1..count before any image is made.
 */
#include "editors/security/Periferiche.h"

#include <stdexcept>

#include "model/DocumentoTalven.h"
#include "model/LimitiPeriferiche.h"

namespace talven::editors {

int espansioniDi(const Pannello& p) {
    return espansioniDelModello(p.vestra, p.lite);
}

int sireneDi(const Pannello& p) {
    // A Vestra panel takes no sirens, so every siren number is refused there.
    return p.vestra ? 0 : sireneDelModello(p.lite);
}

namespace {
Immagine conRecord(DocumentoTalven& doc, Area a, int numero, int massimo, const char* cosa) {
    // Numbers are 1-based. For example, siren 3 on a Korval lite (maximum 2) throws, and 0 is
    // refused on every panel.
    if (numero < 1 || numero > massimo)
        throw std::out_of_range(std::string(cosa) + " " + std::to_string(numero) +
                                " is not one of 1.." + std::to_string(massimo) + " on this panel");
    // The 1-based number becomes the 0-based record index.
    return Immagine(doc).conRecord(a, numero - 1);
}
}  // namespace

Immagine immagineEspansioneInput(DocumentoTalven& doc, int numero) {
    return conRecord(doc, Area::EspansioneInput, numero, espansioniDi(pannelloDi(doc)),
                     "input expansion");
}

Immagine immagineEspansioneOutput(DocumentoTalven& doc, int numero) {
    return conRecord(doc, Area::EspansioneOutput, numero, espansioniDi(pannelloDi(doc)),
                     "output expansion");
}

Immagine immagineSirena(DocumentoTalven& doc, int numero) {
    return conRecord(doc, Area::Sirena, numero, sireneDi(pannelloDi(doc)), "siren");
}

}  // namespace talven::editors

#include "editors/security/Periferiche.h"

#include <stdexcept>

#include "model/DocumentoTalven.h"
#include "model/MappaImmagine.h"

namespace talven::editors {

int espansioniDi(const Pannello& p) {
    return p.vestra ? int(kMaxEspansioniVestra) : p.lite ? 2 : int(kMaxEspansioniKorval);
}

int sireneDi(const Pannello& p) {
    return p.vestra ? 0 : p.lite ? 2 : int(kMaxSirene);
}

namespace {
Immagine conRecord(DocumentoTalven& doc, Area a, int numero, int massimo, const char* cosa) {
    if (numero < 1 || numero > massimo)
        throw std::out_of_range(std::string(cosa) + " " + std::to_string(numero) +
                                " is not one of 1.." + std::to_string(massimo) + " on this panel");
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

std::unique_ptr<ModelloEditore> apriEditore(DefEditore def, const Immagine& img, int indice,
                                            std::function<void()> segnaModificato) {
    auto m =
        std::make_unique<ModelloEditore>(std::move(def), img, indice, std::move(segnaModificato));
    m->carica();
    return m;
}

}  // namespace talven::editors

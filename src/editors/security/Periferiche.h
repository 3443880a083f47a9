#pragma once
// How many peripherals of each table a panel takes, as the main view accepts their numbers
// (expansions of each kind 16 on Korval, 2 on Korval lite, 256 on Vestra; sirens 8 on Korval, 2
// on Korval lite), and the image an editor of one peripheral works on. An editor is opened only
// for a number the main view would accept.

#include <functional>
#include <memory>
#include <string>

#include "editors/pattern/ModelloEditore.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

int espansioniDi(const Pannello& p);
int sireneDi(const Pannello& p);

// The document's image with record `numero` − 1 of the table as the editor's record; a number
// the panel does not take is refused (std::out_of_range).
Immagine immagineEspansioneInput(DocumentoTalven& doc, int numero);
Immagine immagineEspansioneOutput(DocumentoTalven& doc, int numero);
Immagine immagineSirena(DocumentoTalven& doc, int numero);

}  // namespace talven::editors

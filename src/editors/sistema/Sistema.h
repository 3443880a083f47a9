#pragma once
// What the main view edits of the installation as a whole, as sections of the named-field
// engine: the panel type of its radio buttons, the system name ("Nome sistema"), the
// peripherals in use ("Numero periferiche connesse") and the file protection code ("Codice
// protezione file su disco"). Their fields stand for the document's members (Area::Documento)
// and, for the name, the 80 characters of the main image.

#include <functional>
#include <memory>
#include <vector>

#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/Sezione.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

DefEditore definizioneTipoCentrale();
DefEditore definizioneNomeSistema();
DefEditore definizionePeriferiche();
DefEditore definizioneCodiceFile();

// "panel-type", "system-name", "peripherals", "file-code".
void aggiungiSezioniSistema(std::vector<Sezione>& sezioni);

}  // namespace talven::editors

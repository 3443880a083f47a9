/*
 * Builds the man-present and Orizzonte dialogs over their models. The man-present model is
 * switched to immediate writing before the dialog gets it.
 */
#include "editors/automation/ui/DialoghiDomotica.h"

#include "editors/automation/Orizzonte.h"
#include "editors/automation/UomoPresente.h"
#include "editors/ui/AperturaDialoghi.h"

namespace talven::editors {

namespace {
std::unique_ptr<ModelloEditore> uomoPresente(DocumentoKv& d) {
    auto m = apriUomoPresente(d.modello(), segnaDocumento(d));
    // Called before the dialog opens, so every change is written and marked as soon as it is made.
    m->scriviSubito();
    return m;
}
}  // namespace

CDialogUomoPresente::CDialogUomoPresente(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(uomoPresente(d), genitore) {}

// The terminal number goes straight to apriOrizzonte.
CDialogOrizzonte::CDialogOrizzonte(DocumentoKv& d, int terminale, QWidget* genitore)
    : DialogoEditore(apriOrizzonte(d.modello(), terminale, segnaDocumento(d)), genitore) {}

}  // namespace talven::editors

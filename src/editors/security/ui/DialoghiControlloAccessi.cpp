/*
 * Builds the access-control and Lyrae dialogs, each over a model opened from the document's model
 * with segnaDocumento(d) as its change callback, and binds each to its main-view button.
 */
#include "editors/security/ui/DialoghiControlloAccessi.h"

#include "editors/security/ControlloAccessi.h"
#include "editors/ui/AperturaDialoghi.h"

namespace talven::editors {

CDialogControlloAccessi::CDialogControlloAccessi(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriControlloAccessi(d.modello(), segnaDocumento(d)), genitore) {}

CDialogLyraeParziale::CDialogLyraeParziale(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriLyraeParziale(d.modello(), segnaDocumento(d)), genitore) {}

void registraEditoriControlloAccessi() {
    registraDialogoPulsante<CDialogControlloAccessi>(IdPulsante::ControlloAccessi);
    registraDialogoPulsante<CDialogLyraeParziale>(IdPulsante::LyraeParziale);
}

}  // namespace talven::editors

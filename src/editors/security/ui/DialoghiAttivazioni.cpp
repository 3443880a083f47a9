/*
 * Builds the activation dialogs, each over a model opened from the document's model with
 * segnaDocumento(d) as its change callback. Registration binds a main-view button to each dialog
 * type. The Ibra dialog uses the numbered registration, matching its constructor that takes an
 * expansion number.
 */
#include "editors/security/ui/DialoghiAttivazioni.h"

#include "editors/security/Attivazioni.h"
#include "editors/security/AttivazioniDirette.h"
#include "editors/ui/AperturaDialoghi.h"

namespace talven::editors {

CDialogAttivazioniManuali::CDialogAttivazioniManuali(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriAttivazioniManuali(d.modello(), segnaDocumento(d)), genitore) {}

CDialogAttivazioniVeloci::CDialogAttivazioniVeloci(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriAttivazioniVeloci(d.modello(), segnaDocumento(d)), genitore) {}

CDialogAttivazioniDiretteKv::CDialogAttivazioniDiretteKv(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriAttivazioniDiretteKv(d.modello(), segnaDocumento(d)), genitore) {}

CDialogAttivazioniDiretteIbra::CDialogAttivazioniDiretteIbra(DocumentoKv& d, int espansione,
                                                             QWidget* genitore)
    : DialogoEditore(apriAttivazioniDiretteIbra(d.modello(), espansione, segnaDocumento(d)),
                     genitore) {}

void registraEditoriAttivazioni() {
    registraDialogoPulsante<CDialogAttivazioniManuali>(IdPulsante::AttivazioniManuali);
    registraDialogoPulsante<CDialogAttivazioniVeloci>(IdPulsante::AccensioniVeloci);
    registraDialogoPulsante<CDialogAttivazioniDiretteKv>(IdPulsante::AttivazioniDirette);
    registraDialogoPulsanteNumero<CDialogAttivazioniDiretteIbra>(
        IdPulsante::AttivazioniDiretteIbra);
}

}  // namespace talven::editors

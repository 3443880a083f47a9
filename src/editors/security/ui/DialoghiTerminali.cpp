/*
 * Builds the terminal dialogs, each a generic editor over a model opened from the document with
 * segnaDocumento(d), and ties them to main-view buttons. The four per-terminal dialogs take the
 * terminal number and pass it unchanged to their open function; the three management dialogs take
 * only the document.
 */
#include "editors/security/ui/DialoghiTerminali.h"

#include "editors/security/GestioneTerminali.h"
#include "editors/security/Terminali.h"
#include "editors/ui/AperturaDialoghi.h"

namespace talven::editors {

CDialogDisplayKpd::CDialogDisplayKpd(DocumentoKv& d, int terminale, QWidget* genitore)
    : DialogoEditore(apriDisplayKpd(d.modello(), terminale, segnaDocumento(d)), genitore) {}

CDialogTastieraKpd::CDialogTastieraKpd(DocumentoKv& d, int terminale, QWidget* genitore)
    : DialogoEditore(apriTastieraKpd(d.modello(), terminale, segnaDocumento(d)), genitore) {}

CDialogOutputsKpd::CDialogOutputsKpd(DocumentoKv& d, int terminale, QWidget* genitore)
    : DialogoEditore(apriOutputsKpd(d.modello(), terminale, segnaDocumento(d)), genitore) {}

CDialogVarieKpd::CDialogVarieKpd(DocumentoKv& d, int terminale, QWidget* genitore)
    : DialogoEditore(apriVarieKpd(d.modello(), terminale, segnaDocumento(d)), genitore) {}

CDialogOnoffKPD::CDialogOnoffKPD(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriOnoffKpd(d.modello(), segnaDocumento(d)), genitore) {}

CDialogKpdOut::CDialogKpdOut(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriKpdOut(d.modello(), segnaDocumento(d)), genitore) {}

CDialogTerminaliDisabilitati::CDialogTerminaliDisabilitati(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriTerminaliDisabilitati(d.modello(), segnaDocumento(d)), genitore) {}

// The Numero form is used for the four classes whose constructor takes a terminal number, and the
// plain form for the three that take only the document and parent; each template is given the
// class it must build.
void registraEditoriTerminali() {
    registraDialogoPulsanteNumero<CDialogDisplayKpd>(IdPulsante::DisplayKpd);
    registraDialogoPulsanteNumero<CDialogTastieraKpd>(IdPulsante::TastieraKpd);
    registraDialogoPulsanteNumero<CDialogOutputsKpd>(IdPulsante::OutputsKpd);
    registraDialogoPulsanteNumero<CDialogVarieKpd>(IdPulsante::VarieKpd);
    registraDialogoPulsante<CDialogOnoffKPD>(IdPulsante::OnoffKpd);
    registraDialogoPulsante<CDialogKpdOut>(IdPulsante::KpdOut);
    registraDialogoPulsante<CDialogTerminaliDisabilitati>(IdPulsante::TerminaliDisabilitati);
}

}  // namespace talven::editors

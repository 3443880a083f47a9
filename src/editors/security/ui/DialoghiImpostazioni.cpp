/*
 * Builds each settings dialog by opening its model through a factory on the document's model and
 * giving the result to the generic editor dialog. The change callback from modificaDi(d) lets
 * edits reach the document. Paired main-board and expansion forms share one factory and differ
 * only in the expansion argument they pass.
 */
#include "editors/security/ui/DialoghiImpostazioni.h"

#include "editors/security/Alimentazioni.h"
#include "editors/security/AssenzaCentrale.h"
#include "editors/security/Fusibili.h"
#include "editors/security/Guasti.h"
#include "editors/security/Varie.h"
#include "editors/ui/ModificaDocumento.h"

namespace talven::editors {

// The main-board forms pass 0 as the expansion, where the Ibra forms pass the number their caller
// gives. The battery check and fuse dialogs below follow the same rule.
CDialogAlimentazioniKV::CDialogAlimentazioniKV(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriAlimentazioni(d.modello(), 0, modificaDi(d)), genitore) {}

CDialogAlimentazioniIbra::CDialogAlimentazioniIbra(DocumentoKv& d, int espansione,
                                                   QWidget* genitore)
    : DialogoEditore(apriAlimentazioni(d.modello(), espansione, modificaDi(d)), genitore) {}

CDialogCheckBatterieKV::CDialogCheckBatterieKV(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriCheckBatterie(d.modello(), 0, modificaDi(d)), genitore) {}

CDialogCheckBatterieIbra::CDialogCheckBatterieIbra(DocumentoKv& d, int espansione,
                                                   QWidget* genitore)
    : DialogoEditore(apriCheckBatterie(d.modello(), espansione, modificaDi(d)), genitore) {}

CDialogFusibili::CDialogFusibili(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriFusibili(d.modello(), 0, modificaDi(d)), genitore) {}

CDialogFusibiliIbra::CDialogFusibiliIbra(DocumentoKv& d, int espansione, QWidget* genitore)
    : DialogoEditore(apriFusibili(d.modello(), espansione, modificaDi(d)), genitore) {}

// Faults and the main-board miscellaneous settings use factories that take no expansion argument.
CDialogGuasti::CDialogGuasti(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriGuasti(d.modello(), modificaDi(d)), genitore) {}

// The Ibra and Utra absence dialogs use separate factories, and each still takes the expansion
// number.
CDialogAssenzaCentraleIbra::CDialogAssenzaCentraleIbra(DocumentoKv& d, int espansione,
                                                       QWidget* genitore)
    : DialogoEditore(apriAssenzaCentraleIbra(d.modello(), espansione, modificaDi(d)), genitore) {}

CDialogAssenzaCentraleUtra::CDialogAssenzaCentraleUtra(DocumentoKv& d, int espansione,
                                                       QWidget* genitore)
    : DialogoEditore(apriAssenzaCentraleUtra(d.modello(), espansione, modificaDi(d)), genitore) {}

CDialogVarieIbra::CDialogVarieIbra(DocumentoKv& d, int espansione, QWidget* genitore)
    : DialogoEditore(apriVarieIbra(d.modello(), espansione, modificaDi(d)), genitore) {}

CDialogVarieKV::CDialogVarieKV(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriVarieKV(d.modello(), modificaDi(d)), genitore) {}

}  // namespace talven::editors

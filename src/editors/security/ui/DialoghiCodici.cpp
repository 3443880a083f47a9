/*
 * Builds the user-code editor and summary dialogs. The summary's public constructor delegates to
 * the private one with a new CanaleFinestra. The summary model is given that channel by reference,
 * and the dialog base then takes ownership of it.
 */
#include "editors/security/ui/DialoghiCodici.h"

#include "app/ui/DocumentoKv.h"
#include "editors/ui/SegnaModificato.h"
#include "text/Lingua.h"

namespace talven::editors {

CDialogCodice::CDialogCodice(DocumentoKv& d, int numero, QWidget* genitore)
    : DialogoEditore(apriCodice(d.modello(), numero, segnaModificatoDi(d)), genitore) {}

CDialogRiassuntoCodici::CDialogRiassuntoCodici(DocumentoKv& d, QWidget* genitore)
    : CDialogRiassuntoCodici(d, genitore, std::make_unique<CanaleFinestra>()) {}

CDialogRiassuntoCodici::CDialogRiassuntoCodici(DocumentoKv& d, QWidget* genitore,
                                               std::unique_ptr<CanaleFinestra>&& canale)
    : DialogoRiassunto(
          apriRiassuntoCodici(d.modello(), *canale, segnaModificatoDi(d)), std::move(canale),
          testoLingua(kTitoloRiassuntoCodici, 725),
          [this, &d](int riga) {
              // Rows count from 0 and codes from 1, so row 0 opens code 1. The editor runs modally
              // over the same document.
              CDialogCodice editore(d, riga + 1, this);
              editore.exec();
          },
          genitore) {}

}  // namespace talven::editors

/*
 * Builds the group dialogs by handing each generic base a model opened on the document's model,
 * together with the callback from segnaModificatoDi(d). Each summary creates its window channel
 * first, passes its model a reference to it, and then moves the channel into the base. Activating
 * a row opens the matching single-record editor modally over the summary.
 */
#include "editors/security/ui/DialoghiGruppi.h"

#include "app/ui/DocumentoKv.h"
#include "editors/ui/SegnaModificato.h"
#include "text/Lingua.h"

namespace talven::editors {

CDialogGruppo::CDialogGruppo(DocumentoKv& d, int k, QWidget* genitore)
    : DialogoEditore(apriGruppo(d.modello(), k, segnaModificatoDi(d)), genitore) {}

CDialogRiassuntoGruppi::CDialogRiassuntoGruppi(DocumentoKv& d, QWidget* genitore)
    : CDialogRiassuntoGruppi(d, genitore, std::make_unique<CanaleFinestra>()) {}

CDialogRiassuntoGruppi::CDialogRiassuntoGruppi(DocumentoKv& d, QWidget* genitore,
                                               std::unique_ptr<CanaleFinestra>&& canale)
    : DialogoRiassunto(
          apriRiassuntoGruppi(d.modello(), *canale, segnaModificatoDi(d)), std::move(canale),
          testoLingua(kTitoloRiassuntoGruppi, 733),
          [this, &d](int riga) {
              // The row goes through unchanged because group records count from 0, so row 2 opens
              // record 2.
              CDialogGruppo editore(d, riga, this);
              editore.exec();
          },
          genitore) {}

CDialogGruppiAutomatici::CDialogGruppiAutomatici(DocumentoKv& d, int n, QWidget* genitore)
    : DialogoEditore(apriGruppiAutomatici(d.modello(), n, segnaModificatoDi(d)), genitore) {}

CDialogRiassuntoGruppiAutomatici::CDialogRiassuntoGruppiAutomatici(DocumentoKv& d,
                                                                   QWidget* genitore)
    : CDialogRiassuntoGruppiAutomatici(d, genitore, std::make_unique<CanaleFinestra>()) {}

CDialogRiassuntoGruppiAutomatici::CDialogRiassuntoGruppiAutomatici(
    DocumentoKv& d, QWidget* genitore, std::unique_ptr<CanaleFinestra>&& canale)
    : DialogoRiassunto(
          [&] {
              std::vector<std::unique_ptr<ModelloRiassunto>> liste;
              liste.push_back(
                  apriRiassuntoGruppiAutomatici(d.modello(), *canale, segnaModificatoDi(d)));
              return liste;
          }(),
          std::move(canale),
          OpzioniRiassunto{kTitoloRiassuntoGruppiAutomatici, "", "", Didascalia{"Cancel", 0}, {}},
          [this, &d](int, int riga) {
              // Settings count from 1 and rows from 0, so row 0 opens setting 1. The list index is
              // ignored because only one list is built above.
              CDialogGruppiAutomatici editore(d, riga + 1, this);
              editore.exec();
          },
          genitore) {}

}  // namespace talven::editors

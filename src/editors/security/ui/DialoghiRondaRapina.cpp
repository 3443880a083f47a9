/*
 * Builds the patrol and robbery dialogs. The summary holds two lists, and activating a row opens
 * the editor for that list's trigger.
 */
#include "editors/security/ui/DialoghiRondaRapina.h"

#include "app/ui/DocumentoKv.h"
#include "editors/ui/SegnaModificato.h"

namespace talven::editors {

CDialogRondaDaCodice::CDialogRondaDaCodice(DocumentoKv& d, int k, QWidget* genitore)
    : DialogoEditore(apriRondaDaCodice(d.modello(), k, segnaModificatoDi(d)), genitore) {}

CDialogRondaDaInput::CDialogRondaDaInput(DocumentoKv& d, int k, QWidget* genitore)
    : DialogoEditore(apriRondaDaInput(d.modello(), k, segnaModificatoDi(d)), genitore) {}

CDialogRondaRapina::CDialogRondaRapina(DocumentoKv& d, QWidget* genitore)
    : CDialogRondaRapina(d, genitore, std::make_unique<CanaleFinestra>()) {}

CDialogRondaRapina::CDialogRondaRapina(DocumentoKv& d, QWidget* genitore,
                                       std::unique_ptr<CanaleFinestra>&& canale)
    : DialogoRiassunto(
          [&] {
              std::vector<std::unique_ptr<ModelloRiassunto>> liste;
              // This order fixes the list indices the callback tests: codes become list 0 and
              // inputs list 1. Swapping them would open the wrong editor.
              for (auto tipo : {RiassuntoRonda::DaCodice, RiassuntoRonda::DaInput})
                  liste.push_back(
                      apriRiassuntoRonda(tipo, d.modello(), *canale, segnaModificatoDi(d)));
              return liste;
          }(),
          std::move(canale),
          OpzioniRiassunto{kTitoloRondaRapina, "", "", Didascalia{"Cancel", 0}, {}},
          [this, &d](int lista, int riga) {
              if (lista == 0) {
                  // Triggers count from 1, so row 4 of list 0 opens CDialogRondaDaCodice with k =
                  // 5.
                  CDialogRondaDaCodice editore(d, riga + 1, this);
                  editore.exec();
              } else {
                  // Any list index other than 0 lands here.
                  CDialogRondaDaInput editore(d, riga + 1, this);
                  editore.exec();
              }
          },
          genitore) {}

}  // namespace talven::editors

/*
 * Builds the input dialogs over models opened on the document's model with the change callback
 * from modificaDi(d). Each summary creates its window channel, lets its model refer to it, and
 * then passes the channel to the base. Activating a row opens the matching input editor modally.
 */
#include "editors/security/ui/DialoghiLinee.h"

#include "app/ui/DocumentoKv.h"
#include "editors/ui/ModificaDocumento.h"

namespace talven::editors {

CDialogLineaKV::CDialogLineaKV(DocumentoKv& d, int input, QWidget* genitore)
    : DialogoEditore(apriLineaKV(d.modello(), input, modificaDi(d)), genitore) {}

CDialogLineaIbra::CDialogLineaIbra(DocumentoKv& d, int espansione, int input, QWidget* genitore)
    : DialogoEditore(apriLineaIbra(d.modello(), espansione, input, modificaDi(d)), genitore) {}

DialogRiassuntoLineeKV::DialogRiassuntoLineeKV(DocumentoKv& d, QWidget* genitore)
    : DialogRiassuntoLineeKV(d, genitore, std::make_unique<CanaleFinestra>()) {}

DialogRiassuntoLineeKV::DialogRiassuntoLineeKV(DocumentoKv& d, QWidget* genitore,
                                               std::unique_ptr<CanaleFinestra>&& canale)
    : DialogoRiassunto(
          apriRiassuntoLineeKV(d.modello(), *canale, modificaDi(d)), std::move(canale),
          kTitoloRiassuntoLineeKV,
          [this, &d](int riga) {
              // Inputs are numbered from 1 and rows from 0, so row 0 opens input 1.
              CDialogLineaKV editore(d, riga + 1, this);
              editore.exec();
          },
          genitore) {}

CDialogRiassuntoLineeIbra::CDialogRiassuntoLineeIbra(DocumentoKv& d, int espansione,
                                                     QWidget* genitore)
    : CDialogRiassuntoLineeIbra(d, espansione, genitore, std::make_unique<CanaleFinestra>()) {}

// Besides the title and the callback, the base also receives the Ibra label and the expansion
// number as text, for example "3" for expansion 3.
CDialogRiassuntoLineeIbra::CDialogRiassuntoLineeIbra(DocumentoKv& d, int espansione,
                                                     QWidget* genitore,
                                                     std::unique_ptr<CanaleFinestra>&& canale)
    : DialogoRiassunto(
          apriRiassuntoLineeIbra(d.modello(), espansione, *canale, modificaDi(d)),
          std::move(canale), kTitoloRiassuntoLineeIbra,
          [this, &d, espansione](int riga) {
              // The expansion number is captured by value because the lambda runs after this
              // constructor returns, when its parameter is gone. As above, row 0 opens input 1.
              CDialogLineaIbra editore(d, espansione, riga + 1, this);
              editore.exec();
          },
          genitore, kEtichettaIbra, std::to_string(espansione)) {}

}  // namespace talven::editors

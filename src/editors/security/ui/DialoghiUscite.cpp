/*
 * Builds the output editors for the main board, for an Ibra expansion and for a Utra expansion,
 * plus a one-list summary for each, where clicking row r opens the editor of output r + 1. The
 * summaries differ in title, closing caption and, for expansions, a label carrying the expansion
 * number. Each summary lends its window channel to its list model and then hands ownership of the
 * channel to the base dialog.
 */
#include "editors/security/ui/DialoghiUscite.h"

#include "app/ui/DocumentoKv.h"
#include "editors/ui/AperturaDialoghi.h"

namespace talven::editors {

namespace {

// One list, with the caption of its closing button and the read-only expansion number.
std::vector<std::unique_ptr<ModelloRiassunto>> unaLista(std::unique_ptr<RiassuntoUscite> r) {
    // A vector even for a single model, because DialogoRiassunto takes a list of them.
    std::vector<std::unique_ptr<ModelloRiassunto>> v;
    v.push_back(std::move(r));
    return v;
}

OpzioniRiassunto opzioniRiassuntoUscite(const char* titolo, Didascalia chiudi,
                                        Didascalia etichetta = {"", 0}, int espansione = 0) {
    OpzioniRiassunto o;
    o.titolo = titolo;
    o.chiudi = chiudi;
    // The label and value are set only for a positive expansion: 3 gives the value "3", while the
    // default 0 leaves both unset, as on the main board.
    if (espansione > 0) {
        o.etichetta = etichetta.testo();
        o.valore = std::to_string(espansione);
    }
    return o;
}

// The main-board summary closes with "Cancel", as its window always did.
constexpr Didascalia kCancel{"Cancel", 0};

}  // namespace

CDialogOutputKV::CDialogOutputKV(DocumentoKv& d, int uscita, QWidget* genitore)
    : DialogoEditore(apriUscitaKV(d.modello(), uscita, segnaDocumento(d)), genitore) {}

CDialogOutputIbra::CDialogOutputIbra(DocumentoKv& d, int espansione, int uscita, QWidget* genitore)
    : DialogoEditore(apriUscitaIbra(d.modello(), espansione, uscita, segnaDocumento(d)), genitore) {
}

CDialogOutputUtra::CDialogOutputUtra(DocumentoKv& d, int espansione, int uscita, QWidget* genitore)
    : DialogoEditore(apriUscitaUtra(d.modello(), espansione, uscita, segnaDocumento(d)), genitore) {
}

CDialogRiassuntoOutputsKV::CDialogRiassuntoOutputsKV(DocumentoKv& d, QWidget* genitore)
    : CDialogRiassuntoOutputsKV(d, genitore, std::make_unique<CanaleFinestra>()) {}

// The delegating constructor creates the channel so this one can pass *canale to the list model
// and then move the channel into the base.
CDialogRiassuntoOutputsKV::CDialogRiassuntoOutputsKV(DocumentoKv& d, QWidget* genitore,
                                                     std::unique_ptr<CanaleFinestra>&& canale)
    : DialogoRiassunto(
          unaLista(apriRiassuntoUsciteKV(d.modello(), *canale, segnaDocumento(d))),
          std::move(canale), opzioniRiassuntoUscite(kTitoloRiassuntoOutputsKV, kCancel),
          [this, &d](int, int riga) {
              CDialogOutputKV editore(d, riga + 1, this);
              editore.exec();
          },
          genitore) {}

CDialogRiassuntoOutputsIbra::CDialogRiassuntoOutputsIbra(DocumentoKv& d, int espansione,
                                                         QWidget* genitore)
    : CDialogRiassuntoOutputsIbra(d, espansione, genitore, std::make_unique<CanaleFinestra>()) {}

CDialogRiassuntoOutputsIbra::CDialogRiassuntoOutputsIbra(DocumentoKv& d, int espansione,
                                                         QWidget* genitore,
                                                         std::unique_ptr<CanaleFinestra>&& canale)
    : DialogoRiassunto(
          unaLista(apriRiassuntoUsciteIbra(d.modello(), espansione, *canale, segnaDocumento(d))),
          std::move(canale),
          opzioniRiassuntoUscite(kTitoloRiassuntoOutputsIbra, kEsci, {kEtichettaRiassuntoIbra, 637},
                                 espansione),
          [this, &d, espansione](int, int riga) {
              CDialogOutputIbra editore(d, espansione, riga + 1, this);
              editore.exec();
          },
          genitore) {}

CDialogRiassuntoOutputsUtra::CDialogRiassuntoOutputsUtra(DocumentoKv& d, int espansione,
                                                         QWidget* genitore)
    : CDialogRiassuntoOutputsUtra(d, espansione, genitore, std::make_unique<CanaleFinestra>()) {}

CDialogRiassuntoOutputsUtra::CDialogRiassuntoOutputsUtra(DocumentoKv& d, int espansione,
                                                         QWidget* genitore,
                                                         std::unique_ptr<CanaleFinestra>&& canale)
    : DialogoRiassunto(
          unaLista(apriRiassuntoUsciteUtra(d.modello(), espansione, *canale, segnaDocumento(d))),
          std::move(canale),
          opzioniRiassuntoUscite(kTitoloRiassuntoOutputsUtra, kChiudi,
                                 {kEtichettaRiassuntoUtra, 103}, espansione),
          [this, &d, espansione](int, int riga) {
              CDialogOutputUtra editore(d, espansione, riga + 1, this);
              editore.exec();
          },
          genitore) {}

}  // namespace talven::editors

#include "editors/security/ui/DialoghiTimer.h"

#include "app/ui/DocumentoKv.h"
#include "editors/ui/ModificaDocumento.h"

namespace talven::editors {

namespace {

std::unique_ptr<ModelloEditore> editore(TabellaTimer t, DocumentoKv& d, int numero) {
    return apriTimer(t, d.modello(), numero - 1, modificaDi(d));
}

// The editor of row `riga` (0-based) of a table, as its own dialog class.
void apriEditore(TabellaTimer t, DocumentoKv& d, int riga, QWidget* genitore) {
    std::unique_ptr<DialogoEditore> e;
    switch (t) {
        case TabellaTimer::Eventi:
            e = std::make_unique<CDialogEventoTimer>(d, riga + 1, genitore);
            break;
        case TabellaTimer::Variazioni:
            e = std::make_unique<CDialogVariazioneTimer>(d, riga + 1, genitore);
            break;
        case TabellaTimer::EventiUscite:
            e = std::make_unique<CDialogEventoTimerOut>(d, riga + 1, genitore);
            break;
        case TabellaTimer::VariazioniUscite:
            e = std::make_unique<CDialogVariazioneTimerOut>(d, riga + 1, genitore);
            break;
        case TabellaTimer::Anticipi:
            e = std::make_unique<CDialogAnticipoTimer>(d, riga + 1, genitore);
            break;
        case TabellaTimer::Riattivazioni:
            e = std::make_unique<CDialogRiattivazioneTimer>(d, riga + 1, genitore);
            break;
    }
    e->exec();
}

std::vector<std::unique_ptr<ModelloRiassunto>> liste(DocumentoKv& d, UserChannel& canale,
                                                     TabellaTimer prima, TabellaTimer seconda) {
    std::vector<std::unique_ptr<ModelloRiassunto>> r;
    r.push_back(apriRiassuntoTimer(prima, d.modello(), canale, modificaDi(d)));
    r.push_back(apriRiassuntoTimer(seconda, d.modello(), canale, modificaDi(d)));
    return r;
}

OpzioniRiassunto opzioni(const Didascalia& titolo) {
    OpzioniRiassunto o;
    o.titolo = titolo.testo();
    return o;
}

}  // namespace

CDialogEventoTimer::CDialogEventoTimer(DocumentoKv& d, int n, QWidget* g)
    : DialogoEditore(editore(TabellaTimer::Eventi, d, n), g) {}

CDialogVariazioneTimer::CDialogVariazioneTimer(DocumentoKv& d, int n, QWidget* g)
    : DialogoEditore(editore(TabellaTimer::Variazioni, d, n), g) {}

CDialogEventoTimerOut::CDialogEventoTimerOut(DocumentoKv& d, int n, QWidget* g)
    : DialogoEditore(editore(TabellaTimer::EventiUscite, d, n), g) {}

CDialogVariazioneTimerOut::CDialogVariazioneTimerOut(DocumentoKv& d, int n, QWidget* g)
    : DialogoEditore(editore(TabellaTimer::VariazioniUscite, d, n), g) {}

CDialogAnticipoTimer::CDialogAnticipoTimer(DocumentoKv& d, int n, QWidget* g)
    : DialogoEditore(editore(TabellaTimer::Anticipi, d, n), g) {}

CDialogRiattivazioneTimer::CDialogRiattivazioneTimer(DocumentoKv& d, int n, QWidget* g)
    : DialogoEditore(editore(TabellaTimer::Riattivazioni, d, n), g) {}

CDialogRiassuntoTimer::CDialogRiassuntoTimer(DocumentoKv& d, QWidget* g)
    : CDialogRiassuntoTimer(d, g, std::make_unique<CanaleFinestra>()) {}

CDialogRiassuntoTimer::CDialogRiassuntoTimer(DocumentoKv& d, QWidget* g,
                                             std::unique_ptr<CanaleFinestra>&& canale)
    : DialogoRiassunto(
          liste(d, *canale, TabellaTimer::Eventi, TabellaTimer::Variazioni), std::move(canale),
          [&d] {
              OpzioniRiassunto o = opzioni(kTitoloRiassuntoTimer);
              // The advance warnings and re-arming are not in these lists.
              o.pulsanti.push_back({kVarieTimer,
                                    [&d](QWidget* genitore) {
                                        CDialogVarieTimer varie(d, genitore);
                                        varie.exec();
                                    },
                                    false});
              return o;
          }(),
          [this, &d](int lista, int riga) {
              apriEditore(lista == 0 ? TabellaTimer::Eventi : TabellaTimer::Variazioni, d, riga,
                          this);
          },
          g) {}

CDialogRiassuntoTimerOut::CDialogRiassuntoTimerOut(DocumentoKv& d, QWidget* g)
    : CDialogRiassuntoTimerOut(d, g, std::make_unique<CanaleFinestra>()) {}

CDialogRiassuntoTimerOut::CDialogRiassuntoTimerOut(DocumentoKv& d, QWidget* g,
                                                   std::unique_ptr<CanaleFinestra>&& canale)
    : DialogoRiassunto(
          liste(d, *canale, TabellaTimer::EventiUscite, TabellaTimer::VariazioniUscite),
          std::move(canale), opzioni(kTitoloRiassuntoTimerUscite),
          [this, &d](int lista, int riga) {
              apriEditore(lista == 0 ? TabellaTimer::EventiUscite : TabellaTimer::VariazioniUscite,
                          d, riga, this);
          },
          g) {}

CDialogVarieTimer::CDialogVarieTimer(DocumentoKv& d, QWidget* g)
    : CDialogVarieTimer(d, g, std::make_unique<CanaleFinestra>()) {}

CDialogVarieTimer::CDialogVarieTimer(DocumentoKv& d, QWidget* g,
                                     std::unique_ptr<CanaleFinestra>&& canale)
    : DialogoRiassunto(
          liste(d, *canale, TabellaTimer::Anticipi, TabellaTimer::Riattivazioni), std::move(canale),
          opzioni(kTitoloVarieTimer),
          [this, &d](int lista, int riga) {
              apriEditore(lista == 0 ? TabellaTimer::Anticipi : TabellaTimer::Riattivazioni, d,
                          riga, this);
          },
          g) {}

}  // namespace talven::editors

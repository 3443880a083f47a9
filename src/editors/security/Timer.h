#pragma once
// The panel's weekly timers: the system timer's events and date variations (groups switched on
// or off), the output timer's events and variations (outputs activated or deactivated, on Korval
// also at sunrise or sunset), and per group the advance warning before a timed switch-off and
// the automatic re-arming. Their editors, summaries and sections.

#include <functional>
#include <memory>
#include <vector>

#include "editors/pattern/ModelloRiassunto.h"
#include "editors/pattern/Sezione.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

inline constexpr Didascalia kTitoloRiassuntoTimer{"Riassunto programmazioni timer di sistema", 458};
inline constexpr Didascalia kTitoloRiassuntoTimerUscite{
    "Riassunto programmazioni timer delle uscite", 478};
inline constexpr Didascalia kTitoloVarieTimer{"Programmazioni varie timer", 0};
// The system timer summary's button that opens the miscellaneous timer settings.
inline constexpr Didascalia kVarieTimer{"Varie Timer", 0};

// The tables of the timers, each a list of a summary with its own editor.
enum class TabellaTimer {
    Eventi,            // system timer events `EventoTimer`
    Variazioni,        // system timer variations `VariazioneTimer`
    EventiUscite,      // output timer events `EventoTimerUscite`
    VariazioniUscite,  // output timer variations `VariazioneTimerUscite`
    Anticipi,          // advance warning of each group `AnticipoTimer`
    Riattivazioni,     // automatic re-arming of each group `RiattivazioneTimer`
};

// Items of a table on a panel: 100/400 events, 50/100 variations, 200/5000 output events,
// 100/1000 output variations, 32 groups.
int numeroVociTimer(TabellaTimer t, const Pannello& p);

// The editor of item `indice` (0-based): `CDialogEventoTimer`, `CDialogVariazioneTimer`,
// `CDialogEventoTimerOut`, `CDialogVariazioneTimerOut`, `CDialogAnticipoTimer`,
// `CDialogRiattivazioneTimer`.
DefEditore definizioneTimer(TabellaTimer t, const Pannello& p, int indice);
std::unique_ptr<ModelloEditore> apriTimer(TabellaTimer t, DocumentoTalven& doc, int indice,
                                          std::function<void()> segnaModificato);

// One list of a summary: its rows, captions, messages and Reset values.
class RiassuntoTimer : public ModelloRiassunto {
  public:
    RiassuntoTimer(TabellaTimer t, const Immagine& immagine, UserChannel& canale,
                   std::function<void()> segnaModificato);
    std::string riga(int indice) const override;

  private:
    TabellaTimer tabella_;
};
std::unique_ptr<RiassuntoTimer> apriRiassuntoTimer(TabellaTimer t, DocumentoTalven& doc,
                                                   UserChannel& canale,
                                                   std::function<void()> segnaModificato);

// "timer-events", "timer-variations", "timer-warnings", "timer-rearming", "output-timer-events",
// "output-timer-variations".
void aggiungiSezioniTimer(std::vector<Sezione>& sezioni);

}  // namespace talven::editors

#pragma once
// The 32 groups (`Gruppo`, 68 bytes each, with the re-arming time, the eight alarm outputs and,
// on Korval, the sirens of each group in tables beside them) and the eight automatic-group
// settings (pilot groups and servant groups): their editors (`CDialogGruppo`,
// `CDialogGruppiAutomatici`), summaries (`CDialogRiassuntoGruppi`,
// `CDialogRiassuntoGruppiAutomatici`) and the sections "groups" and "automatic-groups".

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/ModelloRiassunto.h"
#include "editors/pattern/Sezione.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

inline constexpr int kNumeroGruppi = 32;
inline constexpr int kNumeroGruppiAutomatici = 8;

inline constexpr const char* kTitoloGruppo = "Programmazione gruppo";
inline constexpr const char* kTitoloRiassuntoGruppi = "Riassunto gruppi";
inline constexpr const char* kTitoloGruppiAutomatici = "Impostazione gruppi automatici";
inline constexpr const char* kTitoloRiassuntoGruppiAutomatici =
    "Riassunto impostazioni gruppi automatici";

// The number a group is shown with: 0..31 on Korval, 1..32 on Vestra (record k either way), in
// the group dialogs and in the timers' rows per group; and the items of a section of one item
// per group, numbered so.
int numeroMostratoGruppo(const Pannello& p, int k);
DimensioneVoci vociGruppi(std::string didascalia);

// The fields of group record `k` (0-based) as `CDialogGruppo` declares them.
DefEditore definizioneGruppo(const Pannello& p, int k);

// The group editor: the sirens exist on Korval only.
class ModelloGruppo : public ModelloEditore {
  public:
    using ModelloEditore::ModelloEditore;
    bool riquadroAbilitato(const std::string& riquadro) const override;
};

// Number, letter, "settore " and the name, and the OR/AND mode.
class RiassuntoGruppi : public ModelloRiassunto {
  public:
    RiassuntoGruppi(const Immagine& immagine, UserChannel& canale,
                    std::function<void()> segnaModificato);
    std::string riga(int k) const override;

  protected:
    // The record's defaults; the re-arming time, the alarm outputs and the sirens stay.
    void ripristinaVoce(int k) override;
};

// Setting `n` (1-based) of the automatic groups.
DefEditore definizioneGruppiAutomatici(const Pannello& p, int n);

class RiassuntoGruppiAutomatici : public ModelloRiassunto {
  public:
    RiassuntoGruppiAutomatici(const Immagine& immagine, UserChannel& canale,
                              std::function<void()> segnaModificato);
    std::string riga(int n) const override;
};

// `k` is the group record 0..31, `n` the setting 1..8.
std::unique_ptr<ModelloGruppo> apriGruppo(DocumentoTalven& doc, int k,
                                          std::function<void()> segnaModificato);
std::unique_ptr<RiassuntoGruppi> apriRiassuntoGruppi(DocumentoTalven& doc, UserChannel& canale,
                                                     std::function<void()> segnaModificato);
std::unique_ptr<ModelloEditore> apriGruppiAutomatici(DocumentoTalven& doc, int n,
                                                     std::function<void()> segnaModificato);
std::unique_ptr<RiassuntoGruppiAutomatici> apriRiassuntoGruppiAutomatici(
    DocumentoTalven& doc, UserChannel& canale, std::function<void()> segnaModificato);

// "groups" (records 1..32, whatever number the panel shows them with) and "automatic-groups".
void aggiungiSezioniGruppi(std::vector<Sezione>& sezioni);

}  // namespace talven::editors

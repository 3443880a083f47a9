#pragma once
// The Noctavia lighting function: sixteen pairs of an output and the seconds it stays on, the
// time window in which it works, "only with the system on" and, on Korval, its groups
// (`CDialogNoctavia`), and the editor of one pair (`CDialogOutputNoctavia`).

#include <functional>
#include <memory>
#include <vector>

#include "editors/pattern/Sezione.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

inline constexpr int kNumeroCoppieNoctavia = 16;
inline constexpr const char* kTitoloNoctavia = "Funzione NOCTAVIA";
inline constexpr const char* kTitoloOutputNoctavia = "Output NOCTAVIA";

DefEditore definizioneNoctavia(const Pannello& p);
// One pair; `soloCopia`: the pair editor of the Noctavia dialog, whose OK changes the dialog's
// list only (the document is marked by the Noctavia dialog's OK).
DefEditore definizioneOutputNoctavia(const Pannello& p, int coppia, bool soloCopia);

// The window loads as 0:00 to 0:00 when either end is "none" (255); OK stores every pair and
// the window, unless no pair has both an output and seconds: then every pair is stored as 0 and
// the window as none.
class ModelloNoctavia : public ModelloEditore {
  public:
    using ModelloEditore::ModelloEditore;
    void dopoCarica() override;
    void dopoMemorizzato(UserChannel* canale) override;
};

std::unique_ptr<ModelloNoctavia> apriNoctavia(DocumentoTalven& doc,
                                              std::function<void()> segnaModificato);
// Pair `coppia` (1..16) as the Noctavia dialog's "Programma" opens it; its OK is followed by the
// Noctavia dialog's OK.
std::unique_ptr<ModelloEditore> apriOutputNoctavia(DocumentoTalven& doc, int coppia,
                                                   std::function<void()> segnaModificato);

// "noctavia" and "noctavia-outputs" (1..16).
void aggiungiSezioniNoctavia(std::vector<Sezione>& sezioni);

}  // namespace talven::editors

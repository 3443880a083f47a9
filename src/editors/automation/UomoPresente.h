#pragma once
// Man-present operation of a Vestra panel (`CDialogUomoPresente`): for each terminal the groups
// it switches off and back on and whether it acts as a door command, and the sectors enabled for
// the mode. The groups switched off are the groups shown on each terminal: one table.

#include <functional>
#include <memory>
#include <vector>

#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/Sezione.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

inline constexpr const char* kTitoloUomoPresente = "Funzionamento ad uomo presente";

DefEditore definizioneUomoPresente(const Pannello& p);

// The dialog has only OK: once `scriviSubito` is called, every change made in it is written into
// the image at the moment it is made and marks the document modified, whatever is pressed later.
// talven-cli stores on OK, as every editor.
class ModelloUomoPresente : public ModelloEditore {
  public:
    using ModelloEditore::ModelloEditore;
    void scriviSubito() { subito_ = true; }
    void cambiato(const std::string& chiave) override;

  private:
    bool subito_ = false;
};

std::unique_ptr<ModelloUomoPresente> apriUomoPresente(DocumentoTalven& doc,
                                                      std::function<void()> segna);

// "man-present" (Vestra).
void aggiungiSezioniUomoPresente(std::vector<Sezione>& sezioni);

}  // namespace talven::editors

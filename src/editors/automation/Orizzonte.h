#pragma once
// The settings of one Orizzonte touch terminal (Korval), kept in its `TerminaleOrizzonte` record
// (`CDialogOrizzonte`): the names and groups of its six quick activations, the order of its 32
// icons, audio, display and voice options, its programming code, language, temperature
// correction and the lines it shows as alarm icons.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/Sezione.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

inline constexpr const char* kTitoloOrizzonte = "Orizzonte";

// The 27 entries of an icon position's list, in list order, each with the icon code it stores.
const std::array<VoceLista, 27>& iconeOrizzonte();

DefEditore definizioneOrizzonte(int terminale);

// An icon code the list does not hold opens as "Nessuna icona" and is stored as 0 (the dialog
// says which code it was); OK gives the terminal every group.
class ModelloOrizzonte : public ModelloEditore {
  public:
    using ModelloEditore::ModelloEditore;
    void dopoCarica() override;
    void primaDiMemorizzare() override;
};

// `terminale` is 1..32 (1..4 on Korval lite).
std::unique_ptr<ModelloEditore> apriOrizzonte(DocumentoTalven& doc, int terminale,
                                              std::function<void()> segna);

// "orizzonte" (Korval), one item per terminal.
void aggiungiSezioniOrizzonte(std::vector<Sezione>& sezioni);

}  // namespace talven::editors

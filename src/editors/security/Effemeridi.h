#pragma once
// Sunrise and sunset (Korval): the settings the panel computes the day's sunrise and sunset from
// (`Effemeridi`, `CDialogEffemeridi` "Alba e Tramonto": the reference city, minute corrections,
// the twilight sensor input), and the twilight lighting function Vespera (`FunzioneVespera`,
// `CDialogVespera`), driven by the sunset or the sensor, or by a time window.

#include <functional>
#include <memory>
#include <vector>

#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/Sezione.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

inline constexpr Didascalia kTitoloEffemeridi{"Alba e Tramonto", 0};
inline constexpr Didascalia kTitoloVespera{"Funzione Vespera", 0};

// The reference cities by the panel's code (0..34), in the panel's order.
extern const std::array<VoceLista, 35> kCitta;

DefEditore definizioneEffemeridi();
DefEditore definizioneVespera();

// The Vespera window: 255 in either time opens both as 0:00; the same time typed for start and
// end stores 255 in both (no window).
class ModelloVespera : public ModelloEditore {
  public:
    using ModelloEditore::ModelloEditore;
    void dopoCarica() override;
    void primaDiMemorizzare() override;
};

std::unique_ptr<ModelloEditore> apriEffemeridi(DocumentoTalven& doc,
                                               std::function<void()> segnaModificato);
std::unique_ptr<ModelloEditore> apriVespera(DocumentoTalven& doc,
                                            std::function<void()> segnaModificato);

// "twilight-lighting" (Vespera) and "sunrise-sunset", Korval only.
void aggiungiSezioniEffemeridi(std::vector<Sezione>& sezioni);

}  // namespace talven::editors

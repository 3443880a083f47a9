#pragma once
// What the panel does when a peripheral on its bus fails: per kind of peripheral (terminals, input
// expansions, output expansions, communicator boards) two panel outputs and the way the fault is
// handled, and the two outputs of the terminals' tamper (`CDialogGuasti`).

#include <functional>
#include <memory>
#include <vector>

#include "editors/pattern/Sezione.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

inline constexpr const char* kTitoloGuasti = "Guasto periferiche";

DefEditore definizioneGuasti(const Pannello& p);
std::unique_ptr<ModelloEditore> apriGuasti(DocumentoTalven& doc,
                                           std::function<void()> segnaModificato);

// "faults".
void aggiungiSezioniGuasti(std::vector<Sezione>& sezioni);

}  // namespace talven::editors

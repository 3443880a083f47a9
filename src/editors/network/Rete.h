#pragma once
// How the panel itself reaches the network: its local-network interface (Korval,
// `CDialogLan`), the GPRS connection of the communicator board (`CDialogGprs`) and the time-outs
// of remote supervision (Korval, `CDialogSupervisioneRemota`). The values reach the panel with
// the next programming write.

#include <functional>
#include <memory>
#include <vector>

#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/Sezione.h"
#include "editors/security/AbbinamentoNumeri.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

inline constexpr const char* kTitoloLan = "Impostazioni di rete";
inline constexpr const char* kTitoloGprs = "Connessione GPRS";
inline constexpr const char* kTitoloSupervisioneRemota = "Supervisione remota";

DefEditore definizioneLan();
DefEditore definizioneGprs();
DefEditore definizioneSupervisioneRemota();

std::unique_ptr<ModelloEditore> apriLan(DocumentoTalven& doc, std::function<void()> segna);
std::unique_ptr<ModelloEditore> apriGprs(DocumentoTalven& doc, std::function<void()> segna);
std::unique_ptr<ModelloEditore> apriSupervisioneRemota(DocumentoTalven& doc,
                                                       std::function<void()> segna);

// "lan", "gprs" and "remote-supervision".
void aggiungiSezioniRete(std::vector<Sezione>& sezioni);

}  // namespace talven::editors

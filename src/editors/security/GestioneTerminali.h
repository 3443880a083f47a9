#pragma once
// The panel-wide terminal settings of the "Gestione terminali" box: the groups each terminal can
// activate and shows, the system state display and the display strings
// (`CDialogOnoffKPD`), the output tied to each terminal (`CDialogKpdOut`) and the terminals
// enabled under code (`CDialogTerminaliDisabilitati`).

#include <functional>
#include <memory>
#include <vector>

#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/Sezione.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

inline constexpr const char* kTitoloOnoffKpd = "Stato sistema su terminali";
inline constexpr const char* kTitoloKpdOut = "Ouputs abbinati ai terminali ";
inline constexpr const char* kTitoloTerminaliDisabilitati =
    "Terminali in abilitazione sotto codice";

DefEditore definizioneOnoffKpd(const Pannello& p);
DefEditore definizioneKpdOut(const Pannello& p);
DefEditore definizioneTerminaliDisabilitati(const Pannello& p);

std::unique_ptr<ModelloEditore> apriOnoffKpd(DocumentoTalven& doc, std::function<void()> segna);
std::unique_ptr<ModelloEditore> apriKpdOut(DocumentoTalven& doc, std::function<void()> segna);
std::unique_ptr<ModelloEditore> apriTerminaliDisabilitati(DocumentoTalven& doc,
                                                          std::function<void()> segna);

// "terminal-system-state", "terminal-matched-outputs" and "terminals-under-code".
void aggiungiSezioniGestioneTerminali(std::vector<Sezione>& sezioni);

}  // namespace talven::editors

#pragma once
// The SMS command table of a Korval (`CDialogComandiSms`, "Gestione comandi via SMS e da
// PRISMA"): twenty command strings, each with the outputs it switches, and whether commands are
// accepted without the code enabled for home automation.

#include <functional>
#include <memory>
#include <vector>

#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/Sezione.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

inline constexpr const char* kTitoloComandiSms = "Gestione comandi via SMS e da PRISMA";
inline constexpr int kComandiSms = 20;

DefEditore definizioneComandiSms();
std::unique_ptr<ModelloEditore> apriComandiSms(DocumentoTalven& doc, std::function<void()> segna);

// "sms-commands", Korval only.
void aggiungiSezioniComandiSms(std::vector<Sezione>& sezioni);

}  // namespace talven::editors

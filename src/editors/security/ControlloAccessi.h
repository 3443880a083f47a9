#pragma once
// Access control: card registration, the terminals that enable or disable Tagra users, the
// groups of each terminal, the terminals of each user and, on Korval, the terminals tied to the
// external access-control software (`CDialogControlloAccessi`); and the Minilector and Lyra
// readers' groups and partialisation (`CDialogLyraeParziale`, Korval). Every list works on the
// editor's values until OK; "Reset tutto" gives every row what a new document has there.

#include <functional>
#include <memory>
#include <vector>

#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/Sezione.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

inline constexpr const char* kTitoloControlloAccessi = "Funzioni di controllo accessi";
inline constexpr const char* kTitoloLyraeParziale = "Proprietà specifiche Minilector - Lyra";

DefEditore definizioneControlloAccessi(const Pannello& p);
DefEditore definizioneLyraeParziale(const Pannello& p);

std::unique_ptr<ModelloEditore> apriControlloAccessi(DocumentoTalven& doc,
                                                     std::function<void()> segna);
std::unique_ptr<ModelloEditore> apriLyraeParziale(DocumentoTalven& doc,
                                                  std::function<void()> segna);

// "access-control" and "minilector-lyra" (Korval), each where the main view has its button.
void aggiungiSezioniControlloAccessi(std::vector<Sezione>& sezioni);
void aggiungiSezioniLyraeParziale(std::vector<Sezione>& sezioni);

}  // namespace talven::editors

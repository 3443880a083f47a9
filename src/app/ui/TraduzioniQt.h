#pragma once
// Qt's own texts (the standard buttons "Sì/No/Annulla", the file and print dialogs) in the
// program's language: the Italian program loads Qt's Italian translations, the English one
// keeps Qt's English texts. Called at start-up and whenever the language is chosen again; like
// every caption, the change shows in the windows opened afterwards.

namespace talven {

// Applies `impostazioni().lingua`. False when the Italian translations are not installed (the
// program then goes on with Qt's English texts).
bool applicaTraduzioniQt();

}  // namespace talven

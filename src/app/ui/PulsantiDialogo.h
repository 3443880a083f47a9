#pragma once
// The OK and Cancel buttons of the workstation's dialogs, captioned in the chosen language.

#include <QDialog>
#include <QDialogButtonBox>

#include "app/ui/TestiApp.h"

namespace talven {

// Wired to the dialog's accept (its own checks first) and reject. The Cancel button reads
// "Annulla", as most of the program's dialogs have it, unless the dialog names its own caption
// ("Cancel"); either is "Cancel" in English.
QDialogButtonBox* pulsantiOkCancel(QDialog* d, const char* annulla = testi::kAnnulla);

}  // namespace talven

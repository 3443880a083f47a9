#pragma once
// The OK and Cancel buttons of the workstation's dialogs, captioned in the chosen language.

#include <QDialog>
#include <QDialogButtonBox>

namespace talven {

// Wired to the dialog's accept (its own checks first) and reject.
QDialogButtonBox* pulsantiOkCancel(QDialog* d);

}  // namespace talven

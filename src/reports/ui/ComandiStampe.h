#pragma once
// The "Stampe" command of a configuration document: opens CDialogStampe on it.

namespace talven {

void registraComandiStampe();

}  // namespace talven

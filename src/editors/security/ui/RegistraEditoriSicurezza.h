#pragma once
// Attaches the security section editors to the main view's buttons and installs the output
// chooser that their "Cambia" buttons open. The workstation calls it once at start-up.

namespace talven::editors {

void registraEditoriSicurezza();
// The input, output and panel output choosers alone ("input", "output", "outputPanel").
void registraSceltaRiferimenti();

}  // namespace talven::editors

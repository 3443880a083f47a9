#pragma once
// Attaches the security section editors to the main view's buttons and installs the choosers
// that their "Cambia" buttons open. The workstation calls it once at start-up.

namespace talven::editors {

void registraEditoriSicurezza();
// The input, output and panel output choosers alone ("input", "output", "outputPanel").
void registraSceltaRiferimenti();
// The user, expansion, group, terminal and sector choosers ("utente", "ibra", "gruppi",
// "terminali", "settori"): DialoghiScelteValori.h.
void registraScelteValori();

}  // namespace talven::editors

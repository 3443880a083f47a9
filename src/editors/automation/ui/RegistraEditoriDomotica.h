#pragma once
// Attaches the home-automation editors to the main view's buttons: the "Domotica" box and
// "Orizzonte" of the terminal box. The workstation calls it once at start-up.

namespace talven::editors {

void registraEditoriDomotica();

}  // namespace talven::editors

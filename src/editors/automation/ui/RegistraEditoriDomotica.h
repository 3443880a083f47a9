#pragma once
// Attaches the home-automation editors to the main view's buttons of the "Domotica" box. The
// workstation calls it once at start-up.

namespace talven::editors {

void registraEditoriDomotica();

}  // namespace talven::editors

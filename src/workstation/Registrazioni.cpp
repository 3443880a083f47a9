#include "workstation/Registrazioni.h"

namespace talven {

// Each ui library that attaches editors or commands (Registro.h) adds its registration call
// here, with its header above.
void registraFinestre() {}

}  // namespace talven

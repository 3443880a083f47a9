#include "workstation/Registrazioni.h"

#include "editors/security/ui/RegistraEditoriSicurezza.h"

namespace talven {

// Each ui library that attaches editors or commands (Registro.h) adds its registration call
// here, with its header above.
void registraFinestre() { editors::registraEditoriSicurezza(); }

}  // namespace talven

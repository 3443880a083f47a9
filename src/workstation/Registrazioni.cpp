#include "workstation/Registrazioni.h"

#include "editors/automation/ui/RegistraEditoriDomotica.h"
#include "editors/network/ui/DialoghiRete.h"
#include "editors/security/ui/RegistraEditoriSicurezza.h"
#include "editors/ui/ApriVoce.h"
#include "events/ui/DialogLetturaEventi.h"
#include "link/ui/ComandiCollegamento.h"
#include "registro/ui/ComandiRegistro.h"
#include "reports/ui/ComandiStampe.h"
#include "transfer/ui/ComandiTrasferimento.h"

namespace talven {

// Each ui library that attaches editors or commands (Registro.h) adds its registration call
// here, with its header above.
void registraFinestre() {
    editors::registraEditoriSicurezza();
    editors::registraEditoriRete();
    editors::registraEditoriDomotica();
    editors::registraApriVoce();
    registraComandiCollegamento();
    registraComandiTrasferimento();
    registraComandiLetturaEventi();
    registraComandiStampe();
    registraComandiRegistro();
}

}  // namespace talven

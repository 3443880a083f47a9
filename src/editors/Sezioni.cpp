#include "editors/Sezioni.h"

#include "editors/automation/Orizzonte.h"
#include "editors/automation/Tapparelle.h"
#include "editors/automation/UomoPresente.h"
#include "editors/automation/VarieDomotica.h"
#include "editors/network/Rete.h"
#include "editors/security/Attivazioni.h"
#include "editors/security/AttivazioniDirette.h"
#include "editors/security/CanaliVolan.h"
#include "editors/security/Codici.h"
#include "editors/security/ComandiSms.h"
#include "editors/security/Comunicatore.h"
#include "editors/security/ControlloAccessi.h"
#include "editors/security/Effemeridi.h"
#include "editors/security/GestioneTerminali.h"
#include "editors/security/Gruppi.h"
#include "editors/security/ModelliLinee.h"
#include "editors/security/ModuliArc.h"
#include "editors/security/OraLegale.h"
#include "editors/security/Radio.h"
#include "editors/security/RondaRapina.h"
#include "editors/security/StatoSistema.h"
#include "editors/security/Telmod.h"
#include "editors/security/Terminali.h"
#include "editors/security/Timer.h"

namespace talven::editors {

const std::vector<Sezione>& sezioni() {
    static const std::vector<Sezione> tutte = [] {
        std::vector<Sezione> s;
        aggiungiSezioniLinee(s);
        aggiungiSezioniCodici(s);
        aggiungiSezioniGruppi(s);
        aggiungiSezioniTimer(s);
        aggiungiSezioniOraLegale(s);
        aggiungiSezioniEffemeridi(s);
        aggiungiSezioniStatoSistema(s);
        aggiungiSezioniRs232(s);
        aggiungiSezioniRondaRapina(s);
        aggiungiSezioniAttivazioniDirette(s);
        aggiungiSezioniControlloAccessi(s);
        aggiungiSezioniRadio(s);
        aggiungiSezioniCanaliVolan(s);
        aggiungiSezioniRete(s);
        aggiungiSezioniAttivazioniManuali(s);
        aggiungiSezioniMagnolia(s);
        aggiungiSezioniComandiSms(s);
        aggiungiSezioniAttivazioniVeloci(s);
        aggiungiSezioniTapparelle(s);
        aggiungiSezioniUomoPresente(s);
        aggiungiSezioniVarieDomotica(s);
        aggiungiSezioniAttivazioniDiretteIbra(s);
        aggiungiSezioniRadioIbo(s);
        aggiungiSezioniTerminali(s);
        aggiungiSezioniOrizzonte(s);
        aggiungiSezioniGestioneTerminali(s);
        aggiungiSezioniLyraeParziale(s);
        aggiungiSezioniTelmod(s);
        aggiungiSezioniComunicatore(s);
        aggiungiSezioniArc(s);
        return s;
    }();
    return tutte;
}

const Sezione* trovaSezione(std::string_view nome) {
    for (const Sezione& s : sezioni())
        if (s.nome == nome) return &s;
    return nullptr;
}

}  // namespace talven::editors

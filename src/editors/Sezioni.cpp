#include "editors/Sezioni.h"

#include "editors/automation/Tapparelle.h"
#include "editors/automation/VarieDomotica.h"
#include "editors/network/Rete.h"
#include "editors/security/CanaliVolan.h"
#include "editors/security/Effemeridi.h"
#include "editors/security/ModelliLinee.h"
#include "editors/security/ModuliArc.h"
#include "editors/security/OraLegale.h"
#include "editors/security/Radio.h"
#include "editors/security/StatoSistema.h"
#include "editors/security/Timer.h"

namespace talven::editors {

const std::vector<Sezione>& sezioni() {
    static const std::vector<Sezione> tutte = [] {
        std::vector<Sezione> s;
        aggiungiSezioniLinee(s);
        aggiungiSezioniTimer(s);
        aggiungiSezioniOraLegale(s);
        aggiungiSezioniEffemeridi(s);
        aggiungiSezioniStatoSistema(s);
        aggiungiSezioniRs232(s);
        aggiungiSezioniRadio(s);
        aggiungiSezioniCanaliVolan(s);
        aggiungiSezioniRete(s);
        aggiungiSezioniMagnolia(s);
        aggiungiSezioniTapparelle(s);
        aggiungiSezioniVarieDomotica(s);
        aggiungiSezioniRadioIbo(s);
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

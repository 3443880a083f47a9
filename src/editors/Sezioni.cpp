#include "editors/Sezioni.h"

#include "editors/automation/Tapparelle.h"
#include "editors/network/Rete.h"
#include "editors/security/Effemeridi.h"
#include "editors/security/ModelliLinee.h"
#include "editors/security/OraLegale.h"
#include "editors/security/Timer.h"

namespace talven::editors {

const std::vector<Sezione>& sezioni() {
    static const std::vector<Sezione> tutte = [] {
        std::vector<Sezione> s;
        aggiungiSezioniLinee(s);
        aggiungiSezioniTimer(s);
        aggiungiSezioniOraLegale(s);
        aggiungiSezioniEffemeridi(s);
        aggiungiSezioniRete(s);
        aggiungiSezioniTapparelle(s);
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

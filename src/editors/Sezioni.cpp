#include "editors/Sezioni.h"

#include "editors/network/Rete.h"
#include "editors/security/ComandiSms.h"
#include "editors/security/Comunicatore.h"
#include "editors/security/ModelliLinee.h"
#include "editors/security/Telmod.h"

namespace talven::editors {

const std::vector<Sezione>& sezioni() {
    static const std::vector<Sezione> tutte = [] {
        std::vector<Sezione> s;
        aggiungiSezioniLinee(s);
        aggiungiSezioniRete(s);
        aggiungiSezioniComandiSms(s);
        aggiungiSezioniTelmod(s);
        aggiungiSezioniComunicatore(s);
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

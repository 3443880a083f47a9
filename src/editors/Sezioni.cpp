#include "editors/Sezioni.h"

#include "editors/network/Rete.h"
#include "editors/security/Codici.h"
#include "editors/security/Gruppi.h"
#include "editors/security/ModelliLinee.h"
#include "editors/security/RondaRapina.h"

namespace talven::editors {

const std::vector<Sezione>& sezioni() {
    static const std::vector<Sezione> tutte = [] {
        std::vector<Sezione> s;
        aggiungiSezioniLinee(s);
        aggiungiSezioniCodici(s);
        aggiungiSezioniGruppi(s);
        aggiungiSezioniRondaRapina(s);
        aggiungiSezioniRete(s);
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

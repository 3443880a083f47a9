#include "editors/Sezioni.h"

#include "editors/network/Rete.h"
#include "editors/security/Alimentazioni.h"
#include "editors/security/AssenzaCentrale.h"
#include "editors/security/Fusibili.h"
#include "editors/security/Guasti.h"
#include "editors/security/ModelliLinee.h"
#include "editors/security/ModelliUscite.h"
#include "editors/security/Noctavia.h"
#include "editors/security/Sirene.h"
#include "editors/security/Varie.h"

namespace talven::editors {

const std::vector<Sezione>& sezioni() {
    static const std::vector<Sezione> tutte = [] {
        std::vector<Sezione> s;
        aggiungiSezioniLinee(s);
        aggiungiSezioniNoctavia(s);
        aggiungiSezioniUscite(s);
        aggiungiSezioniAlimentazioni(s);
        aggiungiSezioniGuasti(s);
        aggiungiSezioniFusibili(s);
        aggiungiSezioniVarie(s);
        aggiungiSezioniRete(s);
        aggiungiSezioniGestioneSirene(s);
        // The expansion boxes, then the siren box.
        aggiungiSezioniUsciteEspansioni(s);
        aggiungiSezioniAlimentazioniEspansioni(s);
        aggiungiSezioniFusibiliEspansioni(s);
        aggiungiSezioniAssenzaCentrale(s);
        aggiungiSezioniVarieEspansioni(s);
        aggiungiSezioniSirene(s);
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

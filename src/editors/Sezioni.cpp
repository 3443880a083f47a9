/*
 * Builds, on first use, the list of every section the editors declare, and finds a section in it
 * by name. The list is a function-local static filled by a lambda that asks each editor's model
 * file to append its own sections. The order of those calls is the order every walk of the list
 * sees. Because the vector is const once built, the references and pointers handed out by both
 * functions stay valid for the rest of the program.
 */
#include "editors/Sezioni.h"

#include "editors/automation/ControlloPotenza.h"
#include "editors/automation/Irrigazione.h"
#include "editors/automation/Orizzonte.h"
#include "editors/automation/Riscaldamento.h"
#include "editors/automation/Tapparelle.h"
#include "editors/automation/UomoPresente.h"
#include "editors/automation/VarieDomotica.h"
#include "editors/network/Rete.h"
#include "editors/security/Alimentazioni.h"
#include "editors/security/AssenzaCentrale.h"
#include "editors/security/Attivazioni.h"
#include "editors/security/AttivazioniDirette.h"
#include "editors/security/CanaliVolan.h"
#include "editors/security/Codici.h"
#include "editors/security/ComandiSms.h"
#include "editors/security/Comunicatore.h"
#include "editors/security/ControlloAccessi.h"
#include "editors/security/Effemeridi.h"
#include "editors/security/Fusibili.h"
#include "editors/security/GestioneTerminali.h"
#include "editors/security/Gruppi.h"
#include "editors/security/Guasti.h"
#include "editors/security/ModelliLinee.h"
#include "editors/security/ModelliUscite.h"
#include "editors/security/ModuliArc.h"
#include "editors/security/Noctavia.h"
#include "editors/security/OraLegale.h"
#include "editors/security/Radio.h"
#include "editors/security/RondaRapina.h"
#include "editors/security/Sirene.h"
#include "editors/security/StatoSistema.h"
#include "editors/security/Telmod.h"
#include "editors/security/Terminali.h"
#include "editors/security/Timer.h"
#include "editors/security/Varie.h"
#include "editors/sistema/Sistema.h"

namespace talven::editors {

const std::vector<Sezione>& sezioni() {
    // C++ runs this initializer once, and concurrent first callers wait for it to finish. A
    // section added or removed in an editor therefore needs no change here beyond its one call.
    static const std::vector<Sezione> tutte = [] {
        std::vector<Sezione> s;
        // Each call only appends. Moving a call moves its sections everywhere the list is walked,
        // so this sequence decides where each section appears.
        aggiungiSezioniSistema(s);
        aggiungiSezioniLinee(s);
        aggiungiSezioniCodici(s);
        aggiungiSezioniGruppi(s);
        aggiungiSezioniTimer(s);
        aggiungiSezioniOraLegale(s);
        aggiungiSezioniNoctavia(s);
        aggiungiSezioniEffemeridi(s);
        aggiungiSezioniUscite(s);
        aggiungiSezioniAlimentazioni(s);
        aggiungiSezioniStatoSistema(s);
        aggiungiSezioniGuasti(s);
        aggiungiSezioniFusibili(s);
        aggiungiSezioniRs232(s);
        aggiungiSezioniVarie(s);
        aggiungiSezioniRondaRapina(s);
        aggiungiSezioniAttivazioniDirette(s);
        aggiungiSezioniControlloAccessi(s);
        aggiungiSezioniRadio(s);
        aggiungiSezioniCanaliVolan(s);
        aggiungiSezioniRete(s);
        aggiungiSezioniAttivazioniManuali(s);
        aggiungiSezioniMagnolia(s);
        aggiungiSezioniComandiSms(s);
        aggiungiSezioniGestioneSirene(s);
        aggiungiSezioniAttivazioniVeloci(s);
        aggiungiSezioniIrrigazione(s);
        aggiungiSezioniRiscaldamento(s);
        aggiungiSezioniTapparelle(s);
        aggiungiSezioniControlloPotenza(s);
        aggiungiSezioniUomoPresente(s);
        aggiungiSezioniVarieDomotica(s);
        // The expansion boxes, then the terminal, siren and Arc boxes.
        aggiungiSezioniUsciteEspansioni(s);
        aggiungiSezioniAlimentazioniEspansioni(s);
        aggiungiSezioniFusibiliEspansioni(s);
        aggiungiSezioniAssenzaCentrale(s);
        aggiungiSezioniAttivazioniDiretteIbra(s);
        aggiungiSezioniVarieEspansioni(s);
        aggiungiSezioniRadioIbo(s);
        aggiungiSezioniTerminali(s);
        aggiungiSezioniOrizzonte(s);
        aggiungiSezioniGestioneTerminali(s);
        aggiungiSezioniLyraeParziale(s);
        aggiungiSezioniTelmod(s);
        aggiungiSezioniComunicatore(s);
        aggiungiSezioniSirene(s);
        aggiungiSezioniArc(s);
        return s;
    }();
    return tutte;
}

// A linear scan over the whole list. The first section whose name matches wins, so a later
// duplicate name can never be found. An unknown or empty name gives nullptr.
const Sezione* trovaSezione(std::string_view nome) {
    for (const Sezione& s : sezioni())
        if (s.nome == nome) return &s;
    return nullptr;
}

}  // namespace talven::editors

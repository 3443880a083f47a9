/*
 * Converts between the stored link settings and the values the port selection dialog shows, and
 * handles leaving modem mode and switching the link trace file on and off.
 */
#include "link/ui/ImpostazioniCollegamento.h"

#include "common/TracciaCollegamento.h"

namespace talven {

ValoriSelezionePorta valoriDaImpostazioni(const Impostazioni& imp) {
    ValoriSelezionePorta v;
    // A network choice remembered while a modem mode is on still shows as network.
    v.rete = imp.modoCollegamento == Rete || imp.reteScelta;
    v.portaSeriale = imp.portaSeriale;
    v.indirizzoIP = imp.indirizzoIP;
    v.portaIP = imp.portaIP;
    v.password = imp.passwordLan;
    v.nomeDns = imp.nomeDns;
    while (!v.nomeDns.empty() && v.nomeDns.back() == ' ') v.nomeDns.pop_back();
    v.modoServer = imp.modoServer != 0;
    return v;
}

bool applicaSelezionePorta(const ValoriSelezionePorta& v, Impostazioni& imp) {
    imp.portaSeriale = v.portaSeriale;
    imp.indirizzoIP = v.indirizzoIP;
    imp.portaIP = v.portaIP;
    // Any other length leaves the stored password as it was.
    if (v.password.size() == 6) imp.passwordLan = v.password;
    imp.nomeDns = v.nomeDns.substr(0, 100);
    imp.nomeDns.resize(100, ' ');
    imp.modoServer = v.modoServer ? 1 : 0;
    imp.reteScelta = v.rete ? 1 : 0;
    // Applying always leaves any modem mode.
    imp.modoCollegamento = v.rete ? Rete : Seriale;
    return v.rete && v.modoServer;
}

uint8_t modoSenzaModem(const Impostazioni& imp) {
    return imp.reteScelta ? Rete : Seriale;
}

bool applicaTracciaCollegamento(bool attiva) {
    auto& traccia = tracciaCollegamento();
    if (!attiva) {
        traccia.chiudi();
        return true;
    }
    // A trace that is already open is kept instead of being reopened.
    return traccia.attiva() || traccia.apri(percorsoTraccia(kProgrammaTraccia));
}

}  // namespace talven

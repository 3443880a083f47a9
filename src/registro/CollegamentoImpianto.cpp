/*
 * Converts between an installation's stored link and the program's link settings, and compares two
 * settings for the same route to the panel. impostazioniDaCollegamento() writes only the link
 * fields over a given base. collegamentoDaImpostazioni() reads them back, turning the address, or
 * the space-padded DNS name, into a host. stessoCollegamento() compares only the fields that
 * matter for the mode in use.
 */
#include "registro/CollegamentoImpianto.h"

#include "text/IndirizzoIp.h"

namespace talven {

Impostazioni impostazioniDaCollegamento(const CollegamentoImpianto& c,
                                        const std::optional<std::string>& passwordRete,
                                        Impostazioni imp) {
    imp.portaSeriale = c.portaSeriale;
    // Cleared first so only GPRS turns server mode on.
    imp.modoServer = 0;
    imp.passwordLan = passwordRete.value_or(kPasswordLanPredefinita);
    switch (c.vettore) {
        case Vettore::Seriale:
            imp.modoCollegamento = Seriale;
            imp.reteScelta = 0;
            break;
        case Vettore::ModemPstn:
        case Vettore::ModemGsm:
            imp.modoCollegamento = c.vettore == Vettore::ModemPstn ? ModemPstn : ModemGsm;
            imp.reteScelta = 0;
            break;
        case Vettore::Rete:
            imp.modoCollegamento = Rete;
            imp.reteScelta = 1;
            imp.portaIP = c.portaRete;
            if (auto ip = indirizzoDaTesto(c.host)) {
                imp.indirizzoIP = *ip;
            } else {
                // A host name goes where the settings keep the dynamic-DNS name; address 0
                // tells the link to use it.
                imp.indirizzoIP = 0;
                // The name is cut or padded with spaces to 100 characters. Example:
                // "centrale-nord" becomes those 13 characters followed by 87 spaces.
                imp.nomeDns = c.host.substr(0, 100);
                imp.nomeDns.resize(100, ' ');
            }
            break;
        case Vettore::Gprs:
            imp.modoCollegamento = Rete;
            imp.reteScelta = 1;
            imp.modoServer = 1;
            // The address fields of the base stay as they were; in server mode the panel connects
            // in.
            imp.portaIP = c.portaGprs;
            break;
    }
    return imp;
}

CollegamentoImpianto collegamentoDaImpostazioni(const Impostazioni& imp) {
    CollegamentoImpianto c;
    c.portaSeriale = imp.portaSeriale;
    switch (imp.modoCollegamento) {
        case ModemPstn:
            c.vettore = Vettore::ModemPstn;
            break;
        case ModemGsm:
            c.vettore = Vettore::ModemGsm;
            break;
        case Rete:
            if (imp.modoServer) {
                c.vettore = Vettore::Gprs;
                c.portaGprs = imp.portaIP;
            } else {
                c.vettore = Vettore::Rete;
                c.portaRete = imp.portaIP;
                if (imp.indirizzoIP) {
                    c.host = testoIndirizzo(imp.indirizzoIP);
                } else {
                    // Everything up to the first space: the padding that
                    // impostazioniDaCollegamento() added is dropped, and a name with no spaces is
                    // taken whole.
                    c.host = imp.nomeDns.substr(0, imp.nomeDns.find(' '));
                }
            }
            break;
        default:
            // Any mode other than the modems and the network counts as serial.
            c.vettore = Vettore::Seriale;
            break;
    }
    return c;
}

bool stessoCollegamento(const Impostazioni& a, const Impostazioni& b) {
    auto modo = [](uint8_t m) { return m == ModemGsm ? uint8_t(ModemPstn) : m; };
    if (modo(a.modoCollegamento) != modo(b.modoCollegamento)) return false;
    // Modes match here, so a non-network link differs only by its serial port.
    if (a.modoCollegamento != Rete) return a.portaSeriale == b.portaSeriale;
    if (a.modoServer != b.modoServer || a.portaIP != b.portaIP || a.passwordLan != b.passwordLan)
        return false;
    if (a.modoServer) return true;
    // An address of 0 means the DNS name is in use, so only then are the names compared.
    return a.indirizzoIP == b.indirizzoIP && (a.indirizzoIP != 0 || a.nomeDns == b.nomeDns);
}

}  // namespace talven

/*
 * Routes each secret of an installation between the desktop's keyring and the register. The
 * keyring is kept only if it said it was available when the object was built. Reads try the
 * keyring first and fall back to the register. A store goes to the register only when the keyring
 * refuses it, and removals clear both places.
 */
#include "registro/Segreti.h"

#include "registro/Registro.h"

namespace talven {

// An unavailable service is kept as null, so no later method asks the bus again.
Segreti::Segreti(Registro& registro, ServizioSegreti* servizio)
    : registro_(registro), servizio_(servizio && servizio->disponibile() ? servizio : nullptr) {}

std::optional<std::string> Segreti::leggi(const Impianto& i, TipoSegreto tipo) {
    if (servizio_)
        if (auto v = servizio_->leggi(i.uid, tipo)) return v;
    return registro_.segreto(i.uid, tipo);
}

std::string Segreti::salva(const Impianto& i, TipoSegreto tipo, const std::string& valore) {
    const std::string etichetta =
        std::string(tipo == TipoSegreto::PasswordRete ? "Talven: password di rete dell'impianto "
                                                      : "Talven: codice utente dell'impianto ") +
        i.nome;
    // A store the keyring accepts deletes any copy in the register, so the secret lives in one
    // place only.
    if (servizio_ && servizio_->salva(i.uid, tipo, valore, etichetta)) {
        registro_.eliminaSegreto(i.uid, tipo);
        return {};
    }
    registro_.salvaSegreto(i.uid, tipo, valore);
    // The warning is returned only when the register reports this as its first fallback; every
    // later fallback returns empty text.
    if (!registro_.primoAvvisoSegreti()) return {};
    return "Nessun portachiavi del desktop (Secret Service) è disponibile: la password di rete e "
           "il codice utente ricordato degli impianti sono conservati nel registro impianti " +
           registro_.posizione() + ", che solo questo utente può leggere.";
}

void Segreti::elimina(const Impianto& i, TipoSegreto tipo) {
    if (servizio_) servizio_->elimina(i.uid, tipo);
    registro_.eliminaSegreto(i.uid, tipo);
}

void Segreti::eliminaTutti(const Impianto& i) {
    for (TipoSegreto t : {TipoSegreto::PasswordRete, TipoSegreto::CodiceUtente}) elimina(i, t);
}

}  // namespace talven

#pragma once
// The secrets of an installation: the network password and the user code the installer asked to
// remember. They go to the desktop's keyring (the Secret Service) where one runs; otherwise into
// the register itself, a file only its owner may read, with a warning given once. They never go
// to a file others may read, and never into an export unless asked for.

#include <memory>
#include <optional>
#include <string>

#include "registro/Impianto.h"

namespace talven {

class Registro;

// The desktop's keyring.
class ServizioSegreti {
  public:
    virtual ~ServizioSegreti() = default;
    // True when a Secret Service runs (or the session bus would start one).
    virtual bool disponibile() = 0;
    // The secret, or nothing when there is none or the keyring did not answer.
    virtual std::optional<std::string> leggi(const std::string& uid, TipoSegreto tipo) = 0;
    // False when the keyring refused it (locked, no answer).
    virtual bool salva(const std::string& uid, TipoSegreto tipo, const std::string& valore,
                       const std::string& etichetta) = 0;
    virtual void elimina(const std::string& uid, TipoSegreto tipo) = 0;
};

// The Secret Service of the session bus, through libsecret; every call gives up after a few
// seconds. Without a session bus it is not available; TALVEN_SEGRETI=registro in the
// environment keeps every secret in the register.
std::unique_ptr<ServizioSegreti> servizioSegretiSessione();

class Segreti {
  public:
    // `servizio` may be null: the register keeps every secret.
    Segreti(Registro& registro, ServizioSegreti* servizio);

    std::optional<std::string> leggi(const Impianto& impianto, TipoSegreto tipo);
    // Stores the secret where it belongs and removes it from the other place. Returns the
    // warning to show when it went to the register for the first time on this register, else
    // an empty text.
    std::string salva(const Impianto& impianto, TipoSegreto tipo, const std::string& valore);
    void elimina(const Impianto& impianto, TipoSegreto tipo);
    // Both secrets, from both places (an installation removed).
    void eliminaTutti(const Impianto& impianto);

  private:
    Registro& registro_;
    ServizioSegreti* servizio_;
};

}  // namespace talven

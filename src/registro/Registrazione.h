#pragma once
// The history of a site fills itself: every procedure that talks to a panel (read, write,
// clock, system test, event read, comparison) ends with one call to registraOperazione with
// what it did and how it ended. Whoever knows which site the link belongs to installs the
// recorder: the workstation (the site opened from "Impianti") and talven-cli (--site). Without
// one the call does nothing, so a procedure never depends on the register.
//
//     CronometroOperazione c(TipoOperazione::Lettura);
//     CanaleAnnotato annotato(canale);          // remembers the last message shown
//     ... run the procedure on `annotato` ...
//     registraOperazione(c.fine(esito, annotato.ultimoMessaggio(), sezioni, file));

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "common/UserChannel.h"
#include "registro/Impianto.h"

namespace talven {

using Registratore = std::function<void(const Operazione&)>;

// Installs the recorder of this process (an empty function removes it).
void impostaRegistratore(Registratore registratore);
// Hands the operation to the recorder, if there is one. Never throws, never waits for the
// register: the recorder is quick or hands the work to another thread.
void registraOperazione(const Operazione& operazione);

// Times an operation from its construction.
class CronometroOperazione {
  public:
    explicit CronometroOperazione(TipoOperazione tipo);
    Operazione fine(EsitoOperazione esito, std::string messaggio, std::string sezioni = {},
                    std::vector<std::string> file = {}) const;

  private:
    TipoOperazione tipo_;
    int64_t inizioMs_;
    int64_t inizioMonotonoMs_;
};

// Passes everything to the channel underneath and remembers the last message shown.
class CanaleAnnotato : public UserChannel {
  public:
    explicit CanaleAnnotato(UserChannel& c) : c_(c) {}
    void messaggio(const std::string& t, const std::string& s, Icona i) override;
    bool domanda(const std::string& t, const std::string& s) override { return c_.domanda(t, s); }
    void progresso(const std::string& d, int p) override { c_.progresso(d, p); }
    bool annullato() override { return c_.annullato(); }
    void attesaCentrale(int secondi, int limite) override { c_.attesaCentrale(secondi, limite); }
    std::string ultimoMessaggio() const;
    // The messages shown with the error icon: failures.
    int errori() const;
    // The channel underneath.
    UserChannel& sotto() { return c_; }

  private:
    UserChannel& c_;
    mutable std::mutex m_;
    std::string ultimo_;
    int errori_ = 0;
};

// How a read or a write ended: cancelled, failed before its end, partial when the panel refused
// some sections, or done.
EsitoOperazione esitoProcedura(bool completata, int sezioniRifiutate, bool annullata);

}  // namespace talven

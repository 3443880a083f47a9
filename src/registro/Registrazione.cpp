/*
 * Keeps one recorder for the whole process behind a function-local mutex. registraOperazione
 * copies the recorder under the lock and calls the copy after releasing it, and it swallows
 * whatever the recorder throws. CronometroOperazione pairs a wall-clock start with a steady-clock
 * start. CanaleAnnotato forwards every call and, under its own mutex, keeps the last message text
 * and a count of error-icon messages.
 */
#include "registro/Registrazione.h"

#include <chrono>

namespace talven {

namespace {

std::mutex& mutex() {
    static std::mutex m;
    return m;
}

Registratore& registratore() {
    static Registratore r;
    return r;
}

int64_t monotonoMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void impostaRegistratore(Registratore r) {
    std::lock_guard l(mutex());
    registratore() = std::move(r);
}

void registraOperazione(const Operazione& o) {
    Registratore r;
    {
        std::lock_guard l(mutex());
        // The copy lets impostaRegistratore replace the recorder from another thread while this
        // call runs. It also means a recorder that calls impostaRegistratore itself cannot
        // deadlock on the mutex.
        r = registratore();
    }
    if (!r) return;
    try {
        r(o);
    } catch (...) {
        // The history is a record of the procedure, never a reason for it to fail.
    }
}

CronometroOperazione::CronometroOperazione(TipoOperazione tipo)
    : tipo_(tipo), inizioMs_(adessoMs()), inizioMonotonoMs_(monotonoMs()) {}

Operazione CronometroOperazione::fine(EsitoOperazione esito, std::string messaggio,
                                      std::string sezioni, std::vector<std::string> file) const {
    Operazione o;
    o.tipo = tipo_;
    o.inizioMs = inizioMs_;
    // The duration comes from the steady clock, so a change of the system clock during the
    // procedure cannot make it negative or wrong. inizioMs stays wall-clock for display.
    o.durataMs = monotonoMs() - inizioMonotonoMs_;
    o.esito = esito;
    o.messaggio = std::move(messaggio);
    o.sezioni = std::move(sezioni);
    o.file = std::move(file);
    return o;
}

void CanaleAnnotato::messaggio(const std::string& t, const std::string& s, Icona i) {
    {
        std::lock_guard l(m_);
        ultimo_ = s;
        if (i == Icona::Errore) ++errori_;
    }
    c_.messaggio(t, s, i);
}

std::string CanaleAnnotato::ultimoMessaggio() const {
    std::lock_guard l(m_);
    return ultimo_;
}

int CanaleAnnotato::errori() const {
    std::lock_guard l(m_);
    return errori_;
}

// Cancellation wins over failure and failure over refusals: (false, 2, true) gives Annullata,
// (false, 2, false) Fallita, (true, 2, false) Parziale.
EsitoOperazione esitoProcedura(bool completata, int sezioniRifiutate, bool annullata) {
    if (annullata) return EsitoOperazione::Annullata;
    if (!completata) return EsitoOperazione::Fallita;
    return sezioniRifiutate > 0 ? EsitoOperazione::Parziale : EsitoOperazione::Riuscita;
}

}  // namespace talven

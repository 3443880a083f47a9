/*
 * Keeps one register per process, opened only when a window first asks for it, together with the
 * Segreti built over it and a CodaRegistro for background writes. Queue failures and finished jobs
 * come back as signals posted to this object's thread. reimposta drains the queue before anything
 * is closed, and an error of kind Danneggiato drops the register so that the next registro() call
 * opens it again.
 */
#include "registro/ui/RegistroWorkstation.h"

#include <QMetaObject>
#include <QWidget>

#include "app/ui/Messaggi.h"
#include "registro/RegistroSqlite.h"
#include "registro/ui/TestiRegistroUi.h"

namespace talven {

RegistroWorkstation& RegistroWorkstation::istanza() {
    static RegistroWorkstation r;
    return r;
}

RegistroWorkstation::RegistroWorkstation() {
    reimposta();
}

// Segreti holds a reference to *registro_, so it is reset before the register; servizio_ is not
// reset, so the keyring service is created once.
void RegistroWorkstation::reimposta(Apertura apertura) {
    if (coda_) coda_->attendi();
    coda_.reset();
    segreti_.reset();
    registro_.reset();
    apertura_ = apertura ? std::move(apertura) : [] { return apriRegistro(percorsoRegistro()); };
    coda_ = std::make_unique<CodaRegistro>(apertura_, [this](const std::string& e) {
        QMetaObject::invokeMethod(
            this, [this, e] { emit erroreCoda(QString::fromStdString(e)); }, Qt::QueuedConnection);
    });
}

// While registro_ is null, every call runs apertura_ again and shows the error each time opening
// fails.
Registro* RegistroWorkstation::registro(QWidget* finestra) {
    if (registro_) return registro_.get();
    try {
        registro_ = apertura_();
    } catch (const ErroreRegistro& e) {
        mostraMessaggio(finestra, testiRegistro::kTitoloRegistro, QString::fromUtf8(e.what()),
                        Icona::Errore);
        return nullptr;
    }
    if (!servizio_) servizio_ = servizioSegretiSessione();
    segreti_ = std::make_unique<Segreti>(*registro_, servizio_.get());
    return registro_.get();
}

Segreti& RegistroWorkstation::segreti() {
    return *segreti_;
}

// cambiato is posted only after lavoro returns normally.
void RegistroWorkstation::accoda(CodaRegistro::Lavoro lavoro) {
    coda_->accoda([this, lavoro = std::move(lavoro)](Registro& r) {
        lavoro(r);
        QMetaObject::invokeMethod(
            this, [this] { emit cambiato(); }, Qt::QueuedConnection);
    });
}

void RegistroWorkstation::attendiCoda() {
    coda_->attendi();
}

void RegistroWorkstation::mostraErrore(QWidget* finestra, const ErroreRegistro& e) {
    if (e.tipo() == ErroreRegistro::Tipo::Danneggiato) {
        segreti_.reset();
        registro_.reset();
    }
    mostraMessaggio(
        finestra, testiRegistro::kTitoloRegistro, QString::fromUtf8(e.what()),
        e.tipo() == ErroreRegistro::Tipo::Duplicato || e.tipo() == ErroreRegistro::Tipo::NonValido
            ? Icona::Avviso
            : Icona::Errore);
}

}  // namespace talven

#pragma once
// The installation register as the workstation uses it: opened the first time a window needs
// it, on the interface thread for what the windows read and change; a queue of its own for what
// the end of a transfer or a saved document records, so that nothing the person does waits for
// the file. A register that cannot be used (damaged, of a newer program, kept busy) is said once
// in a message box, and the workstation goes on without it.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "registro/CodaRegistro.h"
#include "registro/Registro.h"
#include "registro/Segreti.h"

class QWidget;

namespace talven {

class RegistroWorkstation : public QObject {
    Q_OBJECT
  public:
    static RegistroWorkstation& istanza();

    // The register; null once the reason was shown over `finestra`'s window.
    Registro* registro(QWidget* finestra);
    // The secrets of the register (the session's keyring where one runs); only after registro()
    // gave a register.
    Segreti& segreti();
    // Runs `lavoro` on the queue's thread; returns at once.
    void accoda(CodaRegistro::Lavoro lavoro);
    // Waits until the queue is empty (tests, exit).
    void attendiCoda();

    // Shows the message of a failed call over `finestra` (the register stays open: the next call
    // may succeed; a damaged register is closed).
    void mostraErrore(QWidget* finestra, const ErroreRegistro& e);

    // Closes the register; the next use opens it again from where `apertura` says (by default
    // the usual place). Tests use it between cases.
    using Apertura = std::function<std::unique_ptr<Registro>()>;
    void reimposta(Apertura apertura = {});

  signals:
    // A change of the queue that could not be made (on the interface thread).
    void erroreCoda(const QString& messaggio);
    // Installations were added, edited or removed, or their history grew.
    void cambiato();

  private:
    RegistroWorkstation();
    Apertura apertura_;
    std::unique_ptr<Registro> registro_;
    std::unique_ptr<ServizioSegreti> servizio_;
    std::unique_ptr<Segreti> segreti_;
    std::unique_ptr<CodaRegistro> coda_;
};

}  // namespace talven

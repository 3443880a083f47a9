#pragma once
// Changes to the register made on a thread of their own, so that whoever records (the end of a
// transfer, a document saved) never waits for the file: not for the disk, not for another
// program holding the register. The thread opens its own connection when the first change
// comes; a change that fails is reported and the next one tries again.

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "registro/Registro.h"

namespace talven {

class CodaRegistro {
  public:
    using Apertura = std::function<std::unique_ptr<Registro>()>;
    // Called on the queue's thread with the message of a change that could not be made.
    using Errore = std::function<void(const std::string&)>;
    using Lavoro = std::function<void(Registro&)>;

    CodaRegistro(Apertura apri, Errore errore);
    // Finishes what is queued.
    ~CodaRegistro();
    CodaRegistro(const CodaRegistro&) = delete;
    CodaRegistro& operator=(const CodaRegistro&) = delete;

    // Returns at once.
    void accoda(Lavoro lavoro);
    // Waits until everything queued so far is done.
    void attendi();

  private:
    void esegui();

    Apertura apri_;
    Errore errore_;
    std::mutex m_;
    std::condition_variable cv_;
    std::deque<Lavoro> coda_;
    bool inCorso_ = false;
    bool fine_ = false;
    std::unique_ptr<Registro> registro_;
    std::thread filo_;
};

}  // namespace talven

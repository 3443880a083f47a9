/*
 * Runs register changes one after another on a single worker thread fed by a mutex-guarded queue.
 * accoda() appends and wakes the thread. esegui() takes jobs one at a time, runs each outside the
 * lock and reports failures through errore_. attendi() blocks until the queue is empty and no job
 * is running, and the destructor stops the thread only after the queue is drained.
 */
#include "registro/CodaRegistro.h"

namespace talven {

CodaRegistro::CodaRegistro(Apertura apri, Errore errore)
    : apri_(std::move(apri)), errore_(std::move(errore)), filo_([this] { esegui(); }) {}

CodaRegistro::~CodaRegistro() {
    {
        std::lock_guard l(m_);
        fine_ = true;
    }
    cv_.notify_all();
    // esegui() returns only once the queue is empty, so queued jobs still run before the join.
    filo_.join();
}

void CodaRegistro::accoda(Lavoro lavoro) {
    {
        std::lock_guard l(m_);
        coda_.push_back(std::move(lavoro));
    }
    cv_.notify_all();
}

void CodaRegistro::attendi() {
    std::unique_lock l(m_);
    // inCorso_ covers the job already taken off the queue but still running.
    cv_.wait(l, [this] { return coda_.empty() && !inCorso_; });
}

void CodaRegistro::esegui() {
    std::unique_lock l(m_);
    for (;;) {
        cv_.wait(l, [this] { return fine_ || !coda_.empty(); });
        if (coda_.empty()) return;  // the end, with nothing left to do
        Lavoro lavoro = std::move(coda_.front());
        coda_.pop_front();
        inCorso_ = true;
        // The lock is released while the job runs, so accoda() never waits on the file.
        l.unlock();
        std::string errore;
        try {
            // The connection is opened on the first job, or again after one was dropped. A failure
            // to open is caught like a failed job.
            if (!registro_) registro_ = apri_();
            lavoro(*registro_);
        } catch (const ErroreRegistro& e) {
            errore = e.what();
            // A damaged or vanished file is opened afresh for the next change.
            if (e.tipo() != ErroreRegistro::Tipo::Occupato &&
                e.tipo() != ErroreRegistro::Tipo::NonTrovato)
                registro_.reset();
        } catch (const std::exception& e) {
            errore = e.what();
        }
        if (!errore.empty() && errore_) errore_(errore);
        l.lock();
        inCorso_ = false;
        cv_.notify_all();
    }
}

}  // namespace talven

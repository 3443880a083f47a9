#pragma once
// A conversation with a panel, run so that the workstation stays alive: the core procedure runs
// on a worker thread while the interface thread keeps painting and shows a modal progress window
// with the caption and percentage of the running transfer and a button that cancels at the next
// safe point (the procedures check UserChannel::annullato()). Messages and questions of the
// procedure are shown on the interface thread, each waited for by the worker; after a cancel they
// are dropped (questions answer No) and one note says that the conversation was interrupted.
//
// While a conversation runs: only one can run in the whole program (a second command is
// refused), no window but the progress window and the procedure's own modal windows (its
// messages, the preview of a write) can be closed, and the periodic
// GPRS acceptance check stands aside, so nothing can free a document or a link the procedure
// uses. Procedures work on their own copy of a document and hand the result back afterwards.

#include <QDialog>
#include <QPointer>
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "common/UserChannel.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace talven {

class FinestraProgresso;

// The procedure's channel when it runs on a worker thread: messages and questions go to message
// boxes on the thread of `contesto`, over its window, progress to `suProgresso` there. From the
// interface thread itself it shows them directly. With a progress window, every message and
// question first hides it (a report is never read over a live "Annulla"); the next progress
// shows it again.
class CanaleInterfaccia : public UserChannel {
  public:
    explicit CanaleInterfaccia(QWidget* contesto, FinestraProgresso* progresso = nullptr);
    void messaggio(const std::string& titolo, const std::string& testo, Icona icona) override;
    bool domanda(const std::string& titolo, const std::string& testo) override;
    void progresso(const std::string& didascalia, int percento) override;
    bool annullato() override { return annullato_; }

    void annulla() { annullato_ = true; }
    // Runs `f` on the interface thread with the progress window out of the way, and waits for
    // it: a window of the procedure's own (the preview of a write), over `finestra()`.
    void sullInterfacciaAttendi(const std::function<void()>& f);
    QWidget* finestra() const { return contesto_; }
    // Called on the interface thread with the latest caption and percentage.
    std::function<void(const QString&, int)> suProgresso;
    // The messages shown so far (tests and the system test's poll read them).
    int messaggiMostrati() const { return mostrati_; }

  private:
    template <typename F>
    void sullInterfaccia(F&& f);
    void nascondiProgresso();
    QPointer<QWidget> contesto_;
    QPointer<FinestraProgresso> progresso_;
    std::atomic<bool> annullato_{false};
    std::atomic<int> mostrati_{0};
};

// The modal progress window: caption (initially "Attendere, prego..."), a 0-100 bar, the
// percentage as " n %" and "Annulla". It is shown and hidden by the conversation, never run
// with exec(): a message of the procedure hides it without ending anything.
class FinestraProgresso : public QDialog {
    Q_OBJECT
  public:
    explicit FinestraProgresso(QWidget* genitore);
    void aggiorna(const QString& didascalia, int percento);
    // The procedure ended: the window closes for good.
    void termina();
    bool terminata() const { return terminata_; }
    QString didascalia() const;
    int percento() const;
    QPushButton* pulsanteAnnulla() const { return annulla_; }
    std::function<void()> suAnnulla;

  protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

  private:
    void richiediAnnullamento();
    QLabel* didascalia_;
    QProgressBar* barra_;
    QLabel* percentuale_;
    QPushButton* annulla_;
    bool terminata_ = false;
};

struct EsitoConversazione {
    bool eseguita = false;   // false: another conversation was running, nothing happened
    bool annullata = false;  // the person asked to stop
};

// Runs `procedura` on a worker thread with a progress window over `genitore`; returns when it
// ended, the progress window gone and the focus back on `genitore`. Its messages are shown over
// `genitore`'s window. Refused (eseguita false) while another conversation runs.
EsitoConversazione eseguiConversazione(QWidget* genitore,
                                       const std::function<void(UserChannel&)>& procedura);

// The user code typed for a conversation, checked before anything starts: an empty code or one
// that does not encode is refused with its message over `genitore` (false).
bool codiceUtenteAccettabile(QWidget* genitore, const QString& codice);

// True while a conversation runs anywhere in the program.
bool conversazioneInCorso();
// The progress window of the running conversation, or null (tests, screenshots).
FinestraProgresso* finestraProgressoAttiva();

// Marks a conversation as running for the lifetime of the object when none was (the system
// test's poll uses it around each request); attiva() tells whether it got the mark.
class SegnoConversazione {
  public:
    SegnoConversazione();
    ~SegnoConversazione();
    SegnoConversazione(const SegnoConversazione&) = delete;
    SegnoConversazione& operator=(const SegnoConversazione&) = delete;
    bool attiva() const { return attiva_; }

  private:
    bool attiva_;
};

}  // namespace talven

/*
 * Runs a panel procedure on a worker thread while the interface thread waits in a local event
 * loop, and routes the procedure's channel calls back to the interface thread. eseguiConversazione
 * first takes the program-wide mark through SegnoConversazione. It then links the progress
 * window's cancel to the channel and the channel's progress to the window, installs a close filter
 * on the whole application and a wait cursor, and starts the worker. When the procedure returns,
 * the worker queues termina() and the loop's quit, and the interface thread joins it, undoes
 * filter, cursor and gFinestra, and reports a cancel once.
 */
#include "transfer/ui/Conversazione.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>
#include <thread>

#include "app/ui/Messaggi.h"
#include "link/Frame.h"
#include "link/MessaggiCollegamento.h"
#include "transfer/ui/TestiTrasferimentoUi.h"

namespace talven {

namespace {

// Set and cleared only through SegnoConversazione; atomic because conversazioneInCorso() may read
// it while another thread takes or drops the mark.
std::atomic<bool> gInCorso{false};
// Guarded pointer: it reads null once the window is destroyed, and eseguiConversazione also clears
// it before its stack window goes.
QPointer<FinestraProgresso> gFinestra;

// While a conversation runs, no window may be closed but the progress window and the message
// boxes: closing a document's window would free what the procedure works on.
class BloccoChiusure : public QObject {
  public:
    // Installed on qApp, so it sees every object's events; returning true swallows the event,
    // false lets it through unchanged.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Close) return false;
        if (qobject_cast<FinestraProgresso*>(o) || qobject_cast<QMessageBox*>(o)) return false;
        // A modal window the procedure opened over everything (the preview of a write, its
        // file dialog) closes as usual: no document's window can be behind that close.
        if (o == QApplication::activeModalWidget()) return false;
        // Close events of non-widget objects pass untouched; for a widget, ignore() plus true
        // keeps the window open.
        if (!o->isWidgetType()) return false;
        e->ignore();
        return true;
    }
};

}  // namespace

bool conversazioneInCorso() {
    return gInCorso;
}

FinestraProgresso* finestraProgressoAttiva() {
    return gFinestra;
}

SegnoConversazione::SegnoConversazione() {
    bool atteso = false;
    // Sets the flag only when it was false, so of two racing constructors exactly one gets attiva_
    // true and the other leaves the flag alone.
    attiva_ = gInCorso.compare_exchange_strong(atteso, true);
}

SegnoConversazione::~SegnoConversazione() {
    // Only the owner clears the flag, so a refused mark never ends another conversation's mark.
    if (attiva_) gInCorso = false;
}

// ---- Channel ----------------------------------------------------------------------------------

CanaleInterfaccia::CanaleInterfaccia(QWidget* contesto, FinestraProgresso* progresso)
    : contesto_(contesto), progresso_(progresso) {}

template <typename F>
void CanaleInterfaccia::sullInterfaccia(F&& f) {
    // With no context widget, or once it was destroyed (the QPointer then reads null), calls go to
    // the application object's thread.
    QObject* c = contesto_ ? static_cast<QObject*>(contesto_.data()) : qApp;
    // On the same thread f runs inline, since a blocking queued call to its own thread would
    // deadlock; from the worker the call blocks until f ran, which is why the callers' lambdas can
    // capture locals by reference.
    if (QThread::currentThread() == c->thread())
        f();
    else
        QMetaObject::invokeMethod(c, std::forward<F>(f), Qt::BlockingQueuedConnection);
}

void CanaleInterfaccia::nascondiProgresso() {
    if (progresso_ && progresso_->isVisible()) progresso_->hide();
}

void CanaleInterfaccia::messaggio(const std::string& titolo, const std::string& testo,
                                  Icona icona) {
    // Once the person stopped the procedure, its failures are the stop's, not the panel's.
    if (annullato_) return;
    // Counted before the box is shown, so a reader polling from another thread sees the count rise
    // as soon as a message is on its way.
    ++mostrati_;
    sullInterfaccia([&] {
        nascondiProgresso();
        mostraMessaggio(contesto_, qs(titolo), qs(testo), icona);
    });
}

void CanaleInterfaccia::sullInterfacciaAttendi(const std::function<void()>& f) {
    if (annullato_) return;
    sullInterfaccia([&] {
        nascondiProgresso();
        // The conversation's wait cursor is not for a window that waits for the person.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        f();
        QApplication::restoreOverrideCursor();
    });
}

bool CanaleInterfaccia::domanda(const std::string& titolo, const std::string& testo) {
    if (annullato_) return false;
    bool si = false;
    sullInterfaccia([&] {
        nascondiProgresso();
        si = chiediConferma(contesto_, qs(titolo), qs(testo));
    });
    return si;
}

void CanaleInterfaccia::progresso(const std::string& didascalia, int percento) {
    QObject* c = contesto_ ? static_cast<QObject*>(contesto_.data()) : qApp;
    QString d = qs(didascalia);
    // Progress is not waited for: from the worker it is queued and the worker keeps going, so the
    // caption is copied into d rather than referenced.
    QMetaObject::invokeMethod(
        c,
        [this, d, percento] {
            // With no suProgresso set, progress reports are dropped.
            if (suProgresso) suProgresso(d, percento);
        },
        QThread::currentThread() == c->thread() ? Qt::DirectConnection : Qt::QueuedConnection);
}

// ---- Progress window --------------------------------------------------------------------------

FinestraProgresso::FinestraProgresso(QWidget* genitore) : QDialog(genitore) {
    setWindowTitle(QString::fromUtf8(testi::kTitoloProgresso));
    // Application-modal: while shown it blocks input to every other window, not only its parent.
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* l = new QVBoxLayout(this);
    didascalia_ = new QLabel(QString::fromUtf8(msg::kAttenderePrego), this);
    didascalia_->setMinimumWidth(380);
    didascalia_->setWordWrap(true);
    barra_ = new QProgressBar(this);
    barra_->setRange(0, 100);
    barra_->setValue(0);
    barra_->setTextVisible(false);
    percentuale_ = new QLabel(QStringLiteral(" 0 %"), this);
    percentuale_->setAlignment(Qt::AlignCenter);
    annulla_ = new QPushButton(QString::fromUtf8(testi::kAnnulla), this);
    // Not auto-default, so Enter pressed in the window does not press Annulla.
    annulla_->setAutoDefault(false);
    auto* riga = new QHBoxLayout;
    riga->addStretch();
    riga->addWidget(annulla_);
    riga->addStretch();
    l->addWidget(didascalia_);
    l->addWidget(barra_);
    l->addWidget(percentuale_);
    l->addLayout(riga);
    // Clicks go through the same path as closing the window and Escape, so all three ask for one
    // cancel.
    connect(annulla_, &QPushButton::clicked, this, [this] { richiediAnnullamento(); });
}

void FinestraProgresso::aggiorna(const QString& didascalia, int percento) {
    // An empty caption keeps the current one, so a caller may update only the percentage.
    if (!didascalia.isEmpty() && didascalia != didascalia_->text())
        didascalia_->setText(didascalia);
    // Out-of-range values are clamped, e.g. 130 shows " 100 %" and -5 shows " 0 %".
    percento = std::clamp(percento, 0, 100);
    barra_->setValue(percento);
    QString t = QStringLiteral(" %1 %").arg(percento);
    if (t != percentuale_->text()) percentuale_->setText(t);
}

QString FinestraProgresso::didascalia() const {
    return didascalia_->text();
}

int FinestraProgresso::percento() const {
    return barra_->value();
}

void FinestraProgresso::termina() {
    // Set before close() so closeEvent lets this close through instead of turning it into a cancel
    // request.
    terminata_ = true;
    close();
}

void FinestraProgresso::richiediAnnullamento() {
    // Disabling the button makes the request one-shot: later clicks, closes or Escape stop here,
    // so suAnnulla runs at most once.
    if (!annulla_->isEnabled()) return;
    annulla_->setEnabled(false);
    annulla_->setText(QString::fromUtf8(testi::kAnnullamento));
    if (suAnnulla) suAnnulla();
}

void FinestraProgresso::closeEvent(QCloseEvent* e) {
    if (terminata_) return QDialog::closeEvent(e);
    // Closing the window asks the procedure to stop; the window goes when the procedure ends.
    e->ignore();
    richiediAnnullamento();
}

// Escape reaches reject(); before termina() it only asks to cancel and the window stays.
void FinestraProgresso::reject() {
    if (terminata_) return QDialog::reject();
    richiediAnnullamento();
}

bool codiceUtenteAccettabile(QWidget* genitore, const QString& codice) {
    // The empty case is tested first, so codificaCodiceUtente is only called on a non-empty code.
    const char* errore = codice.isEmpty() ? msg::kCodiceVuoto
                         : !codificaCodiceUtente(codice.toStdString())
                             ? msg::kCodiceNonValidoDigitato
                             : nullptr;
    if (!errore) return true;
    mostraMessaggio(genitore, QString::fromUtf8(kTitoloImpossibileProseguire),
                    QString::fromUtf8(errore), Icona::Errore);
    return false;
}

// ---- Running a conversation -------------------------------------------------------------------

EsitoConversazione eseguiConversazione(QWidget* genitore,
                                       const std::function<void(UserChannel&)>& procedura) {
    EsitoConversazione esito;
    SegnoConversazione segno;
    // Refused before any window or thread exists; esito goes back with eseguita false.
    if (!segno.attiva()) return esito;
    esito.eseguita = true;

    // Window, channel, filter, loop and flag live on this stack frame and the worker captures them
    // by reference, which is why the function joins the worker before returning.
    FinestraProgresso finestra(genitore);
    gFinestra = &finestra;
    // Messages go over the document's window, with the progress window out of the way.
    CanaleInterfaccia canale(genitore, &finestra);
    canale.suProgresso = [&finestra](const QString& d, int p) {
        finestra.aggiorna(d, p);
        // Shows the window again after a message hid it, but never after termina().
        if (!finestra.terminata() && finestra.isHidden()) finestra.show();
    };
    // A cancel reaches the procedure only through the channel's flag, which it checks at its own
    // safe points.
    finestra.suAnnulla = [&canale] { canale.annulla(); };

    BloccoChiusure blocco;
    // Installed before the worker starts, so no close can slip in while the procedure already
    // holds the document.
    qApp->installEventFilter(&blocco);
    QApplication::setOverrideCursor(Qt::WaitCursor);

    QEventLoop attesa;
    std::atomic<bool> finita{false};
    std::thread lavoro([&] {
        procedura(canale);
        // Set before queuing the quit, so the loop below can tell the procedure has returned even
        // if the queued call has not yet run.
        finita = true;
        // Queued to the window, so termina() and quit run on the interface thread, not on the
        // worker.
        QMetaObject::invokeMethod(
            &finestra,
            [&] {
                finestra.termina();
                attesa.quit();
            },
            Qt::QueuedConnection);
    });
    // Shown at once; the loop below keeps painting and runs the worker's blocking calls while the
    // procedure runs.
    finestra.show();
    attesa.exec();
    // The loop ends only once the worker is done; still, never leave before it has ended.
    while (!finita) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    lavoro.join();

    QApplication::restoreOverrideCursor();
    qApp->removeEventFilter(&blocco);
    gFinestra = nullptr;
    // Read after join, so no later cancel can change it.
    esito.annullata = canale.annullato();
    if (esito.annullata)
        mostraMessaggio(genitore, QString::fromUtf8(kTitoloFineProcedura),
                        QString::fromUtf8(testi::kConversazioneInterrotta), Icona::Avviso);
    // Gives the focus back to the parent after the modal windows are gone.
    riattivaFinestra(genitore);
    return esito;
}

}  // namespace talven

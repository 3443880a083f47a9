/*
 * Runs panel test requests from a dialog that owns a copy of the document, a channel tied to the
 * dialog, an annotating channel over it, and a TestSistema built on all three. Every request goes
 * through inFondo: one job at a time on lavoro_, whose ending is queued back to the GUI thread.
 * occupato_ marks a job in flight, and while it is set, closing the link is deferred through
 * chiudiAlTermine_. "Check aperture" repeats through poll_, while the other modes send one request
 * and then close the link. done and the destructor stop the timer, cancel the channel and wait by
 * pumping events.
 */
#include "transfer/ui/CDialogTest.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/ui/CampoIntero.h"
#include "app/ui/Messaggi.h"
#include "editors/security/SceltaRiferimenti.h"
#include "editors/security/ui/DialoghiSceltaOutput.h"
#include "text/Riferimenti.h"
#include "transfer/MessaggiTestSistema.h"
#include "transfer/ui/ComandiTrasferimento.h"
#include "transfer/ui/Conversazione.h"

namespace talven {

namespace {

// Interval between ticks in "Check aperture" mode.
constexpr int kPollMs = 500;
// The kinds of output the command may switch: main board, expansions, Arc modules, sirens.
constexpr uint16_t kUsciteTest = 0xF03F;

}  // namespace

CDialogTest::CDialogTest(QWidget* genitore, const DocumentoTalven& doc, uint32_t codiceUtente)
    : QDialog(genitore), doc_(std::make_unique<DocumentoTalven>(doc)) {
    setWindowTitle(qs(msg::kTitoloTestSistema));
    // Once the dialog is closing, a request cut short says nothing more (the channel drops it).
    canale_ = std::make_unique<CanaleInterfaccia>(this);
    messaggi_ = std::make_unique<CanaleAnnotato>(*canale_);
    // canale_, messaggi_ and test_ each refer to the one before, and they are declared in that
    // order, so destruction runs from test_ back.
    test_ = std::make_unique<TestSistema>(*doc_, codiceUtente, *messaggi_, impostazioni(),
                                          opzioniConversazione());

    auto* l = new QHBoxLayout(this);
    auto* sinistra = new QVBoxLayout;
    auto* boxModi = new QGroupBox;
    auto* lm = new QVBoxLayout(boxModi);
    const char* nomi[4] = {msg::kModoCheckAperture, msg::kModoLetturaTensioni,
                           msg::kModoComandoUscita, msg::kModoStartComunicatore};
    auto* gruppoModi = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        modi_[i] = new QRadioButton(qs(nomi[i]));
        // The button id doubles as the ModoTest value (idClicked passes it to ModoTest(id),
        // radioModo indexes modi_), so the order of `nomi` must follow the enum.
        gruppoModi->addButton(modi_[i], i);
        lm->addWidget(modi_[i]);
    }
    modi_[0]->setChecked(true);
    connect(gruppoModi, &QButtonGroup::idClicked, this,
            [this](int id) { cambiaModo(ModoTest(id)); });
    sinistra->addWidget(boxModi);

    auto* boxTensioni = new QGroupBox(qs(msg::kModoLetturaTensioni));
    auto* lt = new QGridLayout(boxTensioni);
    centrale_ = new QRadioButton(qs(msg::kSceltaCentraleKorval));
    ibo_ = new QRadioButton(qs(msg::kSceltaIbo));
    auto* gruppoTensioni = new QButtonGroup(this);
    gruppoTensioni->addButton(centrale_);
    gruppoTensioni->addButton(ibo_);
    centrale_->setChecked(true);
    // Expansion number 1..16, read only when Ibo is selected. The central panel is asked with 0.
    espansione_ = new CampoIntero(1, 16);
    espansione_->impostaValore(1);
    espansione_->setMaximumWidth(50);
    lt->addWidget(centrale_, 0, 0, 1, 2);
    lt->addWidget(ibo_, 1, 0);
    lt->addWidget(espansione_, 1, 1);
    connect(ibo_, &QRadioButton::toggled, this, [this] { aggiornaAbilitazioni(); });
    sinistra->addWidget(boxTensioni);

    auto* boxUscita = new QGroupBox(qs(msg::kModoComandoUscita));
    auto* lu = new QVBoxLayout(boxUscita);
    sceltaUscita_ = new QPushButton(qs(msg::kSceltaUscita));
    uscitaTesto_ = new QLineEdit;
    uscitaTesto_->setReadOnly(true);
    lu->addWidget(sceltaUscita_);
    lu->addWidget(uscitaTesto_);
    sinistra->addWidget(boxUscita);

    start_ = new QPushButton(qs(msg::kStartTest));
    stop_ = new QPushButton(qs(msg::kStopTest));
    esci_ = new QPushButton(qs(msg::kEsci));
    for (auto* b : {start_, stop_, sceltaUscita_, esci_}) b->setAutoDefault(false);
    sinistra->addWidget(start_);
    sinistra->addWidget(stop_);
    sinistra->addStretch();
    sinistra->addWidget(esci_);
    l->addLayout(sinistra);

    elenco_ = new QListWidget;
    elenco_->setMinimumSize(760, 400);
    l->addWidget(elenco_, 1);

    poll_ = new QTimer(this);
    poll_->setInterval(kPollMs);
    connect(poll_, &QTimer::timeout, this, [this] { tick(); });
    connect(start_, &QPushButton::clicked, this, [this] { startTest(); });
    connect(stop_, &QPushButton::clicked, this, [this] { stopTest(); });
    connect(sceltaUscita_, &QPushButton::clicked, this, [this] { scegliUscita(); });
    connect(esci_, &QPushButton::clicked, this, &QDialog::reject);
    aggiornaAbilitazioni();
}

// The thread is joined so it is not destroyed while joinable, which would call std::terminate.
CDialogTest::~CDialogTest() {
    poll_->stop();
    if (canale_) canale_->annulla();
    attendiLavoro();
    if (lavoro_.joinable()) lavoro_.join();
    test_.reset();
}

QRadioButton* CDialogTest::radioModo(ModoTest m) const {
    return modi_[int(m)];
}

bool CDialogTest::pollAttivo() const {
    return poll_->isActive();
}

void CDialogTest::impostaUscita(uint16_t riferimento) {
    uscita_ = riferimento;
    uscitaTesto_->setText(QString::fromStdString(testoRiferimentoOutput(riferimento)));
}

// The expansion field needs both the voltage mode and Ibo. Stop applies only to the polling mode
// and to the output command, since the other modes are one-shot.
void CDialogTest::aggiornaAbilitazioni() {
    const bool tensioni = modo_ == ModoTest::LetturaTensioni;
    const bool uscita = modo_ == ModoTest::ComandoUscita;
    centrale_->setEnabled(tensioni);
    ibo_->setEnabled(tensioni);
    espansione_->setEnabled(tensioni && ibo_->isChecked());
    sceltaUscita_->setEnabled(uscita);
    uscitaTesto_->setEnabled(uscita);
    stop_->setEnabled(modo_ == ModoTest::CheckAperture || uscita);
}

// A real mode change stops polling and closes the link, or defers the close while a job runs.
void CDialogTest::cambiaModo(ModoTest m) {
    if (m == modo_) return;
    poll_->stop();
    chiudiCollegamento();
    modo_ = m;
    aggiornaAbilitazioni();
}

void CDialogTest::mostraElenco(const ElencoTest& e) {
    elenco_->clear();
    for (const auto& r : e.righe) elenco_->addItem(QString::fromStdString(r));
}

// Refuses while a job runs or when a fresh SegnoConversazione does not activate. A finished thread
// is joined before lavoro_ is reassigned, because assigning over a joinable std::thread
// terminates. The worker runs lavoro, then queues the ending on this object. The ending joins the
// thread, releases segno_, clears occupato_, performs any deferred close and finally runs `fine`.
// richieste_ counts every job started.
bool CDialogTest::inFondo(std::function<void(TestSistema&)> lavoro, std::function<void()> fine) {
    if (occupato_) return false;
    auto segno = std::make_unique<SegnoConversazione>();
    if (!segno->attiva()) return false;
    if (lavoro_.joinable()) lavoro_.join();
    segno_ = std::move(segno);
    occupato_ = true;
    ++richieste_;
    lavoro_ = std::thread([this, lavoro = std::move(lavoro), fine = std::move(fine)] {
        lavoro(*test_);
        QMetaObject::invokeMethod(
            this,
            [this, fine] {
                if (lavoro_.joinable()) lavoro_.join();
                segno_.reset();
                occupato_ = false;
                if (chiudiAlTermine_) {
                    chiudiAlTermine_ = false;
                    test_->chiudi();
                }
                fine();
            },
            Qt::QueuedConnection);
    });
    return true;
}

// occupato_ clears only inside the queued ending, so events must be processed here. A plain
// blocking wait would never see it clear.
void CDialogTest::attendiLavoro() {
    while (occupato_) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

void CDialogTest::chiudiCollegamento() {
    // Closing under a running job would pull the link from the worker, so the job's ending does it
    // instead.
    if (occupato_)
        chiudiAlTermine_ = true;
    else
        test_->chiudi();
}

void CDialogTest::tick() {
    if (occupato_) return;  // the previous poll is still waiting for the panel
    // Shared because the worker writes it and the ending, on this thread, reads it.
    auto risultato = std::make_shared<std::optional<ElencoTest>>();
    inFondo([risultato](TestSistema& t) { *risultato = t.checkAperture(); },
            [this, risultato] {
                if (*risultato) {
                    // A stop during the request leaves poll_ inactive, so a late list is dropped.
                    if (poll_->isActive()) mostraElenco(**risultato);
                } else {
                    // The exchange failed: its message is shown and the link is closed.
                    poll_->stop();
                }
            });
}

void CDialogTest::startTest() {
    switch (modo_) {
        case ModoTest::CheckAperture:
            // Only starts the timer; the first request goes out after kPollMs.
            poll_->start();
            break;
        case ModoTest::LetturaTensioni: {
            int64_t n = 0;
            // n stays 0 for the central panel. With Ibo chosen, an invalid expansion number shows
            // a message and nothing is sent.
            if (ibo_->isChecked() && !espansione_->verifica(n)) return;
            auto risultato = std::make_shared<std::optional<ElencoTest>>();
            inFondo([risultato, n](TestSistema& t) { *risultato = t.letturaTensioni(uint8_t(n)); },
                    [this, risultato] {
                        if (*risultato) mostraElenco(**risultato);
                        test_->chiudi();
                    });
            break;
        }
        case ModoTest::ComandoUscita: {
            // The job takes the output as it is now, even if a later choice changes uscita_.
            auto uscita = uscita_;
            inFondo([uscita](TestSistema& t) { t.comandoUscita(uscita, true); },
                    [this] { test_->chiudi(); });
            break;
        }
        case ModoTest::StartComunicatore:
            inFondo([](TestSistema& t) { t.startComunicatore(); }, [this] { test_->chiudi(); });
            break;
    }
}

void CDialogTest::stopTest() {
    // The output command is switched off by a request of its own; the other modes simply stop
    // polling and close.
    if (modo_ == ModoTest::ComandoUscita) {
        auto uscita = uscita_;
        inFondo([uscita](TestSistema& t) { t.comandoUscita(uscita, false); },
                [this] { test_->chiudi(); });
        return;
    }
    poll_->stop();
    chiudiCollegamento();
}

void CDialogTest::scegliUscita() {
    // The chooser starts on the current output, or 0 when none is set. A choice of 0 keeps the
    // previous output.
    editors::SceltaOutput scelta(false, kUsciteTest, uscita_.value_or(0));
    if (!editors::mostraSceltaOutput(this, scelta)) return;
    if (uint16_t rif = scelta.riferimento()) impostaUscita(rif);
}

void CDialogTest::done(int r) {
    // Stop polling, cut the request in flight short, wait for it and close the link.
    poll_->stop();
    canale_->annulla();
    attendiLavoro();
    test_->chiudi();
    QDialog::done(r);
}

void CDialogTest::closeEvent(QCloseEvent* e) {
    // Closing the window goes through done, so it gets the same cleanup as the buttons.
    e->accept();
    done(QDialog::Rejected);
}

}  // namespace talven

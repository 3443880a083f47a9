/*
 * Lets the installer type a code, pick a communicator entry and have the panel play it. ascolto_
 * owns the AscoltoMessaggi that keeps the link between requests. ascolta checks the code and
 * choice, then runs the request as a conversation. done closes an open link before the dialog
 * ends.
 */
#include "transfer/ui/CDialogMessaggiComunicatore.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/Messaggi.h"
#include "editors/pattern/Messaggi.h"
#include "text/VociComunicatore.h"
#include "transfer/AscoltoMessaggi.h"
#include "transfer/ui/Conversazione.h"

namespace talven {

namespace {
constexpr const char* kTitolo = "Messaggi vocali comunicatore";
constexpr const char* kCodiceProgrammazione = "Codice programmazione";
constexpr const char* kAscolta = "Ascolta";

}  // namespace

CDialogMessaggiComunicatore::CDialogMessaggiComunicatore(QWidget* genitore, const QString& codice,
                                                         OpzioniSessione opzioni)
    : QDialog(genitore),
      ascolto_(std::make_unique<AscoltoMessaggi>(impostazioni(), std::move(opzioni))) {
    setWindowTitle(qs(kTitolo));
    auto* l = new QHBoxLayout(this);
    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(new QLabel(qs(kCodiceProgrammazione)));
    codice_ = new QLineEdit(codice);
    codice_->setObjectName("codice");
    codice_->setEchoMode(QLineEdit::Password);
    // The code is masked and limited to 8 characters.
    codice_->setMaxLength(8);
    sinistra->addWidget(codice_);
    elenco_ = new QListWidget;
    elenco_->setObjectName("voci");
    // Rows follow the order of vociComunicatore, and a row's index is the entry number passed to
    // the listener.
    for (const std::string& v : vociComunicatore()) elenco_->addItem(qs(v));
    elenco_->setMinimumSize(220, 300);
    sinistra->addWidget(elenco_, 1);
    l->addLayout(sinistra, 1);

    auto* pulsanti = new QVBoxLayout;
    ascolta_ = new QPushButton(qs(kAscolta));
    esci_ = new QPushButton(qs(editors::kEsci.testo()));
    // Enter plays the chosen entry; "Esci" never takes Enter.
    ascolta_->setDefault(true);
    esci_->setAutoDefault(false);
    pulsanti->addWidget(ascolta_);
    pulsanti->addStretch();
    pulsanti->addWidget(esci_);
    l->addLayout(pulsanti);

    connect(ascolta_, &QPushButton::clicked, this, [this] { ascolta(); });
    connect(elenco_, &QListWidget::itemDoubleClicked, this, [this] { ascolta(); });
    connect(esci_, &QPushButton::clicked, this, &QDialog::reject);
}

CDialogMessaggiComunicatore::~CDialogMessaggiComunicatore() = default;

bool CDialogMessaggiComunicatore::collegamentoAperto() const {
    return ascolto_->collegamentoAperto();
}

void CDialogMessaggiComunicatore::ascolta() {
    QListWidgetItem* scelta = elenco_->currentItem();
    // The entry is -1 when no row is selected, since a current item can exist without being
    // selected.
    const int voce = scelta && scelta->isSelected() ? elenco_->row(scelta) : -1;
    const std::string codice = codice_->text().toStdString();
    CanaleInterfaccia qui(this);
    // verifica checks the code and the entry, with its messages on this dialog; on false nothing
    // is sent and the link is left as it was.
    if (!AscoltoMessaggi::verifica(qui, codice, voce)) return;
    eseguiConversazione(this,
                        [&](UserChannel& canale) { ascolto_->ascolta(canale, codice, voce); });
}

void CDialogMessaggiComunicatore::done(int r) {
    // "Esci" and the close box end the conversation with the panel first.
    if (ascolto_->collegamentoAperto())
        eseguiConversazione(this, [this](UserChannel& canale) { ascolto_->chiudi(canale); });
    QDialog::done(r);
}

}  // namespace talven

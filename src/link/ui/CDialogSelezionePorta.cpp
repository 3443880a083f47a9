/*
 * Builds the port-selection dialog from the current settings, enables the serial or the network
 * fields according to the radio choice, and on OK writes the choice back. accept saves the trace
 * preference first, refuses any link change while the GPRS server listens, checks the network
 * fields, assigns a proposed device to its port number, and applies the settings, starting the
 * GPRS server when applicaSelezionePorta returns true. elencaPorte and mostraStatoPorta share
 * voci_, where entry i matches combo index i and port number i + 1. CDialogSceltaModem ends with
 * the chosen link mode plus 10.
 */
#include "link/ui/CDialogSelezionePorta.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/MappaPorte.h"
#include "app/Preferenze.h"
#include "app/ui/CampoIntero.h"
#include "app/ui/Messaggi.h"
#include "common/TracciaCollegamento.h"
#include "link/MessaggiCollegamento.h"
#include "link/ServerGprs.h"
#include "link/ui/ImpostazioniCollegamento.h"
#include "link/ui/TestiCollegamentoUi.h"

namespace talven {

namespace {
// The text constants are read as UTF-8.
QString u(const char* s) {
    return QString::fromUtf8(s);
}

// The port as every port list shows it (app/PorteSeriali.h).
QString testoVoce(const VocePorta& v) {
    return QString::fromStdString(testoVocePorta(v));
}

}  // namespace

CDialogSelezionePorta::CDialogSelezionePorta(QWidget* genitore, RadiciSistema radici)
    : QDialog(genitore), radici_(std::move(radici)) {
    setWindowTitle(u(testi::kTitoloSelezionePorta));
    const ValoriSelezionePorta v = valoriDaImpostazioni(impostazioni());
    auto* l = new QVBoxLayout(this);
    seriale_ = new QRadioButton(u(testi::kConnessioneSeriale));
    rete_ = new QRadioButton(u(testi::kConnessioneRete));
    auto* gruppo = new QButtonGroup(this);
    gruppo->addButton(seriale_);
    gruppo->addButton(rete_);
    (v.rete ? rete_ : seriale_)->setChecked(true);

    auto* f = new QFormLayout;
    porta_ = new QComboBox;
    porta_->setObjectName("porta");
    statoPorta_ = new QLabel;
    statoPorta_->setObjectName("statoPorta");
    statoPorta_->setWordWrap(true);
    aggiorna_ = new QPushButton(u(testi::kAggiornaPorte));
    aggiorna_->setObjectName("aggiornaPorte");
    // At this point the list is filled while the combo is still empty, so there is no earlier
    // choice to restore.
    elencaPorte();
    // The stored port number n selects index n - 1 after clamping to 1..kUltimaPorta, so for
    // example a stored 0 selects port 1.
    porta_->setCurrentIndex(std::clamp<int>(v.portaSeriale, 1, kUltimaPorta) - 1);
    // This call is needed because the index signal is connected only on the next line.
    mostraStatoPorta();
    connect(porta_, &QComboBox::currentIndexChanged, this, [this] { mostraStatoPorta(); });
    connect(aggiorna_, &QPushButton::clicked, this, [this] { elencaPorte(); });
    indirizzo_ = new QLineEdit(QString::fromStdString(testoIndirizzo(v.indirizzoIP)));
    portaIp_ = new CampoIntero(0, 65535);
    portaIp_->impostaValore(v.portaIP);
    password_ = new QLineEdit(QString::fromStdString(v.password));
    // The password is at most six characters.
    password_->setMaxLength(6);
    dns_ = new QLineEdit(QString::fromStdString(v.nomeDns));
    dns_->setMaxLength(100);
    server_ = new QCheckBox(u(testi::kModalitaServer));
    server_->setChecked(v.modoServer);
    l->addWidget(seriale_);
    auto* riga = new QHBoxLayout;
    riga->addWidget(porta_, 1);
    riga->addWidget(aggiorna_);
    f->addRow(u(testi::kPortaSeriale), riga);
    f->addRow(QString(), statoPorta_);
    l->addLayout(f);
    l->addWidget(rete_);
    auto* fr = new QFormLayout;
    fr->addRow(u(testi::kIndirizzoIp), indirizzo_);
    fr->addRow(u(testi::kPort), portaIp_);
    fr->addRow(u(testi::kPassword), password_);
    fr->addRow(u(testi::kDynaDns), dns_);
    fr->addRow(QString(), server_);
    l->addLayout(fr);
    traccia_ = new QCheckBox(u(testi::kTracciaCollegamento));
    traccia_->setObjectName("tracciaCollegamento");
    traccia_->setChecked(preferenze().tracciaCollegamento);
    // The tooltip names the trace file's path.
    traccia_->setToolTip(u(testi::kSuggerimentoTraccia)
                             .arg(QString::fromStdString(percorsoTraccia(kProgrammaTraccia))));
    l->addWidget(traccia_);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    l->addWidget(pulsanti);
    connect(rete_, &QRadioButton::toggled, this, [this] { aggiornaAbilitazioni(); });
    // Sets the enabled state for the initial radio choice; the toggled connection keeps it current
    // after that.
    aggiornaAbilitazioni();
}

void CDialogSelezionePorta::elencaPorte() {
    // The index is kept, not the device, so after a refresh the same port number stays chosen.
    const int scelta = porta_->currentIndex();
    voci_ = talven::vociPorte(dispositiviSeriali(radici_), radici_);
    porta_->clear();
    for (const VocePorta& v : voci_) {
        porta_->addItem(testoVoce(v));
        // A number without its device stays choosable, greyed.
        if (v.stato == StatoDispositivo::Assente)
            porta_->setItemData(porta_->count() - 1,
                                porta_->palette().color(QPalette::Disabled, QPalette::Text),
                                Qt::ForegroundRole);
    }
    if (scelta >= 0) porta_->setCurrentIndex(scelta);
    mostraStatoPorta();
}

void CDialogSelezionePorta::mostraStatoPorta() {
    const int i = porta_->currentIndex();
    // With an empty list or no selection, the previous text stays.
    if (i < 0 || size_t(i) >= voci_.size()) return;
    const VocePorta& v = voci_[size_t(i)];
    const QString nodo = QString::fromStdString(v.nodo);
    switch (v.stato) {
        case StatoDispositivo::Presente:
            // A proposed device is one found on the machine for a number without its own; the text
            // names that number.
            statoPorta_->setText(v.proposta ? u(testi::kDispositivoTrovato).arg(v.numero)
                                            : u(testi::kDispositivoPronto));
            break;
        case StatoDispositivo::Assente:
            statoPorta_->setText(u(testi::kDispositivoAssente).arg(nodo));
            break;
        case StatoDispositivo::PermessoNegato:
            statoPorta_->setText(QString::fromStdString(testoPermessoNegato(v.nodo)));
            break;
    }
}

void CDialogSelezionePorta::aggiornaAbilitazioni() {
    const bool rete = rete_->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{porta_, aggiorna_, statoPorta_})
        w->setEnabled(!rete);
    for (QWidget* w :
         std::initializer_list<QWidget*>{indirizzo_, portaIp_, password_, dns_, server_})
        w->setEnabled(rete);
}

void CDialogSelezionePorta::accept() {
    // Not a link setting: it changes even while the GPRS server keeps the others.
    preferenze().tracciaCollegamento = traccia_->isChecked();
    // A trace file that cannot be written only brings a warning, and accepting goes on.
    if (!applicaTracciaCollegamento(traccia_->isChecked()))
        mostraMessaggio(this, windowTitle(),
                        u(testi::kTracciaNonScrivibile)
                            .arg(QString::fromStdString(percorsoTraccia(kProgrammaTraccia))),
                        Icona::Avviso);
    // While the server listens, the dialog is rejected and the settings stay as they were.
    if (serverGprs().inAscolto()) {
        mostraMessaggio(this, u(msg::kTitoloNonEseguibile), u(msg::kServerAttivo), Icona::Errore);
        QDialog::reject();
        return;
    }
    // Starting from the current settings keeps every value the dialog does not show.
    ValoriSelezionePorta v = valoriDaImpostazioni(impostazioni());
    v.rete = rete_->isChecked();
    v.portaSeriale = uint8_t(porta_->currentIndex() + 1);
    if (v.rete) {
        // An address that does not parse keeps the dialog open, with the focus on the field.
        auto ip = indirizzoDaTesto(indirizzo_->text().trimmed().toStdString());
        if (!ip) {
            mostraMessaggio(this, windowTitle(), u(testi::kIndirizzoNonValido), Icona::Avviso);
            indirizzo_->setFocus();
            return;
        }
        int64_t porta;
        // A port value that fails the check keeps the dialog open, without applying anything.
        if (!portaIp_->verifica(porta)) return;
        v.indirizzoIP = *ip;
        v.portaIP = uint16_t(porta);
        v.password = password_->text().toStdString();
        v.nomeDns = dns_->text().toStdString();
        v.modoServer = server_->isChecked();
    }
    // With no selection, index -1 turns into a huge size_t and fails the bounds check.
    if (!v.rete && size_t(porta_->currentIndex()) < voci_.size()) {
        const VocePorta& voce = voci_[size_t(porta_->currentIndex())];
        // Choosing a proposed device assigns it to that port number in the port map.
        if (voce.proposta) assegnazioniPorte()[voce.numero] = voce.dispositivo;
        // Chosen all the same: the user may be added to the group before connecting.
        if (voce.stato == StatoDispositivo::PermessoNegato)
            mostraMessaggio(this, windowTitle(),
                            QString::fromStdString(testoPermessoNegato(voce.nodo)), Icona::Avviso);
    }
    Impostazioni& imp = impostazioni();
    // When applicaSelezionePorta returns true, the server starts on the port just applied. A start
    // failure is shown, but the dialog is still accepted.
    if (applicaSelezionePorta(v, imp)) {
        CanaleQt canale(this);
        if (!serverGprs().avvia(imp, imp.portaIP, canale))
            mostraMessaggio(this, u(msg::kTitoloNonEseguibile), u(msg::kServerNonIstanziabile),
                            Icona::Errore);
    }
    QDialog::accept();
}

CDialogSceltaModem::CDialogSceltaModem(QWidget* genitore) : QDialog(genitore) {
    setWindowTitle(u(testi::kTitoloSceltaModem));
    auto* l = new QVBoxLayout(this);
    gsm_ = new QPushButton(u(testi::kModemGsm));
    pstn_ = new QPushButton(u(testi::kModemPstn));
    l->addWidget(gsm_);
    l->addWidget(pstn_);
    // The dialog's result is the link mode plus 10; closing the dialog without a button gives
    // QDialog's Rejected (0) instead.
    connect(gsm_, &QPushButton::clicked, this, [this] { done(ModemGsm + 10); });
    connect(pstn_, &QPushButton::clicked, this, [this] { done(ModemPstn + 10); });
}

}  // namespace talven

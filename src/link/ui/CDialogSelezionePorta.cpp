#include "link/ui/CDialogSelezionePorta.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/MappaPorte.h"
#include "app/ui/CampoIntero.h"
#include "app/ui/Messaggi.h"
#include "link/MessaggiCollegamento.h"
#include "link/ServerGprs.h"
#include "link/ui/ImpostazioniCollegamento.h"
#include "link/ui/TestiCollegamentoUi.h"

namespace talven {

namespace {
QString u(const char* s) {
    return QString::fromUtf8(s);
}
}  // namespace

CDialogSelezionePorta::CDialogSelezionePorta(QWidget* genitore) : QDialog(genitore) {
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
    for (int i = 1; i <= kUltimaPorta; ++i) porta_->addItem(QStringLiteral("COM%1").arg(i));
    porta_->setCurrentIndex(std::clamp<int>(v.portaSeriale, 1, kUltimaPorta) - 1);
    indirizzo_ = new QLineEdit(QString::fromStdString(testoIndirizzo(v.indirizzoIP)));
    portaIp_ = new CampoIntero(0, 65535);
    portaIp_->impostaValore(v.portaIP);
    password_ = new QLineEdit(QString::fromStdString(v.password));
    password_->setMaxLength(6);
    dns_ = new QLineEdit(QString::fromStdString(v.nomeDns));
    dns_->setMaxLength(100);
    server_ = new QCheckBox(u(testi::kModalitaServer));
    server_->setChecked(v.modoServer);
    l->addWidget(seriale_);
    f->addRow(u(testi::kPortaSeriale), porta_);
    l->addLayout(f);
    l->addWidget(rete_);
    auto* fr = new QFormLayout;
    fr->addRow(u(testi::kIndirizzoIp), indirizzo_);
    fr->addRow(u(testi::kPort), portaIp_);
    fr->addRow(u(testi::kPassword), password_);
    fr->addRow(u(testi::kDynaDns), dns_);
    fr->addRow(QString(), server_);
    l->addLayout(fr);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    l->addWidget(pulsanti);
    connect(rete_, &QRadioButton::toggled, this, [this] { aggiornaAbilitazioni(); });
    aggiornaAbilitazioni();
}

void CDialogSelezionePorta::aggiornaAbilitazioni() {
    const bool rete = rete_->isChecked();
    porta_->setEnabled(!rete);
    for (QWidget* w :
         std::initializer_list<QWidget*>{indirizzo_, portaIp_, password_, dns_, server_})
        w->setEnabled(rete);
}

void CDialogSelezionePorta::accept() {
    if (serverGprs().inAscolto()) {
        mostraMessaggio(this, u(msg::kTitoloNonEseguibile), u(msg::kServerAttivo), Icona::Errore);
        QDialog::reject();
        return;
    }
    ValoriSelezionePorta v = valoriDaImpostazioni(impostazioni());
    v.rete = rete_->isChecked();
    v.portaSeriale = uint8_t(porta_->currentIndex() + 1);
    if (v.rete) {
        auto ip = indirizzoDaTesto(indirizzo_->text().trimmed().toStdString());
        if (!ip) {
            mostraMessaggio(this, windowTitle(), u(testi::kIndirizzoNonValido), Icona::Avviso);
            indirizzo_->setFocus();
            return;
        }
        int64_t porta;
        if (!portaIp_->verifica(porta)) return;
        v.indirizzoIP = *ip;
        v.portaIP = uint16_t(porta);
        v.password = password_->text().toStdString();
        v.nomeDns = dns_->text().toStdString();
        v.modoServer = server_->isChecked();
    }
    Impostazioni& imp = impostazioni();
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
    connect(gsm_, &QPushButton::clicked, this, [this] { done(ModemGsm + 10); });
    connect(pstn_, &QPushButton::clicked, this, [this] { done(ModemPstn + 10); });
}

}  // namespace talven

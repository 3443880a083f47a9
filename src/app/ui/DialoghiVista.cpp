#include "app/ui/DialoghiVista.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/CampoIntero.h"
#include "app/ui/Messaggi.h"
#include "app/ui/PulsantiDialogo.h"
#include "app/ui/TestiApp.h"
#include "app/ui/TestiVista.h"
#include "model/DocumentoTalven.h"
#include "text/CampiTesto.h"

namespace talven {

CDialogNomeSistema::CDialogNomeSistema(const QString& nome, QWidget* genitore) : QDialog(genitore) {
    setWindowTitle(testoUi(testi::kNomeSistemaTitolo, 640));
    campo_ = new QLineEdit(nome, this);
    campo_->setObjectName("nome");
    campo_->setMaxLength(int(kLunghezzaNomeSistema));
    campo_->setMinimumWidth(campo_->fontMetrics().averageCharWidth() * 82);
    campo_->setToolTip(QString::fromUtf8(kNotaCaratteriNome));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(testoUi(testi::kNomeSistemaEtichetta, 641), this));
    l->addWidget(campo_);
    l->addWidget(pulsantiOkCancel(this, testi::kCancel));
}

QString CDialogNomeSistema::nome() const {
    return campo_->text();
}

namespace {
enum { kIbra, kUtra, kTerminali, kSirene, kArc, kKw };
}

CDialogNumeroPeriferiche::CDialogNumeroPeriferiche(const DocumentoTalven& d, QWidget* genitore)
    : QDialog(genitore), vestra_(d.eVestra()) {
    setWindowTitle(testoUi(testi::kPerifericheTitolo, 643));
    struct Riga {
        QString etichetta;
        int massimo;
        uint16_t valore;
        const char* nome;
    };
    const Riga righe[] = {
        {testoUi(testi::kIboIbra, 644), 256, d.numEspansioniInput, "ibra"},
        {testoUi(testi::kUtoUtra, 645), 256, d.numEspansioniOutput, "utra"},
        {testoUi(testi::kPerifericheTerminali, 646), 256, d.numTerminali, "terminali"},
        {testi::kSirene, 8, d.numSirene, "sirene"},
        {testi::kArc, 128, d.numModuliArc, "arc"},
        {testi::kPerifericheKw, 16, d.numControlliPotenza, "kw"},
    };
    auto* g = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        auto* e = new QLabel(righe[i].etichetta, this);
        campi_[i] = new CampoIntero(0, righe[i].massimo, this);
        campi_[i]->setObjectName(righe[i].nome);
        campi_[i]->impostaValore(righe[i].valore);
        g->addWidget(e, i, 0);
        g->addWidget(campi_[i], i, 1);
        // Sirens, Arc modules and power controllers exist on Korval only.
        const bool attivo = !(vestra_ && i >= kSirene);
        e->setEnabled(attivo);
        campi_[i]->setEnabled(attivo);
    }
    telmod_ = new QCheckBox(testoUi(testi::kPerifericheTelmod, 647), this);
    telmod_->setObjectName("telmod");
    telmod_->setChecked(d.presenzaTelmod != 0);
    telmod_->setEnabled(vestra_);
    comunicatore_ = new QCheckBox(testi::kPerifericheComunicatore, this);
    comunicatore_->setObjectName("comunicatore");
    comunicatore_->setChecked(d.presenzaComunicatore != 0);
    // Which communicator a Korval has (Vocalis or Pluralis) is kept when the box stays ticked.
    comunicatorePrima_ = d.presenzaComunicatore;
    g->addWidget(telmod_, 6, 0, 1, 2);
    g->addWidget(comunicatore_, 7, 0, 1, 2);
    auto* l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addWidget(pulsantiOkCancel(this));
}

void CDialogNumeroPeriferiche::accept() {
    std::array<int64_t, 6> v{};
    for (int i = 0; i < 6; ++i)
        if (campi_[i]->isEnabled() && !campi_[i]->verifica(v[i])) return;
    valori_ = v;
    QDialog::accept();
}

void CDialogNumeroPeriferiche::scrivi(DocumentoTalven& d) const {
    d.numEspansioniInput = uint16_t(valori_[kIbra]);
    d.numEspansioniOutput = uint16_t(valori_[kUtra]);
    d.numTerminali = uint16_t(valori_[kTerminali]);
    if (!vestra_) {
        d.numSirene = uint16_t(valori_[kSirene]);
        d.numModuliArc = uint16_t(valori_[kArc]);
        d.numControlliPotenza = uint16_t(valori_[kKw]);
    }
    if (vestra_) d.presenzaTelmod = telmod_->isChecked() ? 1 : 0;
    if (!comunicatore_->isChecked())
        d.presenzaComunicatore = 0;
    else if (comunicatorePrima_ == 0 || vestra_)
        d.presenzaComunicatore = 1;
    else
        d.presenzaComunicatore = uint8_t(comunicatorePrima_);
}

}  // namespace talven

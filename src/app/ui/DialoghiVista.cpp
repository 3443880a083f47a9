/*
 * Builds the system-name dialog and the connected-peripherals dialog. The second lays out one
 * CampoIntero per entry of kConteggi, indexed by its conteggio value, a last row for the power
 * controllers at index kKw, and two check boxes. accept validates the enabled fields into valori_.
 * scrivi, called after acceptance, copies them into the document. The Vestra flag read at
 * construction therefore decides both which rows can be edited and which members are written.
 */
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
#include "model/NomeSistema.h"
#include "model/NumeroPeriferiche.h"
#include "text/CampiTesto.h"

namespace talven {

CDialogNomeSistema::CDialogNomeSistema(const QString& nome, QWidget* genitore) : QDialog(genitore) {
    setWindowTitle(testoUi(kTitoloNomeSistema, 640));
    campo_ = new QLineEdit(nome, this);
    campo_->setObjectName("nome");
    campo_->setMaxLength(int(kLunghezzaNomeSistema));
    campo_->setMinimumWidth(campo_->fontMetrics().averageCharWidth() * 82);
    campo_->setToolTip(QString::fromUtf8(kNotaCaratteriNome));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(testoUi(kEtichettaNomeSistema, 641), this));
    l->addWidget(campo_);
    l->addWidget(pulsantiOkCancel(this, testi::kCancel));
}

QString CDialogNomeSistema::nome() const {
    return campo_->text();
}

namespace {
// The counts of the model's table, then the power controllers.
constexpr size_t kKw = kConteggi.size();
// Indexed like campi_: with five counts, kKw is 5 and picks "kw". The conteggio values of
// kConteggi must fill 0..4, or a row would overwrite another and leave a null field that accept
// then dereferences.
constexpr const char* kNomiCampi[] = {"ibra", "utra", "terminali", "sirene", "arc", "kw"};
}  // namespace

CDialogNumeroPeriferiche::CDialogNumeroPeriferiche(const DocumentoTalven& d, QWidget* genitore)
    : QDialog(genitore), vestra_(d.eVestra()) {
    setWindowTitle(testoUi(kTitoloPeriferiche, 643));
    auto* g = new QGridLayout;
    auto riga = [&](int i, const QString& etichetta, int massimo, uint16_t valore, bool attivo) {
        auto* e = new QLabel(etichetta, this);
        campi_[size_t(i)] = new CampoIntero(0, massimo, this);
        campi_[size_t(i)]->setObjectName(kNomiCampi[i]);
        campi_[size_t(i)]->impostaValore(valore);
        g->addWidget(e, i, 0);
        g->addWidget(campi_[size_t(i)], i, 1);
        e->setEnabled(attivo);
        campi_[size_t(i)]->setEnabled(attivo);
    };
    // Each count up to what the panel model takes; sirens, Arc modules and power controllers
    // exist on Korval only.
    for (const DefConteggio& c : kConteggi) {
        const QString etichetta =
            c.idCatalogo ? testoUi(c.didascalia, c.idCatalogo) : QString::fromUtf8(c.didascalia);
        // The maximum depends on the panel model (Vestra, Korval Lite); d.*c.membro reads the
        // document's current count through the member pointer held in the table.
        riga(int(c.conteggio), etichetta, massimoConteggio(c.conteggio, vestra_, d.eKorvalLite()),
             d.*c.membro, !(vestra_ && c.soloKorval));
    }
    // Power controllers go up to 16 and can be edited only when the panel is not Vestra.
    riga(int(kKw), testi::kPerifericheKw, 16, d.numControlliPotenza, !vestra_);
    telmod_ = new QCheckBox(testoUi(kTelmodConnesso, 647), this);
    telmod_->setObjectName("telmod");
    telmod_->setChecked(d.presenzaTelmod != 0);
    telmod_->setEnabled(vestra_);
    comunicatore_ = new QCheckBox(kComunicatoreConnesso, this);
    comunicatore_->setObjectName("comunicatore");
    comunicatore_->setChecked(d.presenzaComunicatore != 0);
    g->addWidget(telmod_, int(kKw) + 1, 0, 1, 2);
    g->addWidget(comunicatore_, int(kKw) + 2, 0, 1, 2);
    auto* l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addWidget(pulsantiOkCancel(this));
}

void CDialogNumeroPeriferiche::accept() {
    std::array<int64_t, 6> v{};
    for (size_t i = 0; i < campi_.size(); ++i)
        if (campi_[i]->isEnabled() && !campi_[i]->verifica(v[i])) return;
    valori_ = v;
    QDialog::accept();
}

void CDialogNumeroPeriferiche::scrivi(DocumentoTalven& d) const {
    // A raised count gives the records it adds their new-document values.
    for (const DefConteggio& c : kConteggi)
        if (campi_[size_t(c.conteggio)]->isEnabled())
            cambiaConteggio(d, c.conteggio, int(valori_[size_t(c.conteggio)]));
    // Mirrors the enabled state: only rows the person could edit are written, so the zeros of
    // disabled rows never reach the document.
    if (!vestra_) d.numControlliPotenza = uint16_t(valori_[kKw]);
    if (vestra_) d.presenzaTelmod = presenzaScheda(d.presenzaTelmod, telmod_->isChecked(), true);
    // The third argument is true for Telmod, which is already guarded by vestra_, and vestra_ for
    // the communicator, which is written on every model.
    d.presenzaComunicatore =
        presenzaScheda(d.presenzaComunicatore, comunicatore_->isChecked(), vestra_);
}

}  // namespace talven

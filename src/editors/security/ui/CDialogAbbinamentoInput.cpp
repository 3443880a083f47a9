#include "editors/security/ui/CDialogAbbinamentoInput.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/ui/Messaggi.h"
#include "app/ui/TestiApp.h"
#include "editors/pattern/Numeri.h"

namespace talven::editors {

namespace {
inline constexpr const char* kTitoloSceltaInput = "Scelta input";
inline constexpr const char* kInputSelezionabili = "Inputs selezionabili:";
constexpr const char* kTipiInput[] = {"Korval / Vestra", "Ibo / Ibra", "Arc"};

QLineEdit* numero(QFormLayout* forma, QWidget* box, const char* didascalia,
                  const NumeroDigitato& valore) {
    auto* e = new QLineEdit(valore ? QString::number(*valore) : QString(), box);
    e->setMaximumWidth(60);
    forma->addRow(didascalia, e);
    return e;
}
NumeroDigitato numeroDa(const QLineEdit* e) {
    return interoDigitato(e->text().toStdString());
}
}  // namespace

CDialogAbbinamentoInput::CDialogAbbinamentoInput(SceltaInput& scelta, QWidget* genitore)
    : QDialog(genitore), scelta_(scelta) {
    setWindowTitle(kTitoloSceltaInput);
    auto* principale = new QVBoxLayout(this);
    principale->addWidget(new QLabel(kInputSelezionabili, this));
    for (int t = 0; t < 3; ++t) {
        auto tipo = SceltaInput::Tipo(t);
        auto* riga = new QHBoxLayout;
        radio_[t] = new QRadioButton(kTipiInput[t], this);
        radio_[t]->setEnabled(scelta_.ammesso(tipo));
        riga->addWidget(radio_[t]);
        gruppi_[t] = new QGroupBox(this);
        riga->addWidget(gruppi_[t], 1);
        principale->addLayout(riga);
        connect(radio_[t], &QRadioButton::toggled, this, [this, tipo](bool on) {
            if (on) scegliTipo(tipo);
        });
    }
    auto* fScheda = new QFormLayout(gruppi_[SceltaInput::Scheda]);
    inputScheda_ = numero(fScheda, gruppi_[SceltaInput::Scheda], "Input nr.", scelta_.inputScheda);
    auto* fEsp = new QFormLayout(gruppi_[SceltaInput::Espansione]);
    espansione_ = numero(fEsp, gruppi_[SceltaInput::Espansione], "Esp nr.", scelta_.espansione);
    inputEspansione_ =
        numero(fEsp, gruppi_[SceltaInput::Espansione], "Input nr.", scelta_.inputEspansione);
    auto* fArc = new QFormLayout(gruppi_[SceltaInput::Arc]);
    arc_ = numero(fArc, gruppi_[SceltaInput::Arc], "Numero ARC", scelta_.arc);

    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &CDialogAbbinamentoInput::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &CDialogAbbinamentoInput::reject);
    principale->addWidget(pulsanti);

    SceltaInput::Tipo iniziale = scelta_.tipo;
    radio_[iniziale]->setChecked(true);
    scegliTipo(iniziale);
}

void CDialogAbbinamentoInput::scegliTipo(SceltaInput::Tipo t) {
    scelta_.tipo = t;
    for (int k = 0; k < 3; ++k) gruppi_[k]->setEnabled(k == t);
}

void CDialogAbbinamentoInput::accept() {
    scelta_.inputScheda = numeroDa(inputScheda_);
    scelta_.espansione = numeroDa(espansione_);
    scelta_.inputEspansione = numeroDa(inputEspansione_);
    scelta_.arc = numeroDa(arc_);
    if (auto errore = scelta_.valida()) {
        mostraMessaggio(this, qs(testi::kTitoloApplicazione), qs(*errore), Icona::Avviso);
        return;
    }
    QDialog::accept();
}

bool mostraSceltaInput(QWidget* genitore, SceltaInput& scelta) {
    CDialogAbbinamentoInput dlg(scelta, genitore);
    return dlg.exec() == QDialog::Accepted;
}

}  // namespace talven::editors

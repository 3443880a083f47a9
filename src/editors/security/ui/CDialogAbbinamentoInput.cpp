/*
 * Builds the input chooser dialog over a SceltaInput held by reference. righeTipi makes a radio
 * row and a group of number fields for each kind, and the fields are prefilled from the model.
 * Only the chosen kind's group is enabled. Picking a kind writes it into the model at once, while
 * the numbers are copied back only when OK is pressed. On OK the model validates the numbers, and
 * an error shows a warning and keeps the dialog open.
 */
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
#include "editors/security/ui/RigheScelta.h"

namespace talven::editors {

namespace {
// A text's position is the Tipo value of its row: the callbacks cast the row index to
// SceltaInput::Tipo, and gruppi_ is indexed by it.
constexpr const char* kTipiInput[] = {testi::kKorvalVestra, testi::kIboIbra, testi::kArc};
}  // namespace

CDialogAbbinamentoInput::CDialogAbbinamentoInput(SceltaInput& scelta, QWidget* genitore)
    : QDialog(genitore), scelta_(scelta) {
    setWindowTitle(testoUi(testi::kSceltaInputTitolo, 89));
    auto* principale = new QVBoxLayout(this);
    principale->addWidget(new QLabel(testoUi(testi::kInputsSelezionabili, 90), this));
    // Fills radio_ and gruppi_, so it must run before the group layouts below are made. The first
    // callback decides which rows are allowed, and the second runs when a row is picked.
    righeTipi(
        this, principale, kTipiInput, 3, radio_.data(), gruppi_.data(),
        [this](int t) { return scelta_.ammesso(SceltaInput::Tipo(t)); },
        [this](int t) { scegliTipo(SceltaInput::Tipo(t)); });
    auto* fScheda = new QFormLayout(gruppi_[SceltaInput::Scheda]);
    inputScheda_ =
        campoNumero(fScheda, gruppi_[SceltaInput::Scheda], testi::kInputNr, scelta_.inputScheda);
    auto* fEsp = new QFormLayout(gruppi_[SceltaInput::Espansione]);
    espansione_ =
        campoNumero(fEsp, gruppi_[SceltaInput::Espansione], testi::kEspNr, scelta_.espansione);
    inputEspansione_ = campoNumero(fEsp, gruppi_[SceltaInput::Espansione], testi::kInputNr,
                                   scelta_.inputEspansione);
    auto* fArc = new QFormLayout(gruppi_[SceltaInput::Arc]);
    arc_ = campoNumero(fArc, gruppi_[SceltaInput::Arc], testi::kNumeroArc, scelta_.arc);
    inputScheda_->setObjectName("inputScheda");
    espansione_->setObjectName("espansione");
    inputEspansione_->setObjectName("inputEspansione");
    arc_->setObjectName("arc");

    pulsantiOkAnnulla(this, principale);

    // Checks the model's current kind and enables its group, so the dialog opens in step with the
    // model.
    SceltaInput::Tipo iniziale = scelta_.tipo;
    radio_[iniziale]->setChecked(true);
    scegliTipo(iniziale);
}

void CDialogAbbinamentoInput::scegliTipo(SceltaInput::Tipo t) {
    scelta_.tipo = t;
    for (int k = 0; k < 3; ++k) gruppi_[k]->setEnabled(k == t);
}

void CDialogAbbinamentoInput::accept() {
    // All four numbers are read whatever the kind, and they stay in the model even when validation
    // then fails.
    scelta_.inputScheda = numeroDa(inputScheda_);
    scelta_.espansione = numeroDa(espansione_);
    scelta_.inputEspansione = numeroDa(inputEspansione_);
    scelta_.arc = numeroDa(arc_);
    // valida returns an error text when the numbers are not acceptable. Returning before
    // QDialog::accept keeps the dialog open.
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

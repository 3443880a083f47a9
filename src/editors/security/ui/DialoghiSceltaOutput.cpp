/*
 * Lays out the output chooser as one radio button and one group per kind, filled with check boxes
 * for bit masks and with number fields. The panel form replaces the expansion's bit boxes with a
 * number and an output field. The chosen kind enables only its own group. OK reads every existing
 * control back into the shared model, validates it, and keeps the dialog open on an error.
 */
#include "editors/security/ui/DialoghiSceltaOutput.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/ui/Messaggi.h"
#include "app/ui/TestiApp.h"
#include "editors/pattern/Numeri.h"
#include "editors/security/ui/RigheScelta.h"

namespace talven::editors {

namespace {

inline constexpr const char* kTitoloSceltaOutput = "Programmazione output";

// Captions of the kinds, in the order of SceltaOutput::Tipo.
constexpr const char* kTipiOutput[] = {testi::kKorvalVestra, "Uto / Utra", testi::kIboIbra, "ARC",
                                       "Sirene"};
// These are the panel form's captions, used in place of the array above and in the same order.
constexpr const char* kTipiOutputPanel[] = {"Korval", "Uto", "Ibo", "ARC", "Sirene"};

// Creates quante boxes, each named by the prefix plus a 1-based number and checked from bit k of
// bits. For example, prefix "Out" with bits 0b101 starts Out1 and Out3 checked. Sirens pass an
// empty prefix, giving the names 1 to 8.
std::vector<QCheckBox*> caselleBit(QGroupBox* box, QLayout* layout, const char* prefisso,
                                   int quante, uint8_t bits) {
    std::vector<QCheckBox*> v;
    for (int k = 0; k < quante; ++k) {
        auto* c = new QCheckBox(QString("%1%2").arg(prefisso).arg(k + 1), box);
        c->setChecked((bits >> k) & 1);
        layout->addWidget(c);
        v.push_back(c);
    }
    return v;
}

// Inverse of caselleBit: box k sets bit k, so at most eight boxes fit in the uint8_t.
uint8_t bitsDa(const std::vector<QCheckBox*>& caselle) {
    uint8_t b = 0;
    for (size_t k = 0; k < caselle.size(); ++k)
        if (caselle[k]->isChecked()) b |= uint8_t(1u << k);
    return b;
}

}  // namespace

DialogoSceltaOutput::DialogoSceltaOutput(SceltaOutput& scelta, QWidget* genitore)
    : QDialog(genitore), scelta_(scelta) {
    setWindowTitle(kTitoloSceltaOutput);
    auto* principale = new QVBoxLayout(this);
    const bool panel = scelta_.panel();
    // righeTipi receives the radio_ and gruppi_ storage to fill. The code below dereferences every
    // group, so each one must be set.
    righeTipi(
        this, principale, panel ? kTipiOutputPanel : kTipiOutput, 5, radio_.data(), gruppi_.data(),
        [this](int t) { return scelta_.ammesso(SceltaOutput::Tipo(t)); },
        [this](int t) { scegliTipo(SceltaOutput::Tipo(t)); });

    auto* hScheda = new QHBoxLayout(gruppi_[SceltaOutput::Scheda]);
    scheda_ = caselleBit(gruppi_[SceltaOutput::Scheda], hScheda, "Out", 6, scelta_.usciteScheda);

    auto* fUtra = new QFormLayout(gruppi_[SceltaOutput::Utra]);
    numeroUtra_ =
        campoNumero(fUtra, gruppi_[SceltaOutput::Utra], "Uto / Utra nr.", scelta_.numeroUtra);
    uscitaUtra_ = campoNumero(fUtra, gruppi_[SceltaOutput::Utra], "Uscita nr.", scelta_.uscitaUtra);

    // In the panel form the expansion is a number and an output, so ibra_ stays empty. Otherwise
    // numeroIbra_ and uscitaIbra_ stay null. leggiControlli branches the same way.
    if (panel) {
        auto* fIbra = new QFormLayout(gruppi_[SceltaOutput::Ibra]);
        numeroIbra_ =
            campoNumero(fIbra, gruppi_[SceltaOutput::Ibra], "Ibo / Ibra nr.", scelta_.numeroIbra);
        uscitaIbra_ =
            campoNumero(fIbra, gruppi_[SceltaOutput::Ibra], "Uscita nr.", scelta_.uscitaIbra);
    } else {
        auto* hIbra = new QHBoxLayout(gruppi_[SceltaOutput::Ibra]);
        ibra_ = caselleBit(gruppi_[SceltaOutput::Ibra], hIbra, "Out", 6, scelta_.usciteIbra);
    }

    auto* fArc = new QFormLayout(gruppi_[SceltaOutput::Arc]);
    arc_ = campoNumero(fArc, gruppi_[SceltaOutput::Arc], testi::kNumeroArc, scelta_.arc);

    auto* hSirene = new QHBoxLayout(gruppi_[SceltaOutput::Sirene]);
    sirene_ = caselleBit(gruppi_[SceltaOutput::Sirene], hSirene, "", 8, scelta_.sirene);

    pulsantiOkAnnulla(this, principale);

    // scegliTipo is called directly, so the groups' enabled state is set whatever checking the
    // radio button does.
    SceltaOutput::Tipo iniziale = scelta_.tipo;
    radio_[iniziale]->setChecked(true);
    scegliTipo(iniziale);
}

void DialogoSceltaOutput::scegliTipo(SceltaOutput::Tipo t) {
    scelta_.tipo = t;
    // For example, with t == Arc only the Arc group is enabled.
    for (int k = 0; k < 5; ++k) gruppi_[k]->setEnabled(k == t);
}

void DialogoSceltaOutput::leggiControlli() {
    scelta_.usciteScheda = bitsDa(scheda_);
    scelta_.numeroUtra = numeroDa(numeroUtra_);
    scelta_.uscitaUtra = numeroDa(uscitaUtra_);
    if (scelta_.panel()) {
        scelta_.numeroIbra = numeroDa(numeroIbra_);
        scelta_.uscitaIbra = numeroDa(uscitaIbra_);
    } else {
        scelta_.usciteIbra = bitsDa(ibra_);
    }
    scelta_.arc = numeroDa(arc_);
    scelta_.sirene = bitsDa(sirene_);
}

void DialogoSceltaOutput::accept() {
    leggiControlli();
    // The values already read stay in the model. Returning without accepting keeps the dialog open
    // for correction.
    if (auto errore = scelta_.valida()) {
        mostraMessaggio(this, qs(testi::kTitoloApplicazione), qs(*errore), Icona::Avviso);
        return;
    }
    QDialog::accept();
}

bool mostraSceltaOutput(QWidget* genitore, SceltaOutput& scelta) {
    if (scelta.panel()) {
        CDialogProgrammaOutput2 dlg(scelta, genitore);
        return dlg.exec() == QDialog::Accepted;
    }
    CDialogOutput dlg(scelta, genitore);
    return dlg.exec() == QDialog::Accepted;
}

}  // namespace talven::editors

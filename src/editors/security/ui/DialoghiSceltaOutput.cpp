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

namespace talven::editors {

namespace {

inline constexpr const char* kTitoloSceltaOutput = "Programmazione output";

// Captions of the kinds, in the order of SceltaOutput::Tipo.
constexpr const char* kTipiOutput[] = {"Korval / Vestra", "Uto / Utra", "Ibo / Ibra", "ARC",
                                       "Sirene"};
constexpr const char* kTipiOutputPanel[] = {"Korval", "Uto", "Ibo", "ARC", "Sirene"};

QString testoNumero(const NumeroDigitato& n) {
    return n ? QString::number(*n) : QString();
}
NumeroDigitato numeroDa(const QLineEdit* e) {
    return interoDigitato(e->text().toStdString());
}

std::vector<QCheckBox*> caselle(QGroupBox* box, QLayout* layout, const char* prefisso, int quante,
                                uint8_t bits) {
    std::vector<QCheckBox*> v;
    for (int k = 0; k < quante; ++k) {
        auto* c = new QCheckBox(QString("%1%2").arg(prefisso).arg(k + 1), box);
        c->setChecked((bits >> k) & 1);
        layout->addWidget(c);
        v.push_back(c);
    }
    return v;
}

uint8_t bitsDa(const std::vector<QCheckBox*>& caselle) {
    uint8_t b = 0;
    for (size_t k = 0; k < caselle.size(); ++k)
        if (caselle[k]->isChecked()) b |= uint8_t(1u << k);
    return b;
}

QLineEdit* numero(QFormLayout* forma, QWidget* box, const char* didascalia,
                  const NumeroDigitato& valore) {
    auto* e = new QLineEdit(testoNumero(valore), box);
    e->setMaximumWidth(60);
    forma->addRow(didascalia, e);
    return e;
}

}  // namespace

DialogoSceltaOutput::DialogoSceltaOutput(SceltaOutput& scelta, QWidget* genitore)
    : QDialog(genitore), scelta_(scelta) {
    setWindowTitle(kTitoloSceltaOutput);
    auto* principale = new QVBoxLayout(this);
    const bool panel = scelta_.panel();
    for (int t = 0; t < 5; ++t) {
        auto tipo = SceltaOutput::Tipo(t);
        auto* riga = new QHBoxLayout;
        radio_[t] = new QRadioButton(panel ? kTipiOutputPanel[t] : kTipiOutput[t], this);
        radio_[t]->setEnabled(scelta_.ammesso(tipo));
        riga->addWidget(radio_[t]);
        gruppi_[t] = new QGroupBox(this);
        riga->addWidget(gruppi_[t], 1);
        principale->addLayout(riga);
        connect(radio_[t], &QRadioButton::toggled, this, [this, tipo](bool on) {
            if (on) scegliTipo(tipo);
        });
    }

    auto* hScheda = new QHBoxLayout(gruppi_[SceltaOutput::Scheda]);
    scheda_ = caselle(gruppi_[SceltaOutput::Scheda], hScheda, "Out", 6, scelta_.usciteScheda);

    auto* fUtra = new QFormLayout(gruppi_[SceltaOutput::Utra]);
    numeroUtra_ = numero(fUtra, gruppi_[SceltaOutput::Utra], "Uto / Utra nr.", scelta_.numeroUtra);
    uscitaUtra_ = numero(fUtra, gruppi_[SceltaOutput::Utra], "Uscita nr.", scelta_.uscitaUtra);

    if (panel) {
        auto* fIbra = new QFormLayout(gruppi_[SceltaOutput::Ibra]);
        numeroIbra_ =
            numero(fIbra, gruppi_[SceltaOutput::Ibra], "Ibo / Ibra nr.", scelta_.numeroIbra);
        uscitaIbra_ = numero(fIbra, gruppi_[SceltaOutput::Ibra], "Uscita nr.", scelta_.uscitaIbra);
    } else {
        auto* hIbra = new QHBoxLayout(gruppi_[SceltaOutput::Ibra]);
        ibra_ = caselle(gruppi_[SceltaOutput::Ibra], hIbra, "Out", 6, scelta_.usciteIbra);
    }

    auto* fArc = new QFormLayout(gruppi_[SceltaOutput::Arc]);
    arc_ = numero(fArc, gruppi_[SceltaOutput::Arc], "Numero ARC", scelta_.arc);

    auto* hSirene = new QHBoxLayout(gruppi_[SceltaOutput::Sirene]);
    sirene_ = caselle(gruppi_[SceltaOutput::Sirene], hSirene, "", 8, scelta_.sirene);

    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &DialogoSceltaOutput::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &DialogoSceltaOutput::reject);
    principale->addWidget(pulsanti);

    SceltaOutput::Tipo iniziale = scelta_.tipo;
    radio_[iniziale]->setChecked(true);
    scegliTipo(iniziale);
}

void DialogoSceltaOutput::scegliTipo(SceltaOutput::Tipo t) {
    scelta_.tipo = t;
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

#pragma once
// The output chooser `CDialogOutput` and the panel output chooser `CDialogProgrammaOutput2`,
// over the chooser model: five kinds as radio buttons, each enabled when the mask allows it, and
// only the group of the checked kind enabled. OK checks the numbers of the chosen kind and leaves
// the new reference in the model.

#include <QDialog>
#include <array>
#include <vector>

#include "editors/security/SceltaRiferimenti.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace talven::editors {

class DialogoSceltaOutput : public QDialog {
    Q_OBJECT
  public:
    DialogoSceltaOutput(SceltaOutput& scelta, QWidget* genitore = nullptr);

    SceltaOutput& scelta() { return scelta_; }
    QRadioButton* radio(SceltaOutput::Tipo t) const { return radio_[t]; }
    QGroupBox* gruppo(SceltaOutput::Tipo t) const { return gruppi_[t]; }
    // "Out1" ... "Out6" of the main board and of the expansion (output chooser), sirens "1" ...
    // "8".
    const std::vector<QCheckBox*>& usciteScheda() const { return scheda_; }
    const std::vector<QCheckBox*>& usciteIbra() const { return ibra_; }
    const std::vector<QCheckBox*>& sirene() const { return sirene_; }
    QLineEdit* numeroUtra() const { return numeroUtra_; }
    QLineEdit* uscitaUtra() const { return uscitaUtra_; }
    QLineEdit* numeroIbra() const { return numeroIbra_; }
    QLineEdit* uscitaIbra() const { return uscitaIbra_; }
    QLineEdit* arc() const { return arc_; }

  public slots:
    void accept() override;

  private:
    void scegliTipo(SceltaOutput::Tipo t);
    void leggiControlli();

    SceltaOutput& scelta_;
    std::array<QRadioButton*, 5> radio_{};
    std::array<QGroupBox*, 5> gruppi_{};
    std::vector<QCheckBox*> scheda_, ibra_, sirene_;
    QLineEdit* numeroUtra_ = nullptr;
    QLineEdit* uscitaUtra_ = nullptr;
    QLineEdit* numeroIbra_ = nullptr;
    QLineEdit* uscitaIbra_ = nullptr;
    QLineEdit* arc_ = nullptr;
};

// The output chooser: multi-output references.
class CDialogOutput : public DialogoSceltaOutput {
    Q_OBJECT
  public:
    using DialogoSceltaOutput::DialogoSceltaOutput;
};

// The panel output chooser: one output of an input expansion, sirens always as their kind.
class CDialogProgrammaOutput2 : public DialogoSceltaOutput {
    Q_OBJECT
  public:
    using DialogoSceltaOutput::DialogoSceltaOutput;
};

// Shows the chooser that fits the model (panel form or not); true on OK.
bool mostraSceltaOutput(QWidget* genitore, SceltaOutput& scelta);

}  // namespace talven::editors

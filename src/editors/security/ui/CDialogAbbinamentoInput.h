#pragma once
// The input chooser "Scelta input": main-board input, expansion input or Arc module, each kind
// enabled when the mask allows it; OK checks the numbers of the chosen kind and leaves the new
// input reference in the model.

#include <QDialog>
#include <array>

#include "editors/security/SceltaRiferimenti.h"

class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace talven::editors {

class CDialogAbbinamentoInput : public QDialog {
    Q_OBJECT
  public:
    CDialogAbbinamentoInput(SceltaInput& scelta, QWidget* genitore = nullptr);

    SceltaInput& scelta() { return scelta_; }
    QRadioButton* radio(SceltaInput::Tipo t) const { return radio_[t]; }
    QGroupBox* gruppo(SceltaInput::Tipo t) const { return gruppi_[t]; }
    QLineEdit* inputScheda() const { return inputScheda_; }
    QLineEdit* espansione() const { return espansione_; }
    QLineEdit* inputEspansione() const { return inputEspansione_; }
    QLineEdit* arc() const { return arc_; }

  public slots:
    void accept() override;

  private:
    void scegliTipo(SceltaInput::Tipo t);

    SceltaInput& scelta_;
    std::array<QRadioButton*, 3> radio_{};
    std::array<QGroupBox*, 3> gruppi_{};
    QLineEdit* inputScheda_;
    QLineEdit* espansione_;
    QLineEdit* inputEspansione_;
    QLineEdit* arc_;
};

// Shows the input chooser on `scelta`; true on OK.
bool mostraSceltaInput(QWidget* genitore, SceltaInput& scelta);

}  // namespace talven::editors

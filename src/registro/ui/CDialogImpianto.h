#pragma once
// One installation: who and where it is, its panel, how its panel is reached (only the fields of
// the chosen carrier are shown), the network password and the user code to remember (kept as
// secrets, never shown back), and its documents. "Nuovo impianto" and "Modifica..." open it.

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "registro/Impianto.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QSpinBox;

namespace talven {

class CDialogImpianto : public QDialog {
    Q_OBJECT
  public:
    // `passwordConservata`: the installation keeps a network password (left as it is when the
    // field stays empty).
    CDialogImpianto(QWidget* genitore, const Impianto& impianto, bool nuovo,
                    bool passwordConservata);

    // What was typed: the installation (documents as paths only) and the secrets to store.
    Impianto impianto() const;
    std::optional<std::string> password() const;
    std::optional<std::string> codice() const;
    std::vector<std::string> percorsiDocumenti() const;

    void accept() override;

  private:
    void aggiornaCampi();
    void aggiungiDocumento();

    Impianto originale_;
    QLineEdit* nome_;
    QLineEdit* cliente_;
    QLineEdit* indirizzo_;
    QPlainTextEdit* note_;
    QComboBox* centrale_;
    QFormLayout* formaCollegamento_;
    QComboBox* vettore_;
    QComboBox* porta_;
    QLineEdit* dispositivo_;
    QLineEdit* telefono_;
    QLineEdit* host_;
    QSpinBox* portaTcp_;
    QSpinBox* portaGprs_;
    QLineEdit* password_;
    QCheckBox* ricordaCodice_;
    QLineEdit* codice_;
    QListWidget* documenti_;
};

}  // namespace talven

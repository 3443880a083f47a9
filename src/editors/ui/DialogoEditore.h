#pragma once
// The editor dialog of the pattern, built from an editor model's declarations: one control per
// field (edit, list, read-only output text with "Cambia", check box, radio buttons, siren boxes),
// grouped in the declared boxes. Every change goes to the model at once; the model's rules then
// decide which controls are enabled and how they are labelled. OK validates and stores through
// the model and stays open on a range error; Cancel writes nothing.

#include <QDialog>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editors/pattern/ModelloEditore.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace talven::editors {

class SceltaInput;
class SceltaOutput;

// Show an output or input chooser on `scelta`; true when the person pressed OK. The section
// libraries install theirs at start-up.
using MostraSceltaOutput = std::function<bool(QWidget* genitore, SceltaOutput& scelta)>;
using MostraSceltaInput = std::function<bool(QWidget* genitore, SceltaInput& scelta)>;
void impostaSceltaOutput(MostraSceltaOutput mostra);
void impostaSceltaInput(MostraSceltaInput mostra);

class DialogoEditore : public QDialog {
    Q_OBJECT
  public:
    DialogoEditore(std::unique_ptr<ModelloEditore> modello, QWidget* genitore = nullptr);

    ModelloEditore& modello() { return *posseduto_; }
    // The control of a field (the edit, list or check box; the first radio button), its label,
    // its "Cambia" button and its box, for the rules and for tests.
    QWidget* controllo(const std::string& chiave) const;
    QLabel* etichetta(const std::string& chiave) const;
    QPushButton* pulsanteCambia(const std::string& chiave) const;
    std::vector<QRadioButton*> radio(const std::string& chiave) const;
    std::vector<QCheckBox*> caselle(const std::string& chiave) const;
    QGroupBox* riquadro(const std::string& nome) const;

    // "Cambia" on a reference field.
    void cambia(const std::string& chiave);

  public slots:
    void accept() override;

  private:
    struct Legame {
        QLabel* etichetta = nullptr;
        QLineEdit* edit = nullptr;
        QComboBox* lista = nullptr;
        QCheckBox* casella = nullptr;
        QPushButton* cambia = nullptr;
        std::vector<QRadioButton*> radio;
        std::vector<QCheckBox*> bits;
    };

    QWidget* creaControllo(const DefCampo& c, Legame& l, QWidget* genitore);
    void mostraValore(const DefCampo& c);
    void aggiornaStato();
    void cambiato(const std::string& chiave);

    std::unique_ptr<ModelloEditore> posseduto_;
    ModelloEditore& modello_;
    std::map<std::string, Legame> legami_;
    std::map<std::string, QGroupBox*> riquadri_;
    bool caricamento_ = false;
};

}  // namespace talven::editors

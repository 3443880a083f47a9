#pragma once
// The editor dialog of the pattern, built from an editor model's declarations: one control per
// field (Controlli.h), in the declared boxes, columns and pages. Every change goes to the model
// at once; the model's rules then decide which controls are enabled and how they are labelled.
// OK validates and stores through the model and stays open on a refused value, with the field's
// text selected; Cancel writes nothing. An OK-only dialog answers its close box as OK; a view
// has a close button only.

#include <QDialog>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editors/pattern/ModelloEditore.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace talven::editors {

class Controllo;

class DialogoEditore : public QDialog {
    Q_OBJECT
  public:
    DialogoEditore(std::unique_ptr<ModelloEditore> modello, QWidget* genitore = nullptr);
    ~DialogoEditore() override;

    ModelloEditore& modello() { return *posseduto_; }
    // The control of a field (the edit, list or check box; the first radio button), its label,
    // its chooser button, its radio buttons and check boxes, and a box, for tests.
    QWidget* controllo(const std::string& chiave) const;
    QLabel* etichetta(const std::string& chiave) const;
    QLabel* unita(const std::string& chiave) const;
    QPushButton* pulsanteCambia(const std::string& chiave) const;
    std::vector<QRadioButton*> radio(const std::string& chiave) const;
    std::vector<QCheckBox*> caselle(const std::string& chiave) const;
    QGroupBox* riquadro(const std::string& nome) const;
    QTabWidget* pagine() const { return pagine_; }

    // The chooser button of a field, as a click on it does.
    void cambia(const std::string& chiave);

  public slots:
    void accept() override;
    void reject() override;

  private:
    struct Legame {
        std::unique_ptr<Controllo> controllo;
        QLabel* etichetta = nullptr;
        QLabel* unita = nullptr;
    };

    void costruisci();
    void aggiornaStato();
    void cambiato(const std::string& chiave);

    std::unique_ptr<ModelloEditore> posseduto_;
    ModelloEditore& modello_;
    std::map<std::string, Legame> legami_;
    std::map<std::string, QGroupBox*> riquadri_;
    QTabWidget* pagine_ = nullptr;
};

}  // namespace talven::editors

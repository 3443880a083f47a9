#pragma once
// "Programmazione giornaliera termostato" (`CDialogTermostato`): the weekly program of one
// thermostat, a day at a time, as 24 temperature sliders with the temperature under each. The
// day shown is stored (and the document marked modified) when another day is chosen, on
// "Copia" and on OK; the close box answers as OK.

#include <QDialog>
#include <array>
#include <memory>

#include "editors/automation/ProgrammaTermostato.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace talven::editors {

class CursoreTemperatura;

class CDialogTermostato : public QDialog {
    Q_OBJECT
  public:
    // `nome`: the thermostat's name as typed in the heating dialog.
    CDialogTermostato(std::unique_ptr<ProgrammaTermostato> programma, const QString& nome,
                      QWidget* genitore = nullptr);
    ~CDialogTermostato() override;

    ProgrammaTermostato& programma() { return *programma_; }
    CursoreTemperatura* cursore(int ora) const { return cursori_[size_t(ora)]; }
    QLabel* temperatura(int ora) const { return temperature_[size_t(ora)]; }

  public slots:
    void accept() override;
    void reject() override;

  private:
    void mostraGiorno();

    std::unique_ptr<ProgrammaTermostato> programma_;
    QComboBox* giorno_;
    QComboBox* copiaSu_;
    std::array<CursoreTemperatura*, kOreProgramma> cursori_{};
    std::array<QLabel*, kOreProgramma> temperature_{};
};

}  // namespace talven::editors

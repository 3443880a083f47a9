#pragma once
// "Setup orologio Korval / Vestra": reads the panel clock into the fields, sends the fields to the
// panel, or fills them from the computer's clock and keeps them following it ("Leggi da PC",
// ticked when the dialog opens). Each button is a whole conversation: login, one request, end.

#include <QDialog>
#include <cstdint>

#include "transfer/OrologioCentrale.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTimer;

namespace talven {

class CampoIntero;

class CDialogSetupOrologio : public QDialog {
    Q_OBJECT
  public:
    CDialogSetupOrologio(QWidget* genitore, uint8_t tipoCentrale);

    // The fields as a clock record; empty while a number is out of its range (message shown when
    // `mostra`).
    std::optional<OrarioCentrale> orario(bool mostra = false);
    void mostraOrario(const OrarioCentrale& o);

    QLineEdit* campoCodice() const { return codice_; }
    QPushButton* pulsanteLeggiPc() const { return leggiPc_; }
    QPushButton* pulsanteLeggi() const { return leggi_; }
    QPushButton* pulsanteProgramma() const { return programma_; }
    QComboBox* sceltaMese() const { return mese_; }
    QComboBox* sceltaGiorno() const { return giorno_; }
    bool segueComputer() const;

    void leggiDaCentrale();
    void programma();

  private:
    void seguiComputer(bool si);
    void riempiDaComputer();
    void smettiDiSeguire();

    uint8_t tipoCentrale_;
    QLineEdit* codice_;
    CampoIntero* ore_;
    CampoIntero* minuti_;
    CampoIntero* secondi_;
    QComboBox* giorno_;
    CampoIntero* data_;
    QComboBox* mese_;
    CampoIntero* anno_;
    QCheckBox* oraLegale_;
    QPushButton* leggiPc_;
    QPushButton* leggi_;
    QPushButton* programma_;
    QTimer* segui_;
    bool riempiendo_ = false;
};

}  // namespace talven

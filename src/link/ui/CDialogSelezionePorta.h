#pragma once
// "Selezione porta di comunicazione": serial port or network, the network's address, port,
// password and dynamic-DNS name, and the GPRS server mode. While the GPRS server runs the
// settings cannot change.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace talven {

class CampoIntero;

class CDialogSelezionePorta : public QDialog {
    Q_OBJECT
  public:
    explicit CDialogSelezionePorta(QWidget* genitore);

    QRadioButton* radioSeriale() const { return seriale_; }
    QRadioButton* radioRete() const { return rete_; }
    QComboBox* sceltaPorta() const { return porta_; }
    QLineEdit* campoIndirizzo() const { return indirizzo_; }
    CampoIntero* campoPortaIp() const { return portaIp_; }
    QLineEdit* campoPassword() const { return password_; }
    QLineEdit* campoDns() const { return dns_; }
    QCheckBox* casellaServer() const { return server_; }

    void accept() override;

  private:
    void aggiornaAbilitazioni();
    QRadioButton* seriale_;
    QRadioButton* rete_;
    QComboBox* porta_;
    QLineEdit* indirizzo_;
    CampoIntero* portaIp_;
    QLineEdit* password_;
    QLineEdit* dns_;
    QCheckBox* server_;
};

// "Scelta modem": two buttons; the chosen link mode, or the mode without a modem when closed.
class CDialogSceltaModem : public QDialog {
    Q_OBJECT
  public:
    explicit CDialogSceltaModem(QWidget* genitore);
    QPushButton* pulsanteGsm() const { return gsm_; }
    QPushButton* pulsantePstn() const { return pstn_; }

  private:
    QPushButton* gsm_;
    QPushButton* pstn_;
};

}  // namespace talven

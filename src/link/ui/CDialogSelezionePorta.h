#pragma once
// "Selezione porta di comunicazione": serial port or network, the network's address, port,
// password and dynamic-DNS name (a host name or an IPv4 or IPv6 address), the GPRS server mode,
// and whether the link is traced. While the GPRS server runs the settings cannot change.
//
// The serial port list holds every port number with its device, whether it is there and may be
// opened, and, on numbers without a device, the serial devices found on the machine (a USB
// adapter): choosing one assigns it to that number. A device this user may not open is said so,
// with the group that gives access.

#include <QDialog>
#include <vector>

#include "app/PorteSeriali.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace talven {

class CampoIntero;

class CDialogSelezionePorta : public QDialog {
    Q_OBJECT
  public:
    // `radici`: where the machine's serial devices are looked for (tests give their own).
    explicit CDialogSelezionePorta(QWidget* genitore, RadiciSistema radici = {});

    QRadioButton* radioSeriale() const { return seriale_; }
    QRadioButton* radioRete() const { return rete_; }
    QComboBox* sceltaPorta() const { return porta_; }
    // What the list shows for each number (index n - 1), and the line about the chosen one.
    const std::vector<VocePorta>& vociPorte() const { return voci_; }
    QLabel* statoPorta() const { return statoPorta_; }
    QPushButton* pulsanteAggiorna() const { return aggiorna_; }
    QLineEdit* campoIndirizzo() const { return indirizzo_; }
    CampoIntero* campoPortaIp() const { return portaIp_; }
    QLineEdit* campoPassword() const { return password_; }
    QLineEdit* campoDns() const { return dns_; }
    QCheckBox* casellaServer() const { return server_; }
    // The "Traccia collegamento" preference.
    QCheckBox* casellaTraccia() const { return traccia_; }

    void accept() override;

  private:
    void aggiornaAbilitazioni();
    // Looks for the machine's serial devices again and refills the list, keeping the choice.
    void elencaPorte();
    void mostraStatoPorta();
    RadiciSistema radici_;
    std::vector<VocePorta> voci_;
    QRadioButton* seriale_;
    QRadioButton* rete_;
    QComboBox* porta_;
    QLabel* statoPorta_;
    QPushButton* aggiorna_;
    QLineEdit* indirizzo_;
    CampoIntero* portaIp_;
    QLineEdit* password_;
    QLineEdit* dns_;
    QCheckBox* server_;
    QCheckBox* traccia_;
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

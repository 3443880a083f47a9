#pragma once
// "Scelta programmazioni": which parts of the programming a read or write moves, and the user
// code. "Tutta la programmazione del sistema" disables every other control; the Korval controls
// are disabled for a Vestra document and the Vestra ones for a Korval document; a from/to pair is
// enabled only while its box is ticked or its radio is on "Scelta".

#include <QDialog>
#include <QString>
#include <vector>

#include "transfer/SceltaProgrammazioni.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace talven {

class CampoIntero;

class CDialogSceltaProgrammazioni : public QDialog {
    Q_OBJECT
  public:
    // `codice`: the last code that logged in from this view.
    CDialogSceltaProgrammazioni(QWidget* genitore, bool lettura, bool vestra,
                                const QString& codice);

    SceltaProgrammazioni scelta() const { return scelta_; }
    QString codice() const;

    // Controls by caption, for tests and screenshots.
    QLineEdit* campoCodice() const { return codice_; }
    QRadioButton* radioTutto() const { return tutto_; }
    QRadioButton* radioScelta() const { return sceltaRadio_; }
    QAbstractButton* controllo(const QString& didascalia, int indice = 0) const;
    CampoIntero* campoDa(const QString& didascalia) const;
    CampoIntero* campoA(const QString& didascalia) const;

    void accept() override;

  private:
    struct Intervallo {
        QString nome;
        QCheckBox* check = nullptr;
        CampoIntero* da = nullptr;
        CampoIntero* a = nullptr;
        IntervalloSezione SceltaProgrammazioni::*campo = nullptr;
        bool vestra = true;
    };
    struct Gamma {
        QString nome;
        QRadioButton* nessuna = nullptr;
        QRadioButton* tutte = nullptr;
        QRadioButton* scelta = nullptr;
        CampoIntero* da = nullptr;
        CampoIntero* a = nullptr;
        GammaPeriferiche SceltaProgrammazioni::*campo = nullptr;
        bool soloKorval = false;
    };
    struct Casella {
        QCheckBox* check;
        bool SceltaProgrammazioni::*campo;
        int modello;  // 0 both, 1 Korval, 2 Vestra
    };

    void aggiornaAbilitazioni();
    bool abilitato(int modello) const;

    bool vestra_;
    QLineEdit* codice_;
    QRadioButton* tutto_;
    QRadioButton* sceltaRadio_;
    std::vector<Casella> caselle_;
    std::vector<Intervallo> intervalli_;
    std::vector<Gamma> gamme_;
    SceltaProgrammazioni scelta_;
};

}  // namespace talven

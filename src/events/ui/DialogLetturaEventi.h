#pragma once
// "Lettura memoria storica": the user code, the whole memory or a period, and which name tables
// to read; and the events view's "Legge dalla centrale", which runs the reading as a conversation
// on a copy of the event memory and hands it to the document only when the reading succeeded.

#include <QDialog>

#include "events/LetturaEventi.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace talven {

class CampoIntero;
class DocumentoEvn;

class CDialogLetturaMemoriaStorica : public QDialog {
    Q_OBJECT
  public:
    explicit CDialogLetturaMemoriaStorica(QWidget* genitore);

    OpzioniLetturaEventi opzioni() const { return opzioni_; }

    QLineEdit* campoCodice() const { return codice_; }
    QRadioButton* radioTutta() const { return tutta_; }
    QRadioButton* radioPeriodo() const { return periodo_; }
    QCheckBox* casellaNomiIngressi() const { return nomiIngressi_; }
    QCheckBox* casellaNomiUtenti() const { return nomiUtenti_; }
    // Period fields: 0 "Da", 1 "A".
    CampoIntero* campoGiorno(int i) const { return giorno_[i]; }
    QComboBox* sceltaMese(int i) const { return mese_[i]; }
    CampoIntero* campoAnno(int i) const { return anno_[i]; }

    void accept() override;

  private:
    void aggiornaAbilitazioni();
    QLineEdit* codice_;
    QRadioButton* tutta_;
    QRadioButton* periodo_;
    CampoIntero* giorno_[2];
    QComboBox* mese_[2];
    CampoIntero* anno_[2];
    QCheckBox* nomiIngressi_;
    QCheckBox* nomiUtenti_;
    OpzioniLetturaEventi opzioni_;
};

// The events view's "Legge dalla centrale"; false when nothing was read.
bool comandoLeggeEventi(QWidget* vista, DocumentoEvn& documento);
void registraComandiLetturaEventi();

}  // namespace talven

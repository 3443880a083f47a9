#pragma once
// "Messaggi vocali comunicatore": the installer types a user code, picks one of the
// communicator's messages or words and "Ascolta" has the Korval play it. Each request runs as a
// conversation (worker thread, progress window with "Annulla"); the link stays open between
// entries and closes on "Esci", on closing the window and after any failure.

#include <QDialog>
#include <memory>

#include "link/Sessione.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace talven {

class AscoltoMessaggi;

class CDialogMessaggiComunicatore : public QDialog {
    Q_OBJECT
  public:
    // `codice`: the code the view remembers from its last login (may be empty).
    CDialogMessaggiComunicatore(QWidget* genitore, const QString& codice,
                                OpzioniSessione opzioni = {});
    ~CDialogMessaggiComunicatore() override;

    QLineEdit* codice() const { return codice_; }
    QListWidget* elenco() const { return elenco_; }
    QPushButton* pulsanteAscolta() const { return ascolta_; }
    QPushButton* pulsanteEsci() const { return esci_; }
    bool collegamentoAperto() const;

    // "Ascolta": plays the chosen entry.
    void ascolta();

  public slots:
    void done(int r) override;

  private:
    std::unique_ptr<AscoltoMessaggi> ascolto_;
    QLineEdit* codice_;
    QListWidget* elenco_;
    QPushButton* ascolta_;
    QPushButton* esci_;
};

}  // namespace talven

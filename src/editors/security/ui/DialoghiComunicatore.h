#pragma once
// The communicator dialogs, each the pattern's generic dialog over its model:
// `CDialogComunicatore` ("Comunicatore vocale e digitale"), which also shows, read-only, the
// note of the number whose field has the focus ("Note numero"), and `CDialogComandiSms`
// ("Gestione comandi via SMS e da PRISMA", Korval).

#include "editors/security/ComandiSms.h"
#include "editors/security/Comunicatore.h"
#include "editors/ui/DialogoEditore.h"

class QLineEdit;

namespace talven {
class DocumentoKv;
}

namespace talven::editors {

class CDialogComunicatore : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogComunicatore(DocumentoKv& documento, QWidget* genitore = nullptr);
    QLineEdit* notaNumero() const { return nota_; }

  private:
    void fuocoSu(QWidget* w);
    const DocumentoTalven& doc_;
    QLineEdit* nota_;
};

class CDialogComandiSms : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogComandiSms(DocumentoKv& documento, QWidget* genitore = nullptr);
};

// The main view's "Programmazione" of "Vocalis / Pluralis", "Comandi - SMS" and "Messaggi
// vocali", and the choosers of sets of numbers.
void registraEditoriComunicatore();

}  // namespace talven::editors

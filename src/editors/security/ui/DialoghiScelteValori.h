#pragma once
// The choosers of one value that many editors share (ScelteValori.h): `CDialogSceltaUtente` and
// `CDialogSceltaIbra` (a number), `CDialogSceltaGruppi` (a group text), `CDialogSceltaTerminali`
// and `CDialogSceltaSettori` (32 check boxes and "Reset"). Each opens showing the value it is
// given; registraScelteValori() registers them by name for every window.

#include <QDialog>
#include <array>
#include <cstdint>

#include "app/ui/CDialogSceltaNumero.h"
#include "common/RichiestaScelta.h"
#include "editors/security/ScelteValori.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace talven::editors {

// "Scelta utente": "Utente numero" 0..2000 (or the range the request gives).
class CDialogSceltaUtente : public CDialogSceltaNumero {
    Q_OBJECT
  public:
    CDialogSceltaUtente(const RichiestaScelta& r, QWidget* genitore = nullptr);
};

// "Scelta espansione Ibo / Ibra": "Ibo / Ibra numero" 0..256.
class CDialogSceltaIbra : public CDialogSceltaNumero {
    Q_OBJECT
  public:
    CDialogSceltaIbra(const RichiestaScelta& r, QWidget* genitore = nullptr);
};

// "Scelta gruppi in abbinamento": "Gruppi abbinati", upper case, at most 32 characters.
class CDialogSceltaGruppi : public QDialog {
    Q_OBJECT
  public:
    CDialogSceltaGruppi(uint32_t gruppi, QWidget* genitore = nullptr);
    QLineEdit* testo() const { return testo_; }
    uint32_t gruppi() const;

  private:
    QLineEdit* testo_;
};

// 32 check boxes over a set and "Reset", which clears them all.
class DialogoSceltaInsieme : public QDialog {
    Q_OBJECT
  public:
    // The boxes are named `prefisso` and their caption ("t1", "sA").
    DialogoSceltaInsieme(const QString& titolo, const QString& prefisso, SceltaInsieme scelta,
                         QWidget* genitore);
    QCheckBox* casella(int k) const { return caselle_[size_t(k)]; }
    QPushButton* reset() const { return reset_; }
    uint32_t insieme() const { return scelta_.valore(); }

  private:
    void mostra();

    SceltaInsieme scelta_;
    std::array<QCheckBox*, SceltaInsieme::kCaselle> caselle_{};
    QPushButton* reset_;
};

// "Scelta terminali in abbinamento": "1" ... "32" (the first four on a Korval lite).
class CDialogSceltaTerminali : public DialogoSceltaInsieme {
    Q_OBJECT
  public:
    CDialogSceltaTerminali(uint32_t terminali, bool lite, QWidget* genitore = nullptr);
};

// "Scelta settori in abbinamento": "0" ... "Z", the group alphabet.
class CDialogSceltaSettori : public DialogoSceltaInsieme {
    Q_OBJECT
  public:
    CDialogSceltaSettori(uint32_t settori, QWidget* genitore = nullptr);
};

// Registers the five choosers under "utente", "ibra", "gruppi", "terminali" and "settori".
void registraScelteValori();

}  // namespace talven::editors

#pragma once
// The file protection code: the dialog that sets it and the request made when a protected
// document is opened. Both document types use them.

#include <QDialog>
#include <cstdint>
#include <optional>

class QLabel;

namespace talven {

class CampoIntero;

// "Codice protezione file su disco": a code 0..999999999, 0 removing the protection.
class CDialogCodiceFile : public QDialog {
    Q_OBJECT
  public:
    CDialogCodiceFile(uint32_t codice, QWidget* genitore = nullptr);
    uint32_t codice() const { return codice_; }
    void accept() override;

  private:
    CampoIntero* campo_;
    uint32_t codice_;
};

// "Richiesta codice protezione file": the number typed and whether OK was pressed.
class CDialogRichiestaCodiceFile : public QDialog {
    Q_OBJECT
  public:
    explicit CDialogRichiestaCodiceFile(QWidget* genitore = nullptr);
    uint32_t codice() const { return codice_; }
    void accept() override;

  private:
    CampoIntero* campo_;
    uint32_t codice_ = 0;
};

// Asks for the code of a protected document. True when the document may be shown: no
// protection, or the right code. Otherwise shows "Codice file mancante o errato" (title "Fine
// programma") and returns false; the caller closes that document only.
bool verificaCodiceFile(uint32_t codiceFile, QWidget* genitore);

}  // namespace talven

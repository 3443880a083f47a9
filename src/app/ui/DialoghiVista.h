#pragma once
// Dialogs of the main programming view: "Nome sistema" and "Numero periferiche connesse" (the
// terminal-set buttons open the editors' terminal chooser, registered by name).

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>

class QCheckBox;
class QLineEdit;

namespace talven {

class CampoIntero;
class DocumentoTalven;

class CDialogNomeSistema : public QDialog {
    Q_OBJECT
  public:
    CDialogNomeSistema(const QString& nome, QWidget* genitore = nullptr);
    QString nome() const;

  private:
    QLineEdit* campo_;
};

class CDialogNumeroPeriferiche : public QDialog {
    Q_OBJECT
  public:
    CDialogNumeroPeriferiche(const DocumentoTalven& documento, QWidget* genitore = nullptr);
    void accept() override;
    // Writes the accepted values into the document's members; a raised count gives the records
    // it adds their new-document values.
    void scrivi(DocumentoTalven& documento) const;

  private:
    bool vestra_;
    std::array<CampoIntero*, 6> campi_{};
    std::array<int64_t, 6> valori_{};
    QCheckBox* telmod_;
    QCheckBox* comunicatore_;
};

}  // namespace talven

#pragma once
// "Dettagli evento": the full description of one event record.

#include <QDialog>

namespace talven {

struct DocumentoEventi;

class CDialogDettagliEvento : public QDialog {
    Q_OBJECT
  public:
    CDialogDettagliEvento(const DocumentoEventi& documento, int record,
                          QWidget* genitore = nullptr);
    QString testo() const { return testo_; }

  private:
    QString testo_;
};

}  // namespace talven

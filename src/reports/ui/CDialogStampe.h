#pragma once
// "Stampa programmazioni": the listings of a configuration document in a drop-down list (the five
// Korval listings and the complete report; a Vestra document has the complete report alone).
// "Stampa" prints the chosen one through the print dialog, "Salva PDF..." writes it to a PDF
// file; the dialog stays open until "Esci".

#include <QDialog>
#include <QString>

#include "reports/Listati.h"

class QComboBox;
class QPrinter;
class QPushButton;

namespace talven {

class DocumentoTalven;

class CDialogStampe : public QDialog {
    Q_OBJECT
  public:
    // `percorso` is the document's file, from which the PDF's name is proposed (may be empty).
    CDialogStampe(QWidget* genitore, const DocumentoTalven& doc, const QString& percorso = {});

    Listato scelto() const;
    QComboBox* sceltaListato() const { return listato_; }

    // "Stampa": the print dialog, then the chosen listing on the printer chosen there.
    void stampa();
    // "Salva PDF...": a file name, then the chosen listing in it.
    void salvaPdf();
    // The chosen listing on `stampante` (a printer, or a PDF file set as its output); false,
    // after saying so, when it cannot be drawn.
    bool stampaSu(QPrinter& stampante);
    bool salvaPdfSu(const QString& file);

  private:
    const DocumentoTalven& doc_;
    QString percorso_;
    QComboBox* listato_;
};

}  // namespace talven

#pragma once
// "Anteprima invio": what a write would change on the panel, before it writes. Section by
// section with the count of its values, each value as item, caption, the panel's value and the
// document's; then the bytes no editor declares, by block and offset, so nothing is hidden. The
// sections the panel would not read back are named. "Invia" writes (also when nothing differs:
// the dialog says so), "Salva lettura..." saves what was read as a document, "Annulla" writes
// nothing.

#include <QDialog>

#include "transfer/AnteprimaInvio.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace talven {

class CDialogAnteprimaInvio : public QDialog {
    Q_OBJECT
  public:
    // `cartellaLettura`: where "Salva lettura..." proposes to save, `nomeLettura` the name.
    CDialogAnteprimaInvio(QWidget* genitore, const AnteprimaInvio& anteprima,
                          const QString& cartellaLettura, const QString& nomeLettura);

    QTreeWidget* elenco() const { return elenco_; }
    QLabel* intestazione() const { return intestazione_; }
    QPushButton* pulsanteInvia() const { return invia_; }
    QPushButton* pulsanteSalva() const { return salva_; }
    QPushButton* pulsanteAnnulla() const { return annulla_; }
    // Saves what was read as a document; false (after its message) when it could not.
    bool salvaLettura(const QString& percorso);

  private:
    void riempi();
    void chiediESalva();

    const AnteprimaInvio& anteprima_;
    QString cartellaLettura_, nomeLettura_;
    QLabel* intestazione_;
    QTreeWidget* elenco_;
    QLabel* nota_;
    QPushButton* invia_;
    QPushButton* salva_;
    QPushButton* annulla_;
};

}  // namespace talven

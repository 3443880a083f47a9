#pragma once
// "Impianti": every installation of the register in a table (name, customer, address, panel,
// last contact and its outcome) under a search field that filters as one types. A double-click
// or "Apri" opens the installation's document with its link active; "Nuovo impianto..." adds
// the open document as an installation; "Modifica...", "Storia..." and "Elimina" work on the
// selected one. The window stays open beside the documents and follows the register: a transfer
// recorded, an installation added from the command line, and the table shows it.

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace talven {

class CMainFrame;
class ModelloImpianti;

class FinestraImpianti : public QDialog {
    Q_OBJECT
  public:
    explicit FinestraImpianti(CMainFrame* frame);

    // Fills the table from the register; false when the register could not be opened (the
    // reason was shown) and the window should not appear.
    bool carica();
    // The table as it stands (tests, pictures).
    QLineEdit* campoCerca() const { return cerca_; }
    QTableView* tabella() const { return tabella_; }
    ModelloImpianti* modello() const { return modello_; }
    QLabel* conteggio() const { return conteggio_; }
    // The installation of the selected line.
    std::optional<int64_t> selezionato() const;
    void seleziona(int64_t id);

    void apri();
    void nuovo();
    void modifica();
    void storia();
    void elimina();

  private:
    void aggiorna();
    void aggiornaPulsanti();

    CMainFrame* frame_;
    QLineEdit* cerca_;
    QTableView* tabella_;
    ModelloImpianti* modello_;
    QSortFilterProxyModel* ordine_;
    QLabel* conteggio_;
    QPushButton* apri_;
    QPushButton* nuovo_;
    QPushButton* modifica_;
    QPushButton* storia_;
    QPushButton* elimina_;
};

// The window of the main frame: made and filled the first time, brought to the front after.
// Null when the register cannot be used.
FinestraImpianti* mostraFinestraImpianti(CMainFrame* frame);

}  // namespace talven

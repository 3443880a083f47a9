#pragma once
// "Cerca" on the main programming view: one field, and the fields of the document that hold the
// text listed as it is typed (section, item, caption, value) in a list laid over the form under
// the field. Down goes from the field into the list; Enter or a double click opens the item's
// editor; Escape empties the field and hides the list.

#include <QWidget>
#include <functional>
#include <vector>

#include "editors/pattern/Ricerca.h"

class QLabel;
class QLineEdit;
class QTreeWidget;

namespace talven {

class RicercaVista : public QWidget {
    Q_OBJECT
  public:
    // How many results the list shows at most (the count says how many there are).
    static constexpr size_t kMassimoRighe = 500;

    // `cerca` answers a text (the document's index); `apri` opens a result's editor. The list
    // is laid over `forma` (the view), under this widget.
    RicercaVista(QWidget* forma, std::function<const editors::IndiceRicerca&()> indice,
                 std::function<void(const editors::Trovato&)> apri);

    QLineEdit* campo() const { return campo_; }
    QTreeWidget* risultati() const { return lista_; }
    // The results shown now, and the line under them ("3 campi trovati").
    const std::vector<editors::Trovato>& trovati() const { return trovati_; }
    QString conteggio() const;
    // Gives the field the keyboard with its text selected ("Cerca", Ctrl+F).
    void attiva();
    // Searches the field's text again (the document changed).
    void aggiorna();
    // Opens the result on row `riga` of the list.
    void apri(int riga);

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

  private:
    void cerca();
    void mostraLista(bool mostra);
    void posiziona();

    QWidget* forma_;
    std::function<const editors::IndiceRicerca&()> indice_;
    std::function<void(const editors::Trovato&)> apri_;
    QLineEdit* campo_;
    QWidget* riquadro_;  // the list and its count, over the form
    QTreeWidget* lista_;
    QLabel* conteggio_;
    std::vector<editors::Trovato> trovati_;
};

}  // namespace talven

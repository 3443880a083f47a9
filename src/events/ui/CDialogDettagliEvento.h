#pragma once
// "Dettagli evento": the full description of one event record. "Precedente" and "Successivo"
// (and the arrow keys) move to the events listed before and after it without closing the
// window, and the list follows.

#include <QDialog>

class QLabel;
class QPushButton;

namespace talven {

struct DocumentoEventi;
class ListaEventi;

class CDialogDettagliEvento : public QDialog {
    Q_OBJECT
  public:
    // The details of list position `posizione` of `lista`.
    CDialogDettagliEvento(const DocumentoEventi& documento, const ListaEventi& lista, int posizione,
                          QWidget* genitore = nullptr);
    QString testo() const { return testo_; }
    int posizione() const { return posizione_; }

    void precedente();
    void successivo();

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

  signals:
    // The list position now shown.
    void posizioneCambiata(int posizione);

  private:
    void mostra(int posizione);

    const DocumentoEventi& documento_;
    const ListaEventi& lista_;
    int posizione_ = -1;
    QString testo_;
    QLabel* etichetta_;
    QPushButton* precedente_;
    QPushButton* successivo_;
};

}  // namespace talven

#pragma once
// The events window: the list of the selected events (one summary line each, shown in columns
// of number, date, time and text; a model/view list so tens of thousands of lines scroll
// smoothly), the two counters, selection, details, printing, the CSV export, the file code and
// the panel model; beside the list, on request, the statistics view, whose bars narrow the list
// when clicked. The criteria of the list are the window's: the selection dialog opens on them,
// a click on a chart adds to them, "Mostra tutto" clears them.

#include <QAbstractTableModel>
#include <QWidget>

#include "events/SelezioneEventi.h"

class QSplitter;
class QTreeView;
class QPrinter;
class QPushButton;
class QRadioButton;

namespace talven {

class CampoSolaLettura;
class DocumentoEvn;
class VistaStatistiche;
struct Scelta;

// The lines of a ListaEventi as a table of four columns (number, date, time, text); texts are
// converted only when shown. Qt::UserRole gives the whole line as it was built.
class ModelloListaEventi : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Colonna { Numero, Data, Ora, Testo, kNumeroColonne };
    explicit ModelloListaEventi(const ListaEventi& lista, QObject* genitore = nullptr)
        : QAbstractTableModel(genitore), lista_(lista) {}
    int rowCount(const QModelIndex& p = {}) const override;
    int columnCount(const QModelIndex& p = {}) const override;
    QVariant data(const QModelIndex& i, int ruolo) const override;
    QVariant headerData(int sezione, Qt::Orientation o, int ruolo) const override;
    void ricarica() {
        beginResetModel();
        endResetModel();
    }

  private:
    const ListaEventi& lista_;
};

class CEventsView : public QWidget {
    Q_OBJECT
  public:
    explicit CEventsView(DocumentoEvn& documento, QWidget* genitore = nullptr);

    DocumentoEvn& documento() const { return documento_; }
    const ListaEventi& lista() const { return lista_; }
    const CriteriSelezione& criteri() const { return criteri_; }
    VistaStatistiche* vistaStatistiche() const { return statistiche_; }
    QTreeView* vistaLista() const { return vistaLista_; }
    QString eventiNelBuffer() const;
    QString eventiVisualizzati() const;

    // The commands of the form.
    void dettagli();
    void selezionaEventi();
    void mostraTutto();
    void stampa();
    void esportaCsv();
    void codiceFile();
    // Shows or hides the statistics view beside the list.
    void mostraStatistiche(bool mostra);
    void stampaStatistiche();
    // Narrows the list to the events of a bar of the statistics.
    void restringi(const Scelta& scelta, bool tuttoIlDocumento);
    // Lists the events the criteria select.
    void applica(const CriteriSelezione& criteri);
    // Prints the listed events on a printer already set up (the print dialog's or a PDF file).
    void stampaSu(QPrinter& stampante) const;
    // Prints the statistics pages the same way.
    void stampaStatisticheSu(QPrinter& stampante) const;
    // Writes the listed events as CSV to `percorso`; false, after saying why, when it could not.
    bool esportaCsvSu(const QString& percorso);

  protected:
    // Enter on a row opens its details, as a double click does.
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

  private:
    void ricostruisci();
    void aggiornaDaDocumento();
    void aggiornaStatistiche();
    void stampaCon(void (CEventsView::*disegna)(QPrinter&) const);
    void adattaFinestra();

    DocumentoEvn& documento_;
    ListaEventi lista_;
    CriteriSelezione criteri_;
    ModelloListaEventi* modello_;
    QTreeView* vistaLista_;
    CampoSolaLettura* nelBuffer_;
    CampoSolaLettura* visualizzati_;
    QRadioButton* korval_;
    QRadioButton* vestra_;
    QPushButton* pulsanteStatistiche_;
    VistaStatistiche* statistiche_;
};

}  // namespace talven

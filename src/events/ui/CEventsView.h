#pragma once
// The events window: the list of the selected events (one summary line each, a model/view list
// so tens of thousands of lines scroll smoothly), the two counters, selection, details, printing,
// the CSV export, the file code and the panel model.

#include <QAbstractListModel>
#include <QWidget>

#include "events/SelezioneEventi.h"

class QLineEdit;
class QListView;
class QPrinter;
class QPushButton;
class QRadioButton;

namespace talven {

class DocumentoEvn;

// The lines of a ListaEventi as a list model; texts are converted only when shown.
class ModelloListaEventi : public QAbstractListModel {
    Q_OBJECT
  public:
    explicit ModelloListaEventi(const ListaEventi& lista, QObject* genitore = nullptr)
        : QAbstractListModel(genitore), lista_(lista) {}
    int rowCount(const QModelIndex& p = {}) const override;
    QVariant data(const QModelIndex& i, int ruolo) const override;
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
    QListView* vistaLista() const { return vistaLista_; }
    QString eventiNelBuffer() const;
    QString eventiVisualizzati() const;

    // The commands of the form.
    void dettagli();
    void selezionaEventi();
    void mostraTutto();
    void stampa();
    void esportaCsv();
    void codiceFile();
    // Prints the listed events on a printer already set up (the print dialog's or a PDF file).
    void stampaSu(QPrinter& stampante) const;
    // Writes the listed events as CSV to `percorso`; false, after saying why, when it could not.
    bool esportaCsvSu(const QString& percorso);

  private:
    void ricostruisci();
    void aggiornaDaDocumento();

    DocumentoEvn& documento_;
    ListaEventi lista_;
    ModelloListaEventi* modello_;
    QListView* vistaLista_;
    QLineEdit* nelBuffer_;
    QLineEdit* visualizzati_;
    QRadioButton* korval_;
    QRadioButton* vestra_;
};

}  // namespace talven

#pragma once
// The main frame: a multiple-document window with the three menus, the toolbar, the status bar
// with its date and time panes, the "Procedure" bar, the recent files and drag and drop. It
// owns the open documents; each lives as long as one of its child windows is open.

#include <QMainWindow>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

#include "app/ui/Documento.h"

class QAction;
class QDockWidget;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace talven {

class CChildFrame;
class CMainView;

class CMainFrame : public QMainWindow {
    Q_OBJECT
  public:
    // `tipi`: the document types, configuration first.
    explicit CMainFrame(std::vector<TipoDocumento> tipi, QWidget* genitore = nullptr);
    ~CMainFrame() override;

    // Creates a new document of type `indice` and opens its window.
    Documento* nuovoDocumento(int indice);
    // Opens a file (or activates its window when it is open already). False when the file
    // cannot be read or the protection code was not given.
    bool apriFile(const QString& percorso);
    // Saves; with `conNome` or without a file name asks for one. False when not saved.
    bool salvaDocumento(Documento* documento, bool conNome);
    // Closes every window of the document, asking to save it when modified. False if kept.
    bool chiudiDocumento(Documento* documento);

    Documento* documentoAttivo() const;
    CChildFrame* finestraAttiva() const;
    // The main view of the active window (the pane with the focus when it is split), or nullptr.
    CMainView* vistaAttiva() const;
    std::vector<Documento*> documenti() const;
    const std::vector<TipoDocumento>& tipi() const { return tipi_; }
    QAction* azione(int id) const;
    QStringList fileRecenti() const { return recenti_; }
    // The menu shown now: 128, 129 or 195.
    int menuCorrente() const { return menuCorrente_; }
    // Refreshes the date and time panes (also every 10 s).
    void aggiornaOrologio();
    QLabel* paneData() const { return paneData_; }
    QLabel* paneOra() const { return paneOra_; }
    QMdiArea* area() const { return area_; }

    // True when new document windows open maximised: the person's last choice, kept in the
    // profile between runs.
    bool finestreIngrandite() const { return finestreIngrandite_; }

  signals:
    // The frame closed for good (every document closed): the program ends.
    void chiusa();

  protected:
    void closeEvent(QCloseEvent* evento) override;
    // The menu accelerators win over a line edit's own keys (Ctrl+A opens, it does not select).
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

  private:
    void creaAzioni();
    void costruisciMenu();
    void aggiornaComandi();
    void aggiornaStoria(Documento* documento);
    void eseguiComando(int id);
    void comandoNuovo();
    void comandoApri();
    void comandoNuovaFinestra();
    QMdiSubWindow* apriFinestra(Documento* documento);
    void finestraChiusa(Documento* documento);
    void chiusuraFinestra(CChildFrame* finestra, bool& consenti);
    bool chiediSalvataggio(Documento* documento);
    void aggiungiRecente(const QString& percorso);
    void elencaFinestre(QMenu* menu);
    // Numbers the windows of a document with more than one (":1", ":2").
    void numeraFinestre(Documento* documento);
    // "Sovrapponi": each window at its form's size where the area allows, one title bar further.
    void sovrapponi();
    void ricordaIngrandite(bool ingrandite);
    void salvaRecenti();
    int indiceTipo(const Documento* documento) const;
    std::vector<CChildFrame*> finestre(const Documento* documento) const;

    std::vector<TipoDocumento> tipi_;
    std::vector<int> contatoriNuovi_;
    std::vector<std::unique_ptr<Documento>> documenti_;
    std::map<int, QAction*> azioni_;
    std::vector<QAction*> azioniRecenti_;
    QStringList recenti_;
    QMdiArea* area_;
    QToolBar* barraStrumenti_;
    QDockWidget* procedure_;
    QLabel* paneData_;
    QLabel* paneOra_;
    QAction* chiudiFinestra_;
    int menuCorrente_ = 0;
    bool chiusuraInCorso_ = false;
    bool finestreIngrandite_ = false;
    bool aprendo_ = false;
};

}  // namespace talven

#pragma once
// The child window of one document view. Its client area can be split into up to 2 x 2 panes,
// each a view of the same document ("Dividi").

#include <QMdiSubWindow>

class QSplitter;

namespace talven {

class Documento;

class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
  public:
    CChildFrame(Documento* documento, QWidget* genitore = nullptr);

    Documento* documento() const { return documento_; }
    // The first pane's view.
    QWidget* vista() const { return vista_; }
    bool diviso() const { return divisore_ != nullptr; }
    // Splits into 2 x 2 panes, or back to one pane.
    void dividi();

  signals:
    // Asked before the window closes; a handler sets `consenti` to false to keep it open.
    void chiusuraRichiesta(CChildFrame* finestra, bool& consenti);

  protected:
    void closeEvent(QCloseEvent* evento) override;

  private:
    void aggiornaTitolo();

    Documento* documento_;
    QWidget* vista_;
    QSplitter* divisore_ = nullptr;
};

}  // namespace talven

#pragma once
// The child window of one document view. Its client area can be split into up to 2 x 2 panes,
// each a view of the same document ("Dividi"). It opens sized to its form, or maximised when the
// form does not fit in the frame or the person keeps the windows maximised. Its title is the
// document's, with the window's number when the document has several, and " *" when modified.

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
    // The window size that shows the whole form without scroll bars.
    QSize dimensioneForma() const;
    // Shows the window in its area: maximised when `ingrandita` or when the form does not fit,
    // otherwise at the size of its form.
    void mostraNellArea(bool ingrandita);
    // Which of the document's windows this is (1, 2, ...: the title ends with ":1", ":2"), or 0
    // when it is the document's only one.
    void numera(int numero);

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
    int numero_ = 0;
};

}  // namespace talven

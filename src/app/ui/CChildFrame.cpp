#include "app/ui/CChildFrame.h"

#include <QCloseEvent>
#include <QScrollArea>
#include <QSplitter>

#include "app/ui/Documento.h"

namespace talven {

namespace {
// Views are forms of a fixed size: each pane scrolls when the window is smaller.
QWidget* inScorrimento(QWidget* vista) {
    auto* area = new QScrollArea;
    area->setWidget(vista);
    area->setWidgetResizable(true);
    area->setMinimumSize(10, 10);
    return area;
}
}  // namespace

CChildFrame::CChildFrame(Documento* documento, QWidget* genitore)
    : QMdiSubWindow(genitore), documento_(documento) {
    setAttribute(Qt::WA_DeleteOnClose);
    vista_ = documento->creaVista(nullptr);
    setWidget(inScorrimento(vista_));
    aggiornaTitolo();
    connect(documento, &Documento::titoloCambiato, this, &CChildFrame::aggiornaTitolo);
    connect(documento, &Documento::modificatoCambiato, this, &CChildFrame::aggiornaTitolo);
}

void CChildFrame::aggiornaTitolo() {
    setWindowTitle(documento_->titolo() + (documento_->modificato() ? " *" : ""));
}

void CChildFrame::dividi() {
    QWidget* primo = widget();
    if (divisore_) {
        // Back to one pane: keep the first, drop the others.
        auto* riga = static_cast<QSplitter*>(divisore_->widget(0));
        QWidget* tenuto = riga->widget(0);
        tenuto->setParent(nullptr);
        QSplitter* vecchio = divisore_;
        divisore_ = nullptr;
        setWidget(tenuto);
        delete vecchio;
        return;
    }
    primo->setParent(nullptr);
    divisore_ = new QSplitter(Qt::Vertical);
    for (int r = 0; r < 2; ++r) {
        auto* riga = new QSplitter(Qt::Horizontal, divisore_);
        for (int c = 0; c < 2; ++c) {
            QWidget* pannello =
                (r == 0 && c == 0) ? primo : inScorrimento(documento_->creaVista(nullptr));
            riga->addWidget(pannello);
        }
        divisore_->addWidget(riga);
    }
    setWidget(divisore_);
}

void CChildFrame::closeEvent(QCloseEvent* evento) {
    bool consenti = true;
    emit chiusuraRichiesta(this, consenti);
    if (!consenti) {
        evento->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(evento);
}

}  // namespace talven

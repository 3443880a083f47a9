#include "app/ui/CChildFrame.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>
#include <QScrollArea>
#include <QSplitter>
#include <algorithm>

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
    // Every window's own menu binds Ctrl+F4 to its close: with two windows open the key would be
    // ambiguous and do nothing. The main frame closes the active window on Ctrl+F4 instead; the
    // menu keeps showing the key.
    if (QMenu* menu = systemMenu()) {
        for (QAction* a : menu->actions()) {
            if (!a->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_F4))) continue;
            a->setShortcuts({});
            a->setText(a->text() + "\tCtrl+F4");
        }
    }
    vista_ = documento->creaVista(nullptr);
    setWidget(inScorrimento(vista_));
    aggiornaTitolo();
    connect(documento, &Documento::titoloCambiato, this, &CChildFrame::aggiornaTitolo);
    connect(documento, &Documento::modificatoCambiato, this, &CChildFrame::aggiornaTitolo);
}

QSize CChildFrame::dimensioneForma() const {
    // The form at its preferred size, inside the scroll area's frame, inside this window's frame
    // and title bar (known once the window has been laid out).
    auto* area = qobject_cast<QScrollArea*>(widget());
    const int bordo = area ? 2 * area->frameWidth() : 0;
    const QSize cornice = (size() - widget()->size()).expandedTo(QSize(0, 0));
    return vista_->sizeHint().expandedTo(vista_->minimumSizeHint()) + QSize(bordo, bordo) + cornice;
}

void CChildFrame::mostraNellArea(bool ingrandita) {
    if (ingrandita) {
        showMaximized();
        return;
    }
    show();
    QMdiArea* area = mdiArea();
    const QSize forma = dimensioneForma();
    const QSize spazio = area ? area->viewport()->size() : forma;
    if (forma.width() > spazio.width() || forma.height() > spazio.height()) {
        showMaximized();
        return;
    }
    resize(forma);
    // The area places new windows in cascade: one that would end outside it moves back in.
    move(std::clamp(x(), 0, spazio.width() - forma.width()),
         std::clamp(y(), 0, spazio.height() - forma.height()));
}

void CChildFrame::numera(int numero) {
    if (numero == numero_) return;
    numero_ = numero;
    aggiornaTitolo();
}

void CChildFrame::aggiornaTitolo() {
    setWindowTitle(documento_->titolo() + (numero_ ? QString(":%1").arg(numero_) : QString()) +
                   (documento_->modificato() ? " *" : ""));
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

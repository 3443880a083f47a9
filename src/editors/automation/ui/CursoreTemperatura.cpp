/*
 * Implements a vertical slider with positions 0 to kMassimo, spread evenly over the widget's
 * height minus a 9-pixel margin at each end. impostaPosizione and sposta both clamp and repaint,
 * but only sposta emits posizioneCambiata. Every keyboard, mouse and wheel handler moves the
 * handle through sposta. Painting draws a groove filled below the handle, a tick at each position
 * and the handle itself.
 */
#include "editors/automation/ui/CursoreTemperatura.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QWheelEvent>
#include <algorithm>

namespace talven::editors {

namespace {
constexpr int kMargine = 9;  // above the top and below the bottom position
constexpr int kAltezzaManiglia = 10;
constexpr int kPassoPagina = 4;  // two degrees
}  // namespace

CursoreTemperatura::CursoreTemperatura(QWidget* genitore) : QWidget(genitore) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setAttribute(Qt::WA_Hover);
}

QSize CursoreTemperatura::sizeHint() const {
    // Preferred height is 18 + 30 × 7 = 228 pixels; the minimum below is 18 + 30 × 4 = 138.
    return {30, 2 * kMargine + kMassimo * 7};
}

QSize CursoreTemperatura::minimumSizeHint() const {
    return {30, 2 * kMargine + kMassimo * 4};
}

// Returns early on an unchanged value, which avoids a repaint.
void CursoreTemperatura::impostaPosizione(int p) {
    p = std::clamp(p, 0, kMassimo);
    if (p == posizione_) return;
    posizione_ = p;
    update();
}

void CursoreTemperatura::sposta(int p) {
    p = std::clamp(p, 0, kMassimo);
    if (p == posizione_) return;
    posizione_ = p;
    update();
    emit posizioneCambiata(p);
}

double CursoreTemperatura::yDi(int p) const {
    // Linear map: at height 228 the range is 210 pixels, so position 15 sits at 9 + 210 × 15 / 30
    // = 114.
    return kMargine + (height() - 2.0 * kMargine) * p / kMassimo;
}

int CursoreTemperatura::posizioneDa(double y) const {
    double passo = (height() - 2.0 * kMargine) / kMassimo;
    // Rounds to the nearest position: at height 228 the step is 7, so y = 50 gives 41 / 7 + 0.5 =
    // 6.36, which becomes 6. Clicks in the margins clamp to the end positions.
    return std::clamp(int((y - kMargine) / passo + 0.5), 0, kMassimo);
}

QRectF CursoreTemperatura::maniglia() const {
    // The handle is centred on the current position, 10 pixels high and inset 2 pixels on each
    // side.
    return {2.0, yDi(posizione_) - kAltezzaManiglia / 2.0, width() - 4.0, double(kAltezzaManiglia)};
}

void CursoreTemperatura::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    const bool attivo = isEnabled();
    const double centro = width() / 2.0;

    // The groove, coloured from warm (top) to cool (bottom), filled below the handle.
    QRectF solco(centro - 3, yDi(0), 6, yDi(kMassimo) - yDi(0));
    p.setPen(QPen(pal.color(QPalette::Mid), 1));
    p.setBrush(pal.color(QPalette::Base));
    p.drawRoundedRect(solco, 3, 3);
    QLinearGradient scala(0, yDi(0), 0, yDi(kMassimo));
    scala.setColorAt(0, attivo ? QColor(214, 60, 40) : pal.color(QPalette::Mid));
    scala.setColorAt(1, attivo ? QColor(50, 110, 210) : pal.color(QPalette::Mid));
    // The filled part runs from the handle down to the bottom position.
    QRectF pieno(solco.left(), yDi(posizione_), solco.width(), yDi(kMassimo) - yDi(posizione_));
    p.setPen(Qt::NoPen);
    p.setBrush(scala);
    p.drawRoundedRect(pieno, 3, 3);

    // Ticks: whole degrees long, half degrees short, on both sides of the groove.
    p.setPen(QPen(pal.color(attivo ? QPalette::WindowText : QPalette::Mid), 1));
    for (int k = 0; k <= kMassimo; ++k) {
        double y = yDi(k);
        // Even positions get 6-pixel ticks and odd positions get 3-pixel ticks.
        double lungo = k % 2 == 0 ? 6 : 3;
        p.drawLine(QPointF(centro - 5 - lungo, y), QPointF(centro - 5, y));
        p.drawLine(QPointF(centro + 5, y), QPointF(centro + 5 + lungo, y));
    }

    // The handle.
    QRectF m = maniglia();
    p.setPen(QPen(pal.color(QPalette::Shadow), 1));
    QColor colore = pal.color(QPalette::Button);
    // Focus takes precedence over hover for the handle's colour.
    if (hasFocus())
        colore = pal.color(QPalette::Highlight);
    else if (underMouse())
        colore = colore.darker(110);
    p.setBrush(attivo ? colore : pal.color(QPalette::Window));
    p.drawRoundedRect(m, 2, 2);
    p.setPen(QPen(pal.color(hasFocus() ? QPalette::HighlightedText : QPalette::Mid), 1));
    p.drawLine(QPointF(m.left() + 4, m.center().y()), QPointF(m.right() - 4, m.center().y()));

    if (hasFocus()) {
        QStyleOptionFocusRect f;
        f.initFrom(this);
        f.rect = rect().adjusted(0, 0, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &f, &p, this);
    }
}

void CursoreTemperatura::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        // Position 0 is at the top, so Up lowers the position number.
        case Qt::Key_Up:
            sposta(posizione_ - 1);
            break;
        case Qt::Key_Down:
            sposta(posizione_ + 1);
            break;
        case Qt::Key_PageUp:
            sposta(posizione_ - kPassoPagina);
            break;
        case Qt::Key_PageDown:
            sposta(posizione_ + kPassoPagina);
            break;
        case Qt::Key_Home:
            sposta(0);
            break;
        case Qt::Key_End:
            sposta(kMassimo);
            break;
        default:
            // Other keys go to QWidget, so keys such as Tab keep working; returning here skips the
            // accept below.
            QWidget::keyPressEvent(e);
            return;
    }
    e->accept();
}

void CursoreTemperatura::mousePressEvent(QMouseEvent* e) {
    // Only the left button moves the handle and takes the focus; other buttons go to the base
    // class.
    if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
    setFocus(Qt::MouseFocusReason);
    sposta(posizioneDa(e->position().y()));
}

void CursoreTemperatura::mouseMoveEvent(QMouseEvent* e) {
    if (e->buttons() & Qt::LeftButton) sposta(posizioneDa(e->position().y()));
}

void CursoreTemperatura::wheelEvent(QWheelEvent* e) {
    // One notch is 120 units: a delta of 240 moves two positions up. Smaller deltas give 0 and are
    // passed on.
    int scatti = e->angleDelta().y() / 120;
    if (scatti == 0) return QWidget::wheelEvent(e);
    sposta(posizione_ - scatti);  // up = warmer
    e->accept();
}

}  // namespace talven::editors

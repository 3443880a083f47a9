/*
 * Shows a frameless, always-on-top splash that paints its own gradient, title and version text. It
 * closes itself on a timer or at the first key or mouse press the application receives. It sees
 * those presses by installing itself as an event filter on the whole application, and removes the
 * filter in its destructor.
 */
#include "app/ui/CSplashWnd.h"

#include <QApplication>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "app/ui/TestiApp.h"

namespace talven {

CSplashWnd::CSplashWnd(int millisecondi)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    // Closing deletes the widget, so the destructor runs and the application-wide filter is
    // removed.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(420, 220);
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    qApp->installEventFilter(this);
    QTimer::singleShot(millisecondi, this, &QWidget::close);
}

CSplashWnd::~CSplashWnd() {
    qApp->removeEventFilter(this);
}

void CSplashWnd::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(20, 60, 120));
    g.setColorAt(1, QColor(5, 20, 50));
    p.fillRect(rect(), g);
    p.setPen(Qt::white);
    QFont f = font();
    f.setPointSize(32);
    f.setBold(true);
    p.setFont(f);
    p.drawText(rect().adjusted(0, 0, 0, -50), Qt::AlignCenter, testi::kTitoloApplicazione);
    f.setPointSize(11);
    f.setBold(false);
    p.setFont(f);
    p.drawText(rect().adjusted(0, 90, 0, 0), Qt::AlignCenter, testi::kAboutVersione);
}

bool CSplashWnd::eventFilter(QObject* oggetto, QEvent* evento) {
    switch (evento->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::NonClientAreaMouseButtonPress:
            // Deferred to the next event-loop pass, so the widget is not closed and deleted while
            // it is still inside its own filter call.
            QTimer::singleShot(0, this, &QWidget::close);
            break;
        default:
            break;
    }
    // The press is not swallowed: it still reaches its target.
    return QWidget::eventFilter(oggetto, evento);
}

}  // namespace talven

#pragma once
// Pictures of windows for review. When TALVEN_SCREENSHOTS names a folder, `schermata` shows the
// window, waits until it is on screen and saves it there as NAME.png: on an X server (Xvfb with
// a window manager, as scripts/screenshots runs it) with its frame and title as the window
// manager draws them, offscreen as the window draws itself.

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace talven::test {

inline QString cartellaSchermate() {
    return QString::fromLocal8Bit(qgetenv("TALVEN_SCREENSHOTS"));
}

// Saves the screen where the window is, as it is now (with a menu or a tooltip open over it), as
// NAME.png; offscreen, the window as it draws itself.
inline bool fotografaSchermo(QWidget* w, const QString& nome) {
    const QString cartella = cartellaSchermate();
    if (cartella.isEmpty()) return false;
    const QRect r = w->frameGeometry();
    const QPixmap p = QGuiApplication::platformName() == "xcb"
                          ? w->screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height())
                          : w->grab();
    return p.save(cartella + "/" + nome + ".png");
}

inline bool schermata(QWidget* w, const QString& nome) {
    const QString cartella = cartellaSchermate();
    if (cartella.isEmpty()) return false;
    w->show();
    w->raise();
    w->activateWindow();
    if (!QTest::qWaitForWindowExposed(w)) return false;
    QTest::qWait(150);  // the window manager's frame and the first paint
    QPixmap p;
    if (QGuiApplication::platformName() == "xcb") {
        QRect r = w->frameGeometry();
        p = w->screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
    } else {
        p = w->grab();
    }
    return p.save(cartella + "/" + nome + ".png");
}

}  // namespace talven::test

#pragma once
// Pictures of windows for review. When TALVEN_SCREENSHOTS names a folder, `schermata` shows the
// window, waits until it is on screen and saves it there as NAME.png: on an X server (Xvfb with
// a window manager, as scripts/screenshots runs it) with its frame and title as the window
// manager draws them, offscreen as the window draws itself. Qt's own texts are Italian, as the
// program loads them. A picture that stays blank or smaller than its window is not saved: the
// call fails, and so does the test that asked for it.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "app/ui/LarghezzaTitoli.h"
#include "app/ui/TraduzioniQt.h"

namespace talven::test {

inline QString cartellaSchermate() {
    return QString::fromLocal8Bit(qgetenv("TALVEN_SCREENSHOTS"));
}

// Pictures show the windows as the program does: Qt's own texts (standard buttons, file and
// print dialogs) from its Italian translations, loaded when the application starts, before any
// window (loaded later, they would put Qt's words over the captions a dialog gave its buttons),
// and every dialog widened to its title.
inline void comeIlProgrammaPerSchermate() {
    if (cartellaSchermate().isEmpty()) return;
    applicaTraduzioniQt();
    installaLarghezzaTitoli();
}
Q_COREAPP_STARTUP_FUNCTION(comeIlProgrammaPerSchermate)

// Whether every pixel of the picture has one colour (or there is no picture at all).
inline bool immagineVuota(const QImage& img) {
    if (img.isNull() || img.width() < 2 || img.height() < 2) return true;
    const QRgb primo = img.pixel(0, 0);
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3)
            if (img.pixel(x, y) != primo) return false;
    return true;
}

// Where the window is on screen with the frame the window manager draws around it. The widget's
// own frame geometry can stay 1x1 for a while after the window manager framed it: the native
// window's geometry and frame margins say it as the server knows it.
inline QRect riquadroConCornice(QWidget* w) {
    QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    if (QWindow* finestra = w->windowHandle()) r = r.marginsAdded(finestra->frameMargins());
    return r;
}

// Saves the screen where the window is, as it is now (with a menu or a tooltip open over it), as
// NAME.png; offscreen, the window as it draws itself.
inline bool fotografaSchermo(QWidget* w, const QString& nome) {
    const QString cartella = cartellaSchermate();
    if (cartella.isEmpty()) return false;
    const QRect r = riquadroConCornice(w);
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
    const bool x11 = QGuiApplication::platformName() == "xcb";
    // The window manager's frame and the first paint; then a picture of the whole window, taken
    // again while it is still blank or smaller than the window (a window manager may map the
    // window before it has placed and painted it).
    QTest::qWait(150);
    QPixmap p;
    QElapsedTimer attesa;
    attesa.start();
    do {
        QCoreApplication::processEvents();
        if (x11) {
            const QRect r = riquadroConCornice(w);
            p = w->screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
        } else {
            p = w->grab();
        }
        if (p.width() >= w->width() && p.height() >= w->height() && !immagineVuota(p.toImage()))
            return p.save(cartella + "/" + nome + ".png");
        QTest::qWait(100);
    } while (attesa.elapsed() < 3000);
    const QRect r = riquadroConCornice(w);
    qWarning("screenshot %s: blank or smaller than its window (%dx%d, window %dx%d at %d,%d)",
             qPrintable(nome), p.width(), p.height(), r.width(), r.height(), r.x(), r.y());
    return false;
}

}  // namespace talven::test

#include "app/ui/LarghezzaTitoli.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QMessageBox>

namespace talven {

int larghezzaPerTitolo(const QWidget* finestra) {
    if (!finestra || finestra->windowTitle().isEmpty()) return 0;
    // The title bar's font, as Qt knows it, and room for the icon and three buttons.
    const QFontMetrics fm(QApplication::font("QMdiSubWindowTitleBar"));
    return fm.horizontalAdvance(finestra->windowTitle()) + 8 * fm.height();
}

namespace {

class AllargaDialoghi : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        // A Show reaches the filter before the dialog places itself over its parent, so the
        // widened dialog is still centred.
        if (evento->type() != QEvent::Show) return false;
        auto* d = qobject_cast<QDialog*>(oggetto);
        if (!d || qobject_cast<QMessageBox*>(d)) return false;
        const int serve = larghezzaPerTitolo(d);
        if (d->width() < serve) {
            d->setMinimumWidth(serve);
            d->resize(serve, d->height());
        }
        return false;
    }
};

}  // namespace

void installaLarghezzaTitoli() {
    static AllargaDialoghi* filtro = nullptr;
    if (filtro) return;
    filtro = new AllargaDialoghi(qApp);
    qApp->installEventFilter(filtro);
}

}  // namespace talven

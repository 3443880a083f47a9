#include "app/ui/LarghezzaTitoli.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QMessageBox>

namespace talven {

int larghezzaPerTitolo(const QWidget* finestra) {
    if (!finestra || finestra->windowTitle().isEmpty()) return 0;
    // Window managers draw titles in bold, beside an icon and three buttons: the title bar's
    // font as Qt knows it, in bold, and room for the rest.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics fm(font);
    return fm.horizontalAdvance(finestra->windowTitle()) + 10 * fm.height();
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

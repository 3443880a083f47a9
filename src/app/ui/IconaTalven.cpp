#include "app/ui/IconaTalven.h"

#include <QPainter>
#include <QPixmap>

namespace talven {

QIcon iconaTalven() {
    QIcon icona;
    for (int lato : {16, 32, 48, 64}) {
        QPixmap p(lato, lato);
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        g.setBrush(QColor(20, 60, 120));
        g.setPen(Qt::NoPen);
        g.drawRoundedRect(QRectF(0, 0, lato, lato), lato / 6.0, lato / 6.0);
        QFont f;
        f.setBold(true);
        f.setPixelSize(lato * 3 / 4);
        g.setFont(f);
        g.setPen(Qt::white);
        g.drawText(QRect(0, 0, lato, lato), Qt::AlignCenter, "T");
        g.end();
        icona.addPixmap(p);
    }
    return icona;
}

}  // namespace talven

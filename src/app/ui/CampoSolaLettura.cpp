/*
 * Read-only line edit whose base colour is set to the window colour in every palette group and set
 * again after style changes. Its setter scrolls the text back to the start.
 */
#include "app/ui/CampoSolaLettura.h"

#include <QEvent>

namespace talven {

CampoSolaLettura::CampoSolaLettura(QWidget* genitore) : QLineEdit(genitore) {
    setReadOnly(true);
    setFocusPolicy(Qt::ClickFocus);
    applicaAspetto();
}

void CampoSolaLettura::mostra(const QString& testo) {
    setText(testo);
    // Without this, the view could stay scrolled to the end of a long text.
    setCursorPosition(0);
}

void CampoSolaLettura::applicaAspetto() {
    QPalette p = palette();
    for (auto gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(gruppo, QPalette::Base, p.color(gruppo, QPalette::Window));
    setPalette(p);
}

void CampoSolaLettura::changeEvent(QEvent* evento) {
    QLineEdit::changeEvent(evento);
    // A new style or palette from the application keeps the read-only look.
    if (evento->type() == QEvent::StyleChange) applicaAspetto();
}

}  // namespace talven

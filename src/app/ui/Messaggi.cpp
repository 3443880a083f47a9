#include "app/ui/Messaggi.h"

#include <QApplication>
#include <QGridLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>

#include "app/ui/LarghezzaTitoli.h"
#include "text/Lingua.h"

namespace talven {

QString testoUi(const char* italiano, int id) {
    return qs(testoLingua(italiano, id));
}

namespace {
QMessageBox::Icon iconaQt(Icona icona) {
    switch (icona) {
        case Icona::Errore:
            return QMessageBox::Critical;
        case Icona::Avviso:
            return QMessageBox::Warning;
        case Icona::Informazione:
            return QMessageBox::Information;
        case Icona::Domanda:
            return QMessageBox::Question;
        case Icona::Nessuna:
            break;
    }
    return QMessageBox::NoIcon;
}

// The window a box belongs over: `genitore` while it is shown, otherwise the modal window or
// the active one, so that a box is never left at the corner of the screen.
QWidget* genitoreVisibile(QWidget* genitore) {
    if (genitore && genitore->window()->isVisible()) return genitore;
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    if (QWidget* w = QApplication::activeWindow()) return w;
    return genitore;
}

int esegui(QMessageBox& box) {
    // A message box sizes itself to its contents when shown: an empty row as wide as the title
    // needs keeps the title whole.
    if (auto* griglia = qobject_cast<QGridLayout*>(box.layout()))
        griglia->addItem(new QSpacerItem(larghezzaPerTitolo(&box), 0), griglia->rowCount(), 0, 1,
                         griglia->columnCount());
    QPointer<QWidget> fuoco = QApplication::focusWidget();
    const int r = box.exec();
    if (fuoco && fuoco->isVisible()) {
        riattivaFinestra(fuoco);
        fuoco->setFocus(Qt::ActiveWindowFocusReason);
    }
    return r;
}

}  // namespace

void riattivaFinestra(QWidget* finestra) {
    if (!finestra || !finestra->window()->isVisible()) return;
    for (QWidget* w = finestra; w; w = w->parentWidget()) {
        if (auto* sotto = qobject_cast<QMdiSubWindow*>(w)) {
            if (QMdiArea* area = sotto->mdiArea(); area && area->activeSubWindow() != sotto)
                area->setActiveSubWindow(sotto);
            break;
        }
    }
    finestra->window()->activateWindow();
}

void mostraMessaggio(QWidget* genitore, const QString& titolo, const QString& testo, Icona icona) {
    QMessageBox box(iconaQt(icona), titolo, testo, QMessageBox::Ok, genitoreVisibile(genitore));
    esegui(box);
}

bool chiediConferma(QWidget* genitore, const QString& titolo, const QString& testo) {
    QMessageBox box(QMessageBox::Question, titolo, testo, QMessageBox::Yes | QMessageBox::No,
                    genitoreVisibile(genitore));
    return esegui(box) == QMessageBox::Yes;
}

void CanaleQt::messaggio(const std::string& titolo, const std::string& testo, Icona icona) {
    mostraMessaggio(genitore_, qs(titolo), qs(testo), icona);
}

bool CanaleQt::domanda(const std::string& titolo, const std::string& testo) {
    return chiediConferma(genitore_, qs(titolo), qs(testo));
}

}  // namespace talven

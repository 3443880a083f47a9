#include "app/ui/Messaggi.h"

#include <QMessageBox>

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
}  // namespace

void mostraMessaggio(QWidget* genitore, const QString& titolo, const QString& testo, Icona icona) {
    QMessageBox box(iconaQt(icona), titolo, testo, QMessageBox::Ok, genitore);
    box.exec();
}

bool chiediConferma(QWidget* genitore, const QString& titolo, const QString& testo) {
    QMessageBox box(QMessageBox::Question, titolo, testo, QMessageBox::Yes | QMessageBox::No,
                    genitore);
    return box.exec() == QMessageBox::Yes;
}

void CanaleQt::messaggio(const std::string& titolo, const std::string& testo, Icona icona) {
    mostraMessaggio(genitore_, qs(titolo), qs(testo), icona);
}

bool CanaleQt::domanda(const std::string& titolo, const std::string& testo) {
    return chiediConferma(genitore_, qs(titolo), qs(testo));
}

}  // namespace talven

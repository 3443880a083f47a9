#pragma once
// What a main programming view remembers between runs: the last code that logged in (it fills the
// next section-choice dialog) and whether a complete read was done, with the code typed for it
// (the system test requires both). Kept on the view itself, so it lives and dies with it.

#include <QString>

class QWidget;

namespace talven {

QString codiceRicordato(const QWidget* vista);
void ricordaCodice(QWidget* vista, const QString& codice);

bool letturaCompleta(const QWidget* vista);
QString codiceLetturaCompleta(const QWidget* vista);
void segnaLetturaCompleta(QWidget* vista, const QString& codice);

}  // namespace talven

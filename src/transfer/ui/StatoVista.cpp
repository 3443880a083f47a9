/*
 * Keeps a view's remembered login code and complete-read state as dynamic Qt properties on the
 * view widget, under prefixed names, so the state needs no separate storage or cleanup.
 */
#include "transfer/ui/StatoVista.h"

#include <QVariant>
#include <QWidget>

namespace talven {

namespace {
constexpr const char* kCodice = "talven_codiceLogin";
constexpr const char* kLettura = "talven_letturaCompleta";
constexpr const char* kCodiceLettura = "talven_codiceLetturaCompleta";
}  // namespace

QString codiceRicordato(const QWidget* vista) {
    // A null view or an unset property gives an empty string; letturaCompleta likewise gives
    // false.
    return vista ? vista->property(kCodice).toString() : QString();
}

void ricordaCodice(QWidget* vista, const QString& codice) {
    if (vista) vista->setProperty(kCodice, codice);
}

bool letturaCompleta(const QWidget* vista) {
    return vista && vista->property(kLettura).toBool();
}

QString codiceLetturaCompleta(const QWidget* vista) {
    return vista ? vista->property(kCodiceLettura).toString() : QString();
}

// Flag and code are set together; nothing here clears them.
void segnaLetturaCompleta(QWidget* vista, const QString& codice) {
    if (!vista) return;
    vista->setProperty(kLettura, true);
    vista->setProperty(kCodiceLettura, codice);
}

}  // namespace talven

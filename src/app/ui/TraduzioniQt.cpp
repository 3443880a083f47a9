/*
 * Installs Qt's Italian qtbase translator when the language setting is Italian, first removing any
 * translator an earlier call installed.
 */
#include "app/ui/TraduzioniQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "app/Impostazioni.h"
#include "text/Lingua.h"

namespace talven {

bool applicaTraduzioniQt() {
    // Static so a later call can remove what an earlier one installed; it lives until program end.
    static std::unique_ptr<QTranslator> traduttore;
    if (traduttore) {
        QCoreApplication::removeTranslator(traduttore.get());
        traduttore.reset();
    }
    // English only removes the previous translator.
    if (impostazioni().lingua != Italiano) return true;
    auto t = std::make_unique<QTranslator>();
    // On failure the old translator is already gone, so Qt's English texts remain.
    if (!t->load(QLocale(QLocale::Italian, QLocale::Italy), "qtbase", "_",
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(t.get());
    traduttore = std::move(t);
    return true;
}

}  // namespace talven

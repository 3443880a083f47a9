#include "workstation/RigaComando.h"

#include <QCommandLineParser>

#include "common/Versione.h"

namespace talven {

namespace {

constexpr const char* kAiuto =
    "Usage: talven [OPTION]... [FILE.kv|FILE.evn]...\n"
    "The installer's workstation for Korval and Vestra alarm control panels:\n"
    "edits configuration documents (.kv) section by section, reads them from a\n"
    "panel and writes them back, sets its clock, runs its tests and reads its\n"
    "event memory (.evn).\n"
    "\n"
    "Each FILE opens in a window of its own; when a workstation with the same\n"
    "settings folder is running already, the files open there instead.\n"
    "\n"
    "  -nosplash      start without the opening picture\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n"
    "\n"
    "Settings are kept in $XDG_CONFIG_HOME/talven (~/.config/talven), the log\n"
    "and the link trace in $XDG_STATE_HOME/talven (~/.local/state/talven).\n"
    "See talven(1).\n";

// Qt's own options, handled by QApplication: those that take a value, then the flags.
constexpr const char* kOpzioniQtConValore[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "title",         "name",   "visual"};
constexpr const char* kOpzioniQt[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// A switch written the old way, "/nosplash": a slash and a word with no further slash.
bool switchConBarra(const QString& a) {
    return a.startsWith('/') && a.size() > 1 && !a.mid(1).contains('/');
}

}  // namespace

RigaComando leggiRigaComando(const QStringList& argomenti) {
    RigaComando r;
    QCommandLineParser parser;
    // "-nosplash" is one word, as Qt's own "-platform" is.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption aiuto({"h", "help"}, "");
    const QCommandLineOption versione({"V", "version"}, "");
    parser.addOption(aiuto);
    parser.addOption(versione);
    for (const char* o : kOpzioniQtConValore) parser.addOption({o, "", "value"});
    for (const char* o : kOpzioniQt) parser.addOption({o, ""});

    // The switch as the program always took it, in any case and after a slash too.
    QStringList daLeggere;
    bool fineOpzioni = false;
    for (const QString& a : argomenti) {
        const bool primo = daLeggere.isEmpty();
        fineOpzioni = fineOpzioni || a == "--";
        if (!primo && !fineOpzioni && (switchConBarra(a) || a.startsWith('-')) &&
            a.mid(1).compare("nosplash", Qt::CaseInsensitive) == 0) {
            r.splash = false;
            continue;
        }
        // Other switches after a slash are the framework's, which this program has none of.
        if (!primo && !fineOpzioni && switchConBarra(a)) continue;
        daLeggere << a;
    }
    if (daLeggere.isEmpty()) daLeggere << "talven";
    if (!parser.parse(daLeggere)) {
        r.avvia = false;
        r.stato = 2;
        r.errori =
            "talven: " + parser.errorText() + "\nTry 'talven --help' for more information.\n";
        return r;
    }
    if (parser.isSet(aiuto)) {
        r.avvia = false;
        r.uscita = kAiuto;
        return r;
    }
    if (parser.isSet(versione)) {
        r.avvia = false;
        r.uscita = QString("talven %1\n").arg(kVersioneTalven);
        return r;
    }
    r.file = parser.positionalArguments();
    return r;
}

}  // namespace talven

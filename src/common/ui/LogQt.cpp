/*
 * Connects the core log and Qt's messages in either direction: DestinazioneCategorieQt sends core
 * messages into Qt categories, and one of two Qt message handlers sends Qt's messages either to a
 * rotating file or back into the core log. The file is a static RotatingFile opened by
 * messaggiQtNelFile.
 */
#include "common/ui/LogQt.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <map>
#include <memory>
#include <mutex>

#include "common/CartelleXdg.h"
#include "common/RotatingFile.h"

Q_LOGGING_CATEGORY(lcApp, "talven.app")
Q_LOGGING_CATEGORY(lcDocumenti, "talven.documents")

namespace talven {

namespace {

// A Qt logging category per core category name, made on first use and kept for the program's
// life (Qt keeps a pointer to each).
const QLoggingCategory& categoriaQt(std::string_view nome) {
    static std::mutex mutex;
    // std::less<> lets find take the string_view without building a string.
    static std::map<std::string, std::unique_ptr<QLoggingCategory>, std::less<>> categorie;
    std::lock_guard<std::mutex> blocco(mutex);
    auto it = categorie.find(nome);
    if (it == categorie.end()) {
        // QLoggingCategory keeps the name's pointer: the map's key lives as long as it does.
        it = categorie.emplace(std::string(nome), nullptr).first;
        it->second = std::make_unique<QLoggingCategory>(it->first.c_str());
    }
    return *it->second;
}

const char* nomeLivello(QtMsgType tipo) {
    switch (tipo) {
        case QtDebugMsg:
            return "debug";
        case QtInfoMsg:
            return "info";
        case QtWarningMsg:
            return "warning";
        case QtCriticalMsg:
            return "critical";
        case QtFatalMsg:
            return "fatal";
    }
    // Reached only for a type outside the listed ones.
    return "";
}

RotatingFile& fileLog() {
    static RotatingFile file;
    return file;
}

void versoIlFile(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
    // Each line reads "time level category: text", newlines in the text turned into spaces so one
    // message stays one line.
    QByteArray riga =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toUtf8();
    riga += ' ';
    riga += nomeLivello(tipo);
    riga += ' ';
    riga += contesto.category ? contesto.category : "default";
    riga += ": ";
    riga += testo.toUtf8().replace('\n', ' ');
    riga += '\n';
    fileLog().scrivi(std::string_view(riga.constData(), size_t(riga.size())));
}

void versoIlLog(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
    // Critical and fatal Qt messages both become Errore.
    const log::Livello livello = tipo == QtDebugMsg     ? log::Livello::Debug
                                 : tipo == QtInfoMsg    ? log::Livello::Info
                                 : tipo == QtWarningMsg ? log::Livello::Avviso
                                                        : log::Livello::Errore;
    const QByteArray t = testo.toUtf8();
    // A message without a category goes under "qt".
    log::scrivi(livello, contesto.category ? contesto.category : "qt",
                std::string_view(t.constData(), size_t(t.size())));
}

}  // namespace

void DestinazioneCategorieQt::scrivi(log::Livello livello, std::string_view categoria,
                                     std::string_view testo) {
    const QLoggingCategory& c = categoriaQt(categoria);
    const QString t = QString::fromUtf8(testo.data(), qsizetype(testo.size()));
    switch (livello) {
        case log::Livello::Debug:
            // noquote keeps Qt from wrapping the text in quotes.
            qCDebug(c).noquote() << t;
            break;
        case log::Livello::Info:
            qCInfo(c).noquote() << t;
            break;
        case log::Livello::Avviso:
            qCWarning(c).noquote() << t;
            break;
        case log::Livello::Errore:
            qCCritical(c).noquote() << t;
            break;
    }
}

std::string percorsoLogWorkstation() {
    return cartellaStato() + "/talven.log";
}

bool messaggiQtNelFile(const std::string& percorso) {
    // The handler is installed even when the file could not be opened; RotatingFile::scrivi then
    // returns false and the lines are not written.
    const bool aperto = fileLog().apri(percorso);
    qInstallMessageHandler(versoIlFile);
    return aperto;
}

void messaggiQtNelLog() {
    qInstallMessageHandler(versoIlLog);
}

}  // namespace talven

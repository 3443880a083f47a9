#include "workstation/IstanzaUnica.h"

#include <unistd.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include "app/FileImpostazioni.h"

namespace talven {

namespace {

constexpr char kRicevuto = 'K';
// A start hands over a few paths; anything larger is not one of ours.
constexpr qint64 kMassimoByte = 1 << 20;
constexpr int kAttesaMs = 5000;

}  // namespace

QString nomeIstanza() {
    const QByteArray chiave =
        QCryptographicHash::hash(QFile::encodeName(QString::fromStdString(cartellaImpostazioni())),
                                 QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && runtime.startsWith('/') && QFileInfo(runtime).isDir())
        return QFile::decodeName(runtime) + "/talven-" + chiave + ".sock";
    return QDir::tempPath() + QStringLiteral("/talven-%1-").arg(::getuid()) + chiave + ".sock";
}

bool inoltraAIstanza(const QString& nome, const QStringList& file, int attesaMs) {
    QStringList assoluti;
    for (const QString& f : file) assoluti << QFileInfo(f).absoluteFilePath();
    QLocalSocket s;
    s.connectToServer(nome);
    if (!s.waitForConnected(attesaMs)) return false;
    QByteArray dati;
    QDataStream out(&dati, QIODevice::WriteOnly);
    out << assoluti;
    s.write(dati);
    if (!s.waitForBytesWritten(attesaMs)) return false;
    char risposta = 0;
    return s.waitForReadyRead(attesaMs) && s.getChar(&risposta) && risposta == kRicevuto;
}

IstanzaUnica::IstanzaUnica(const QString& nome, std::function<void(const QStringList&)> apri,
                           QObject* genitore)
    : QObject(genitore), apri_(std::move(apri)), server_(new QLocalServer(this)) {
    // Listening with access options puts a new socket over any file of that name, a live
    // workstation's included: ask first whether one answers there.
    QLocalSocket prova;
    prova.connectToServer(nome);
    if (prova.waitForConnected(1000)) return;
    QLocalServer::removeServer(nome);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    server_->listen(nome);
    connect(server_, &QLocalServer::newConnection, this, &IstanzaUnica::nuovaConnessione);
}

IstanzaUnica::~IstanzaUnica() = default;

bool IstanzaUnica::inAscolto() const {
    return server_->isListening();
}

void IstanzaUnica::nuovaConnessione() {
    while (QLocalSocket* s = server_->nextPendingConnection()) {
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        // A peer that never sends a whole list is dropped.
        QTimer::singleShot(kAttesaMs, s, [s] { s->abort(); });
        connect(s, &QLocalSocket::readyRead, this, [this, s] {
            if (s->bytesAvailable() > kMassimoByte) {
                s->abort();
                return;
            }
            QDataStream in(s);
            in.startTransaction();
            QStringList file;
            in >> file;
            if (!in.commitTransaction()) return;
            s->putChar(kRicevuto);
            s->flush();
            s->disconnectFromServer();
            consegna(file);
        });
    }
}

void IstanzaUnica::consegna(const QStringList& file) {
    // A dialog or a conversation with the panel is in progress: the documents wait for it.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(200, this, [this, file] { consegna(file); });
        return;
    }
    apri_(file);
}

}  // namespace talven

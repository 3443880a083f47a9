#pragma once
// One workstation per settings folder. A start that names documents (as a file manager does)
// first offers them to the workstation already running with the same settings: that one opens
// them and the new start ends. Otherwise the new start becomes that workstation and listens for
// later ones on a local socket in the user's runtime folder.

#include <QObject>
#include <QStringList>
#include <functional>

class QLocalServer;

namespace talven {

// The socket of the workstation of this settings folder: $XDG_RUNTIME_DIR/talven-<key>.sock, or
// the temporary folder with the user's id in the name when there is no runtime folder.
QString nomeIstanza();

// Hands `file` (made absolute) to the workstation listening at `nome`; true once it has taken
// them, false when none answers within `attesaMs`.
bool inoltraAIstanza(const QString& nome, const QStringList& file, int attesaMs = 5000);

class IstanzaUnica : public QObject {
    Q_OBJECT
  public:
    // Listens at `nome` unless a live workstation already does; a socket left by one that ended
    // without closing it is replaced. `apri` gets the documents of each later start, once no
    // modal window is open.
    IstanzaUnica(const QString& nome, std::function<void(const QStringList&)> apri,
                 QObject* genitore = nullptr);
    ~IstanzaUnica() override;
    bool inAscolto() const;

  private:
    void nuovaConnessione();
    void consegna(const QStringList& file);
    std::function<void(const QStringList&)> apri_;
    QLocalServer* server_;
};

}  // namespace talven

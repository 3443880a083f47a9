#include "app/ui/IconaTalven.h"

#include <QDir>

namespace talven {

QIcon iconaTalven() {
    // One folder per size, as in the desktop's icon theme: ":/icone/48x48/apps/talven.png".
    QIcon icona;
    const QDir cartella(":/icone");
    for (const QString& lato : cartella.entryList(QDir::Dirs))
        icona.addFile(cartella.filePath(lato + "/apps/talven.png"));
    return icona;
}

}  // namespace talven

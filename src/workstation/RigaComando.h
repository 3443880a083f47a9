#pragma once
// The workstation's command line: the documents to open, -nosplash (also written /nosplash, as
// the program has always taken its switches), and --help and --version, which print and end the
// program before any window opens. The X11 and platform options Qt itself takes (-platform,
// -style, -display, ...) are accepted and left to Qt.

#include <QString>
#include <QStringList>

namespace talven {

struct RigaComando {
    bool avvia = true;  // false: print `uscita` or `errori` and end with `stato`
    int stato = 0;      // 0 after --help or --version, 2 after a usage error
    QString uscita;     // for standard output
    QString errori;     // for standard error
    bool splash = true;
    QStringList file;  // documents to open, in order
};

// `argomenti` as the program got them, the program's name first.
RigaComando leggiRigaComando(const QStringList& argomenti);

}  // namespace talven

#pragma once
// "Informazioni Talven": version, the package's version of this build, total physical memory and the free space of the file system
// that holds the current folder.

#include <QDialog>
#include <QString>

namespace talven {

// "%1 KB" of the total physical memory, or "Non disponibile".
QString testoMemoria();
// "%1 KB liberi su %2" for the file system of `cartella`, or "Non disponibile".
QString testoDisco(const QString& cartella);

class CAboutDlg : public QDialog {
    Q_OBJECT
  public:
    explicit CAboutDlg(QWidget* genitore = nullptr);
};

}  // namespace talven

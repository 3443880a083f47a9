/*
 * Builds the about dialog: the program icon beside the version and package texts, then a group
 * with the machine's total physical memory and the free space of the file system that holds the
 * current folder. The two free functions compute those figures once, when the dialog is built, and
 * each falls back to the "not available" text when its system call fails.
 */
#include "app/ui/CAboutDlg.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStorageInfo>
#include <QStyle>
#include <QVBoxLayout>

#include "app/ui/IconaTalven.h"
#include "app/ui/TestiApp.h"
#include "common/Versione.h"

namespace talven {

QString testoMemoria() {
    // Total memory is pages times page size; sysconf returns -1 when it cannot tell, so any
    // non-positive value gives the fallback text rather than a negative size.
    const long pagine = sysconf(_SC_PHYS_PAGES);
    const long dimensione = sysconf(_SC_PAGE_SIZE);
    if (pagine <= 0 || dimensione <= 0) return testi::kNonDisponibile;
    // Multiplied in unsigned 64 bits before dividing: 4,194,304 pages of 4096 bytes give
    // 16,777,216 KB without overflowing a 32-bit long.
    const unsigned long long kb =
        (unsigned long long)pagine * (unsigned long long)dimensione / 1024;
    return QString(testi::kFormatoMemoria).arg(kb);
}

QString testoDisco(const QString& cartella) {
    struct statvfs sv;
    if (statvfs(QFile::encodeName(cartella).constData(), &sv) != 0) return testi::kNonDisponibile;
    // f_bavail counts blocks free to an unprivileged user, in units of f_frsize: 1,000,000 blocks
    // of 4096 bytes give 4,000,000 KB.
    const unsigned long long kb =
        (unsigned long long)sv.f_bavail * (unsigned long long)sv.f_frsize / 1024;
    QString radice = QStorageInfo(cartella).rootPath();
    // When Qt cannot tell the mount root, the folder itself names the file system.
    if (radice.isEmpty()) radice = cartella;
    return QString(testi::kFormatoDisco).arg(kb).arg(radice);
}

CAboutDlg::CAboutDlg(QWidget* genitore) : QDialog(genitore) {
    setWindowTitle(testi::kAboutTitolo);
    auto* icona = new QLabel(this);
    icona->setPixmap(iconaTalven().pixmap(48, 48));
    auto* versione = new QLabel(testi::kAboutVersione, this);
    auto* pacchetto = new QLabel(QString(testi::kAboutPacchetto).arg(kVersioneTalven), this);
    pacchetto->setObjectName("pacchetto");
    auto* versioni = new QVBoxLayout;
    versioni->addWidget(versione);
    versioni->addWidget(pacchetto);
    auto* alto = new QHBoxLayout;
    alto->addWidget(icona);
    alto->addLayout(versioni, 1);

    auto* box = new QGroupBox(testi::kAboutSistema, this);
    auto* form = new QFormLayout(box);
    auto* memoria = new QLabel(testoMemoria(), box);
    // Measured once, at construction; the figures do not change while the dialog is open.
    auto* disco = new QLabel(testoDisco(QDir::currentPath()), box);
    memoria->setObjectName("memoria");
    disco->setObjectName("disco");
    form->addRow(testi::kAboutMemoria, memoria);
    form->addRow(testi::kAboutDisco, disco);

    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(b, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* l = new QVBoxLayout(this);
    l->addLayout(alto);
    l->addWidget(box);
    l->addWidget(b);
}

}  // namespace talven

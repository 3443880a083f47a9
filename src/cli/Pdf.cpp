#include "cli/Pdf.h"

#ifdef TALVEN_CLI_PDF
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QString>
#include <cstdlib>
#include <memory>
#endif

namespace talven::cli {

#ifdef TALVEN_CLI_PDF

bool pdfDisponibile() {
    return true;
}

bool scriviPdf(const std::string& percorso, const std::string& titolo, const Impagina& impagina,
               int righePerPagina, std::string& errore) {
    // Fonts need a GUI application; without a display it runs offscreen.
    std::unique_ptr<QGuiApplication> app;
    if (!QGuiApplication::instance()) {
        if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char nome[] = "talven-cli";
        static char* argv[] = {nome, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    QPdfWriter pdf(QString::fromStdString(percorso));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setTitle(QString::fromUtf8(titolo.c_str()));
    pdf.setCreator(QStringLiteral("Talven"));
    // Lines as on a printer, wrapped at the right edge of the page.
    if (!disegnaPagine(pdf, impagina, righePerPagina)) {
        errore = "cannot write " + percorso;
        return false;
    }
    return true;
}

#else

bool pdfDisponibile() {
    return false;
}

bool scriviPdf(const std::string&, const std::string&, const Impagina&, int, std::string& errore) {
    errore = "PDF output needs a build with the workstation (Qt); use --text";
    return false;
}

#endif

}  // namespace talven::cli

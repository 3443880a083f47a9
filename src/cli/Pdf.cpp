/*
 * Chooses at build time between two versions of the same pair of functions. With TALVEN_CLI_PDF,
 * scriviPdf makes sure a Qt GUI application exists, then hands the layout to salvaPdf and turns
 * its reason into a message naming the file. Without it, pdfDisponibile is false and scriviPdf
 * only fills the error text.
 */
#include "cli/Pdf.h"

#ifdef TALVEN_CLI_PDF
#include <QGuiApplication>
#include <cstdlib>
#include <memory>
#endif

#include "common/AtomicFile.h"

namespace talven::cli {

#ifdef TALVEN_CLI_PDF

bool pdfDisponibile() {
    return true;
}

bool scriviPdf(const std::string& percorso, const std::string& titolo, const Impagina& impagina,
               int righePerPagina, std::string& errore) {
    // Fonts need a GUI application; without a display it runs offscreen.
    std::unique_ptr<QGuiApplication> app;
    // An application is created only when none exists yet; the unique_ptr destroys it on return,
    // leaving a caller's own application untouched.
    if (!QGuiApplication::instance()) {
        if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        // Static, because QGuiApplication keeps references to argc and argv while it lives.
        static int argc = 1;
        static char nome[] = "talven-cli";
        static char* argv[] = {nome, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    std::string motivo;
    if (!salvaPdf(percorso, titolo, impagina, righePerPagina, motivo)) {
        errore = conMotivo(std::string(kMsgPdfNonScrivibile) + " " + percorso + ".", motivo);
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

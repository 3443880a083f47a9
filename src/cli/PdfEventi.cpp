#include "cli/PdfEventi.h"

#ifdef TALVEN_CLI_PDF
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QString>
#include <cstdlib>
#include <memory>

#include "events/StampaEventi.h"
#include "text/ui/DisegnoPagine.h"
#endif

namespace talven::cli {

#ifdef TALVEN_CLI_PDF

bool pdfDisponibile() {
    return true;
}

bool scriviPdfEventi(const DocumentoEventi& doc, const ListaEventi& lista, int righePerPagina,
                     const DataOra& quando, const std::string& percorso, std::string& errore) {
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
    pdf.setTitle(QString::fromUtf8(kNomeLavoroStampaEventi));
    pdf.setCreator(QStringLiteral("Talven"));
    // Lines as on a printer, wrapped at the right edge of the page.
    const bool scritto = disegnaPagine(
        pdf, [&](const FormatoPagina& f) { return impaginaEventi(doc, lista, f, quando); },
        righePerPagina);
    if (!scritto) {
        errore = "cannot write " + percorso;
        return false;
    }
    return true;
}

#else

bool pdfDisponibile() {
    return false;
}

bool scriviPdfEventi(const DocumentoEventi&, const ListaEventi&, int, const DataOra&,
                     const std::string&, std::string& errore) {
    errore = "PDF output needs a build with the workstation (Qt); use --text";
    return false;
}

#endif

}  // namespace talven::cli

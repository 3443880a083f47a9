#include "cli/PdfEventi.h"

#ifdef TALVEN_CLI_PDF
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "events/StampaEventi.h"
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
    QPainter p;
    if (!p.begin(&pdf)) {
        errore = "cannot write " + percorso;
        return false;
    }
    // One line is the font's height plus its external leading; the page holds the lines that
    // fit, less one, as on a printer.
    const QFontMetrics fm(p.font(), &pdf);
    const int h = std::max(1, fm.lineSpacing());
    const int righe = righePerPagina > 0 ? righePerPagina : pdf.height() / h - 1;
    const auto pagine = impaginaEventi(doc, lista, righe, quando);
    for (size_t i = 0; i < pagine.size(); ++i) {
        if (i > 0) pdf.newPage();
        for (const RigaStampata& r : pagine[i].righe)
            p.drawText(0, r.riga * h + fm.ascent(), QString::fromStdString(r.testo));
    }
    p.end();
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

/*
 * Draws laid-out pages on a paged Qt device and saves them as a PDF. disegnaPagine measures the
 * painter's font on the device and builds a FormatoPagina from a line count and a width test. It
 * passes that to the layout callback, then draws each page's lines and figures. salvaPdf renders
 * into an in-memory buffer through QPdfWriter and only then writes the bytes to the path with
 * scriviFileAtomico.
 */
#include "text/ui/DisegnoPagine.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRect>
#include <QString>
#include <algorithm>

#include "common/AtomicFile.h"

namespace talven {

bool disegnaPagine(QPagedPaintDevice& foglio, const Impagina& impagina, int righePerPagina,
                   const DisegnaRiquadro& riquadro) {
    QPainter p;
    if (!p.begin(&foglio)) return false;
    const QFontMetrics fm(p.font(), &foglio);
    // At least 1, so the division of the page height below never divides by zero.
    const int h = std::max(1, fm.lineSpacing());
    const int larghezza = foglio.width();
    // With no count given, a page holds height / h lines less one: a 1000-pixel page with 20-pixel
    // lines holds 49.
    FormatoPagina formato(righePerPagina > 0 ? righePerPagina : foglio.height() / h - 1,
                          [&fm, larghezza](std::string_view t) {
                              return fm.horizontalAdvance(QString::fromUtf8(
                                         t.data(), qsizetype(t.size()))) <= larghezza;
                          });
    const std::vector<Pagina> pagine = impagina(formato);
    for (size_t i = 0; i < pagine.size(); ++i) {
        if (i > 0) foglio.newPage();
        for (const RigaStampata& r : pagine[i].righe)
            p.drawText(0, r.riga * h + fm.ascent(), QString::fromStdString(r.testo));
        if (riquadro)
            for (const Riquadro& f : pagine[i].riquadri) {
                // save and restore keep any pen, brush or font change made by the callback from
                // reaching the text and figures drawn after it.
                p.save();
                riquadro(p, QRect(0, f.riga * h, larghezza, f.righe * h), h, f.figura);
                p.restore();
            }
    }
    p.end();
    return true;
}

bool salvaPdf(const std::string& percorso, const std::string& titolo, const Impagina& impagina,
              int righePerPagina, std::string& motivo) {
    // A target that cannot take the file is refused before the pages are drawn.
    if (!destinazioneScrivibile(percorso, &motivo)) return false;
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter scrittore(&buffer);
        scrittore.setPageSize(QPageSize(QPageSize::A4));
        scrittore.setTitle(QString::fromUtf8(titolo.c_str()));
        scrittore.setCreator(QStringLiteral("Talven"));
        // Lines as on a printer, wrapped at the right edge of the page.
        if (!disegnaPagine(scrittore, impagina, righePerPagina)) {
            motivo = "impossibile disegnare le pagine";
            return false;
        }
    }
    // Only the finished bytes reach the path, so a refused or failed drawing leaves the target
    // untouched.
    return scriviFileAtomico(percorso, std::vector<uint8_t>(pdf.begin(), pdf.end()),
                             Accesso::ComeEra, &motivo);
}

}  // namespace talven

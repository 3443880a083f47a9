#pragma once
// Draws pages of lines (text/Impaginazione.h) on a printer or a PDF writer in the device's own
// font: one line is the font's height plus its external leading, a page holds the lines that fit
// less one, and a line is wrapped where it would pass the right edge of the printable area. The
// event printout, the programming listings and talven-cli's PDF share it.

#include <functional>
#include <string>
#include <vector>

#include "text/Impaginazione.h"

class QPagedPaintDevice;
class QPainter;
class QRect;

namespace talven {

using Impagina = std::function<std::vector<Pagina>(const FormatoPagina&)>;
// Draws figure `figura` of a page in `area` (the page's width, the lines kept for it), in the
// painter's font; `altezzaRiga` is one line.
using DisegnaRiquadro =
    std::function<void(QPainter& p, const QRect& area, int altezzaRiga, int figura)>;

// Lays out with `impagina` for the device's page (`righePerPagina` lines when above 0) and draws
// every page, its figures through `riquadro`. False when the device cannot be drawn on.
bool disegnaPagine(QPagedPaintDevice& foglio, const Impagina& impagina, int righePerPagina = 0,
                   const DisegnaRiquadro& riquadro = {});

// Draws the pages on A4 with Qt's PDF writer in memory, with `titolo` as the document's title,
// and saves the PDF to `percorso` through the safe save (common/AtomicFile.h): a file that could
// not be written whole is never left under that name. False with the reason in `motivo`.
bool salvaPdf(const std::string& percorso, const std::string& titolo, const Impagina& impagina,
              int righePerPagina, std::string& motivo);

}  // namespace talven

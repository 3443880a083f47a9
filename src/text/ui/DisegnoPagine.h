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

namespace talven {

using Impagina = std::function<std::vector<Pagina>(const FormatoPagina&)>;

// Lays out with `impagina` for the device's page (`righePerPagina` lines when above 0) and draws
// every page. False when the device cannot be drawn on.
bool disegnaPagine(QPagedPaintDevice& foglio, const Impagina& impagina, int righePerPagina = 0);

// Draws the pages on A4 with Qt's PDF writer in memory, with `titolo` as the document's title,
// and saves the PDF to `percorso` through the safe save (common/AtomicFile.h): a file that could
// not be written whole is never left under that name. False with the reason in `motivo`.
bool salvaPdf(const std::string& percorso, const std::string& titolo, const Impagina& impagina,
              int righePerPagina, std::string& motivo);

}  // namespace talven

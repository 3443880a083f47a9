#pragma once
// Writes printed pages to a PDF file: the same pages as the printer, drawn by Qt's PDF writer on
// A4 in its default font. Built only with the workstation (Qt); otherwise pdfDisponibile() is
// false and nothing is written.

#include <string>

#include "text/ui/DisegnoPagine.h"

namespace talven::cli {

bool pdfDisponibile();

// The start of the message when the PDF cannot be written; the file's name and the reason follow.
inline constexpr const char* kMsgPdfNonScrivibile = "Impossibile scrivere il file";

// Lays the pages out with `impagina` (lines per page from the page height, as the printer does,
// unless `righePerPagina` is above 0) and writes `percorso` with `titolo` as the document's
// title, through the safe save: a file that cannot be written whole is never left under that
// name. False with the message in `errore` when the file cannot be written.
bool scriviPdf(const std::string& percorso, const std::string& titolo, const Impagina& impagina,
               int righePerPagina, std::string& errore);

}  // namespace talven::cli

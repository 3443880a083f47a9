#pragma once
// Writes the event print to a PDF file: the same pages as the printer, drawn by Qt's PDF writer.
// Built only with the workstation (Qt); otherwise pdfDisponibile() is false.

#include <string>

#include "common/Clock.h"
#include "events/DocumentoEventi.h"
#include "events/SelezioneEventi.h"

namespace talven::cli {

bool pdfDisponibile();

// Lays the listed events on A4 pages in the writer's default font (lines per page from the page
// height, as the printer does, unless `righePerPagina` is above 0) and writes `percorso`.
bool scriviPdfEventi(const DocumentoEventi& doc, const ListaEventi& lista, int righePerPagina,
                     const DataOra& quando, const std::string& percorso, std::string& errore);

}  // namespace talven::cli

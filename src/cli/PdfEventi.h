#pragma once
// Writes the event print to a PDF file (cli/Pdf.h).

#include <string>

#include "common/Clock.h"
#include "events/DocumentoEventi.h"
#include "events/SelezioneEventi.h"

namespace talven::cli {

// Lays the listed events on A4 pages in the writer's default font (lines per page from the page
// height, as the printer does, unless `righePerPagina` is above 0) and writes `percorso`; every
// page's footer names `nomeDocumento`.
bool scriviPdfEventi(const DocumentoEventi& doc, const ListaEventi& lista, int righePerPagina,
                     const DataOra& quando, const std::string& nomeDocumento,
                     const std::string& percorso, std::string& errore);

}  // namespace talven::cli

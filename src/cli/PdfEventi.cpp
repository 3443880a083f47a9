/*
 * Adapts the event print to the generic PDF writer: scriviPdf gets a lambda that lays out the
 * events for whatever page format it chooses, titled with the event print's job name.
 */
#include "cli/PdfEventi.h"

#include "cli/Pdf.h"
#include "events/StampaEventi.h"

namespace talven::cli {

bool scriviPdfEventi(const DocumentoEventi& doc, const ListaEventi& lista, int righePerPagina,
                     const DataOra& quando, const std::string& nomeDocumento,
                     const std::string& percorso, std::string& errore) {
    return scriviPdf(
        percorso, kNomeLavoroStampaEventi,
        [&](const FormatoPagina& f) {
            return impaginaEventi(doc, lista, f, quando, nomeDocumento);
        },
        righePerPagina, errore);
}

}  // namespace talven::cli

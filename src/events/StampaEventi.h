#pragma once
// The printed layout of the listed events: a header line with the current date and time, then
// the compact description of every listed record, laid out on pages of L lines
// (text/Impaginazione.h).

#include <string>
#include <vector>

#include "common/Clock.h"
#include "events/DocumentoEventi.h"
#include "events/SelezioneEventi.h"
#include "text/Impaginazione.h"

namespace talven {

inline constexpr const char* kTitoloStampaEventi = "STAMPA EVENTI KORVAL / VESTRA ";
inline constexpr const char* kNomeLavoroStampaEventi = "TALVEN - Stampa eventi";

// The header line of a printout (shared with the programming listings): the title, then the
// time, the date and the weekday of `quando`.
std::string intestazioneStampa(const std::string& titolo, const DataOra& quando);

// The pages of the events listed by `lista`, for pages of `formato` (a line wider than the page
// goes on over the next lines). There is always a first page with the header line; the last line
// of every page names the document (`nomeDocumento`, its file's name; the printout's title when
// empty) with "Pagina n di m".
std::vector<Pagina> impaginaEventi(const DocumentoEventi& doc, const ListaEventi& lista,
                                   const FormatoPagina& formato, const DataOra& quando,
                                   const std::string& nomeDocumento);

}  // namespace talven

#pragma once
// The printed layout of the listed events: a header line with the current date and time, then
// the compact description of every listed record, laid out on pages of L lines. A printer or a
// text writer renders the pages; this code only places the lines.

#include <string>
#include <vector>

#include "common/Clock.h"
#include "events/DocumentoEventi.h"
#include "events/SelezioneEventi.h"

namespace talven {

inline constexpr const char* kTitoloStampaEventi = "STAMPA EVENTI KORVAL / VESTRA ";
inline constexpr const char* kNomeLavoroStampaEventi = "TALVEN - Stampa eventi";

// The header line of a printout (shared with the programming listings): the title, then the
// time, the date and the weekday of `quando`.
std::string intestazioneStampa(const std::string& titolo, const DataOra& quando);

struct RigaStampata {
    int riga;  // line number on the page; line k is drawn at y = k * line height
    std::string testo;
};

struct Pagina {
    std::vector<RigaStampata> righe;
};

// The smallest page that holds the header and the first event line.
inline constexpr int kMinimoRighePagina = 3;

// The pages of the events listed by `lista`, for pages of `righePerPagina` lines (raised to
// kMinimoRighePagina when smaller). There is always a first page with the header line.
std::vector<Pagina> impaginaEventi(const DocumentoEventi& doc, const ListaEventi& lista,
                                   int righePerPagina, const DataOra& quando);

// The pages as text: every line from line 0 to the last one drawn, blank where nothing is drawn,
// and a form feed between pages.
std::string testoPagine(const std::vector<Pagina>& pagine);

}  // namespace talven

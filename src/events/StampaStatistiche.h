#pragma once
// The printed statistics pages of an event memory: "=> " and the system name at line 1 and the
// header line with the date at line 3, as the listings have them; what the statistics cover and
// the totals; then the events of each kind, the chart of the events per period with its table,
// the chart and table of the hours, the weekdays, the chart of the ten inputs with most alarms
// and the table of every input, the chart of the ten users with most operations (and the false
// codes) and the table of every user, and the input expansions. Charts and tables are figures
// (text/Impaginazione.h Riquadro) that the printer draws; a table longer than the room left on a
// page goes on over the next pages with its headings again.

#include <string>
#include <vector>

#include "common/Clock.h"
#include "events/TabelleStatistiche.h"
#include "text/Impaginazione.h"

namespace talven {

// The charts of the statistics, in the view and on paper.
enum class GraficoStatistiche : uint8_t { Periodi, Ore, Ingressi, Utenti };

struct FiguraStatistiche {
    bool grafico = false;  // a chart, or rows of a table
    GraficoStatistiche quale = GraficoStatistiche::Periodi;
    int tabella = 0;    // index in PagineStatistiche::tabelle
    int da = 0, a = 0;  // the table's rows [da, a), under its headings
};

struct PagineStatistiche {
    std::vector<Pagina> pagine;
    std::vector<FiguraStatistiche> figure;  // Riquadro::figura is an index here
    std::vector<TabellaStatistiche> tabelle;
};

// `nomeSistema` names the installation (the event file's name); `tuttoIlDocumento` says whether
// the statistics cover every event in memory or the listed ones.
PagineStatistiche impaginaStatistiche(const StatisticheEventi& s, const std::string& nomeSistema,
                                      bool tuttoIlDocumento, const FormatoPagina& formato,
                                      const DataOra& quando, unsigned lingua);

}  // namespace talven

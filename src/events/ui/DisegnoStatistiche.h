#pragma once
// Draws the printed statistics pages (events/StampaStatistiche.h) on a printer or a PDF writer:
// the lines through the page drawer of the listings, the charts as the statistics view draws
// them, the tables in columns.

#include <string>

#include "common/Clock.h"
#include "events/StatisticheEventi.h"

class QPagedPaintDevice;

namespace talven {

bool disegnaStatistiche(QPagedPaintDevice& foglio, const StatisticheEventi& s, bool vestra,
                        const std::string& nomeSistema, bool tuttoIlDocumento,
                        const DataOra& quando);

}  // namespace talven

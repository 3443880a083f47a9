#pragma once
// The four charts of the event statistics, built the same way for the statistics view and for
// the printed pages: the events per period as bars stacked by kind, the 24 hours with the alarms
// apart, the ten inputs with most alarms, the ten users with most operations and the false codes.
// Each chart says what a click on each of its bars means (Scelta), so the view narrows the list
// to the very events the bar counts.

#include <QString>
#include <optional>
#include <vector>

#include "events/SelezioneEventi.h"
#include "events/StampaStatistiche.h"
#include "events/StatisticheEventi.h"
#include "events/TestiStatistiche.h"

class QAbstractBarSeries;
class QBarSet;
class QChart;

namespace talven {

// A text of the statistics in the interface's language.
QString qsStatistiche(const TestoDoppio& testo);

// What a bar stands for: the days of a period, and the restriction it adds (fields left at their
// open value add nothing).
struct Scelta {
    std::optional<BarraPeriodo> periodo;
    Restrizione restrizione;
};

struct Grafico {
    QChart* chart = nullptr;  // owned by whoever shows or renders it
    struct Serie {
        QAbstractBarSeries* serie = nullptr;
        std::vector<std::vector<Scelta>> scelte;  // [set][bar]
    };
    std::vector<Serie> serie;

    // What bar `indice` of `insieme` in `serie` stands for.
    std::optional<Scelta> scelta(const QAbstractBarSeries* serie, const QBarSet* insieme,
                                 int indice) const;
};

// The chart of `quale`, for a document of the Vestra model or not.
Grafico creaGrafico(GraficoStatistiche quale, const StatisticheEventi& s, bool vestra);

// What an input or a user is called on a chart and in the selection dialog: "Linea 5 - Garage",
// "Ibo 2/3" (Ibra on a Vestra) without a name; "12 - Rossi Mario", "12".
QString etichettaIngresso(const IngressoEvento& i, const std::string& nome, bool vestra);
QString etichettaUtente(uint32_t utente, const std::string& nome);

// A restriction as the selection dialog shows it: "Tipo: Linee di ingresso; Ora: 2; solo
// allarmi; Ingresso: Linea 5 - Garage; Utente: 12 - Rossi Mario", only the sides it closes.
QString testoRestrizione(const Restrizione& r, const DocumentoEventi& doc);

}  // namespace talven

#pragma once
// The "Statistiche" view beside the event list: the four charts of the listed events (or of the
// whole document), a line of totals, and a click on a bar handed to the events window, which
// narrows the list to the events of that bar.

#include <QWidget>
#include <array>
#include <functional>

#include "events/ui/GraficiStatistiche.h"

class QChartView;
class QLabel;
class QRadioButton;

namespace talven {

class VistaStatistiche : public QWidget {
    Q_OBJECT
  public:
    explicit VistaStatistiche(QWidget* genitore = nullptr);
    ~VistaStatistiche() override;

    // Counts the events `lista` shows (or every event, as chosen) and draws the charts again.
    void mostra(const DocumentoEventi& doc, const ListaEventi& lista);
    // Whether the statistics cover the whole document rather than the listed events.
    bool tuttoIlDocumento() const;
    const StatisticheEventi& statistiche() const { return statistiche_; }
    QChartView* vistaGrafico(GraficoStatistiche g) const { return viste_[size_t(g)]; }
    const Grafico& grafico(GraficoStatistiche g) const { return grafici_[size_t(g)]; }
    QString riepilogo() const;

    // Called with the bar a person clicked (and whether the statistics cover the whole document).
    std::function<void(const Scelta&, bool tuttoIlDocumento)> alScegliere;
    // Called when the person switches between the listed events and the whole document.
    std::function<void()> alCambioAmbito;

  private:
    std::array<QChartView*, 4> viste_{};
    std::array<Grafico, 4> grafici_{};
    StatisticheEventi statistiche_;
    QRadioButton* elencati_;
    QRadioButton* tutti_;
    QLabel* riepilogo_;
};

}  // namespace talven

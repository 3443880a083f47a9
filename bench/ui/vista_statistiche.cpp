// The statistics view of a full event memory (32766 records, three months of an office) on the
// offscreen platform: shown beside the list (counted, its four charts built, laid out and
// painted), and a click on a bar (the alarms between two and three) narrowing the list, with the
// view hidden and shown (then the charts are drawn again over the listed events). Goals: the view
// shown under 200 ms, the list narrowed under 100 ms.
//
// Run from the build folder: bin/bench_vista_statistiche

#include <benchmark/benchmark.h>

#include <QApplication>

#include "MemoriaRealistica.h"
#include "PrincipaleQt.h"
#include "events/ui/CEventsView.h"
#include "events/ui/DocumentoEvn.h"
#include "events/ui/GraficiStatistiche.h"

using namespace talven;

namespace {

struct Finestra {
    DocumentoEvn documento;
    std::unique_ptr<CEventsView> vista;
    Finestra() {
        documento.nuovo();
        documento.modello() = *talven::test::memoriaRealistica();
        vista = std::make_unique<CEventsView>(documento);
        vista->resize(1500, 900);
        vista->show();
        QApplication::processEvents();
    }
};

void MostraStatistiche(benchmark::State& stato) {
    Finestra f;
    for (auto _ : stato) {
        f.vista->mostraStatistiche(true);
        f.vista->repaint();
        stato.PauseTiming();
        f.vista->mostraStatistiche(false);
        QApplication::processEvents();
        stato.ResumeTiming();
    }
}
BENCHMARK(MostraStatistiche)->Unit(benchmark::kMillisecond)->UseRealTime();

void ClicRestringeLElenco(benchmark::State& stato) {
    Finestra f;
    f.vista->mostraStatistiche(stato.range(0) != 0);
    QApplication::processEvents();
    Scelta allarmiDelleDue;
    allarmiDelleDue.restrizione.ora = 2;
    allarmiDelleDue.restrizione.allarmi = 1;
    int elencati = 0;
    for (auto _ : stato) {
        f.vista->restringi(allarmiDelleDue, false);
        f.vista->repaint();
        stato.PauseTiming();
        elencati = f.vista->lista().eventiVisualizzati();
        f.vista->mostraTutto();
        QApplication::processEvents();
        stato.ResumeTiming();
    }
    stato.counters["elencati"] = elencati;
}
BENCHMARK(ClicRestringeLElenco)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return talven::principaleQt(argc, argv);
}

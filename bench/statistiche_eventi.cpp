// Counting a full event memory (32766 records): the statistics of a realistic memory (three
// months of an office) and of one where every record differs (every code, date and parameter in
// turn), over the whole document and over a selection; the bars of the periods and the tables
// talven-cli prints. Goal: the statistics under 50 ms.
//
// Run from the build folder: bin/bench_statistiche_eventi

#include <benchmark/benchmark.h>

#include <memory>

#include "MemoriaPiena.h"
#include "MemoriaRealistica.h"
#include "events/StatisticheEventi.h"
#include "events/TabelleStatistiche.h"

using namespace talven;

namespace {

std::unique_ptr<DocumentoEventi> memoria(int64_t quale) {
    return quale ? memoriaPiena(kCentraleKorval) : talven::test::memoriaRealistica();
}

void Statistiche(benchmark::State& stato) {
    auto d = memoria(stato.range(0));
    for (auto _ : stato) benchmark::DoNotOptimize(calcolaStatistiche(*d).totale.eventi);
}
BENCHMARK(Statistiche)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Over the listed events: the lines alone.
void StatisticheDiUnaSelezione(benchmark::State& stato) {
    auto d = memoria(stato.range(0));
    CriteriSelezione c;
    c.tuttiGliEventi = false;
    c.lineaIngresso = true;
    ListaEventi lista;
    lista.seleziona(*d, c);
    for (auto _ : stato) benchmark::DoNotOptimize(calcolaStatistiche(*d, &lista).totale.eventi);
}
BENCHMARK(StatisticheDiUnaSelezione)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What a click on a bar costs before the list is drawn: the selection of every record.
void Restringimento(benchmark::State& stato) {
    auto d = memoria(stato.range(0));
    CriteriSelezione c;
    c.restrizione.ora = 2;
    c.restrizione.allarmi = 1;
    ListaEventi lista;
    for (auto _ : stato) {
        lista.seleziona(*d, c);
        benchmark::DoNotOptimize(lista.selezionato(0));
    }
}
BENCHMARK(Restringimento)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void PeriodiETabelle(benchmark::State& stato) {
    auto d = memoria(stato.range(0));
    const StatisticheEventi s = calcolaStatistiche(*d);
    for (auto _ : stato) {
        benchmark::DoNotOptimize(periodiEventi(s, kMassimoBarrePeriodi).barre.size());
        for (int r = 0; r <= int(Raggruppamento::Espansione); ++r)
            benchmark::DoNotOptimize(testoTabella(tabellaStatistiche(s, Raggruppamento(r), 0)));
    }
}
BENCHMARK(PeriodiETabelle)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

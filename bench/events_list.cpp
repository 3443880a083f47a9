// Decoding and listing a full event memory (32766 records covering every code) and building the
// details text of every record.

#include <benchmark/benchmark.h>

#include <memory>

#include "MemoriaPiena.h"
#include "events/DettagliEvento.h"
#include "events/DocumentoEventi.h"
#include "events/SelezioneEventi.h"
#include "events/StampaEventi.h"

using namespace talven;

namespace {

// The list object is built once outside the timed loop, so each iteration measures only
// ricostruisci refilling it from the same memory; the argument picks the panel type that
// memoriaPiena stamps on the document.
void ListaCompleta(benchmark::State& stato) {
    auto d = memoriaPiena(uint8_t(stato.range(0)));
    ListaEventi lista;
    for (auto _ : stato) {
        lista.ricostruisci(*d);
        benchmark::DoNotOptimize(lista.righe().data());
    }
    // Rate times iteration count, then inverted, gives elapsed time divided by every record
    // decoded: for example 32766 records in 10 ms come to about 305 ns a record.
    stato.counters["ns/evento"] =
        benchmark::Counter(double(kMassimoEventi), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}
// One run per panel type, Korval and Vestra, over the same records.
BENCHMARK(ListaCompleta)->Arg(kCentraleKorval)->Arg(kCentraleVestra)->Unit(benchmark::kMillisecond);

// Every record index from 0 to kMassimoEventi - 1 is described in each iteration, and each text is
// kept from being optimised away.
void DettagliTutti(benchmark::State& stato) {
    auto d = memoriaPiena(uint8_t(stato.range(0)));
    for (auto _ : stato)
        for (int i = 0; i < kMassimoEventi; ++i) benchmark::DoNotOptimize(descriviEvento(*d, i));
    stato.counters["ns/evento"] =
        benchmark::Counter(double(kMassimoEventi), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}
BENCHMARK(DettagliTutti)->Arg(kCentraleKorval)->Arg(kCentraleVestra)->Unit(benchmark::kMillisecond);

// Korval only; the list and the date are passed as constructed, never filled or selected.
void StampaTutti(benchmark::State& stato) {
    auto d = memoriaPiena(kCentraleKorval);
    ListaEventi lista;
    DataOra quando;
    for (auto _ : stato) benchmark::DoNotOptimize(impaginaEventi(*d, lista, 60, quando, "eventi.evn"));
    stato.counters["ns/evento"] =
        benchmark::Counter(double(kMassimoEventi), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}
BENCHMARK(StampaTutti)->Unit(benchmark::kMillisecond);

}  // namespace

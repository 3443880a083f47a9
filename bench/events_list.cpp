// Decoding and listing a full event memory (32766 records covering every code) and building the
// details text of every record.

#include <benchmark/benchmark.h>

#include <memory>

#include "events/DettagliEvento.h"
#include "events/DocumentoEventi.h"
#include "events/SelezioneEventi.h"
#include "events/StampaEventi.h"

using namespace talven;

namespace {

std::unique_ptr<DocumentoEventi> memoriaPiena(uint8_t tipo) {
    auto d = std::make_unique<DocumentoEventi>();
    d->tipoCentrale = tipo;
    d->versione = 4;
    d->sottoversione = 1;
    d->numeroEventi = kMassimoEventi;
    d->numeroNomiIngressi = kMassimoNomiIngressi;
    d->numeroNomiUtenti = kMassimoNomiUtenti;
    uint32_t x = 12345;
    for (int i = 0; i < kMassimoEventi; ++i) {
        x = x * 1103515245 + 12345;
        CampiEvento c;
        c.giornoSettimana = uint8_t(i % 7);
        c.giorno = uint8_t(1 + i % 28);
        c.mese = uint8_t(1 + i % 12);
        c.anno = uint8_t(i % 100);
        c.ora = uint8_t(i % 24);
        c.minuti = uint8_t(i % 60);
        c.secondi = uint8_t((i * 7) % 60);
        c.codice = uint8_t(1 + i % 165);
        c.parametro1 = uint8_t(x >> 8);
        c.parametro2 = uint8_t(x >> 16);
        c.parametroBreve = uint8_t(x >> 24);
        c.parametroLungo = x;
        d->eventi[size_t(i)] = componiEvento(c);
    }
    return d;
}

void ListaCompleta(benchmark::State& stato) {
    auto d = memoriaPiena(uint8_t(stato.range(0)));
    ListaEventi lista;
    for (auto _ : stato) {
        lista.ricostruisci(*d);
        benchmark::DoNotOptimize(lista.righe().data());
    }
    stato.counters["ns/evento"] =
        benchmark::Counter(double(kMassimoEventi), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}
BENCHMARK(ListaCompleta)->Arg(kCentraleKorval)->Arg(kCentraleVestra)->Unit(benchmark::kMillisecond);

void DettagliTutti(benchmark::State& stato) {
    auto d = memoriaPiena(uint8_t(stato.range(0)));
    for (auto _ : stato)
        for (int i = 0; i < kMassimoEventi; ++i) benchmark::DoNotOptimize(descriviEvento(*d, i));
    stato.counters["ns/evento"] =
        benchmark::Counter(double(kMassimoEventi), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}
BENCHMARK(DettagliTutti)->Arg(kCentraleKorval)->Arg(kCentraleVestra)->Unit(benchmark::kMillisecond);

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

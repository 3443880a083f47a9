// "Cerca" and talven-cli find on a Vestra with every peripheral at its maximum and every byte of
// every block at random (every field of every item has a value of its own): building the index
// once for a state of the document, then one search as a keystroke makes it (a name, a caption
// found in every item, a text found nowhere, one letter). The target is under 100 ms a search.

#include "editors/pattern/Ricerca.h"

#include <benchmark/benchmark.h>

#include <memory>

#include "DocumentiMassimi.h"
#include "editors/Sezioni.h"

using namespace talven;
using namespace talven::editors;

namespace {

std::unique_ptr<DocumentoTalven> vestraMassima() {
    auto d = test::documentoMassimo(true);
    test::riempiACaso(*d, 11);
    return d;
}

void CostruisceIndice(benchmark::State& stato) {
    auto d = vestraMassima();
    size_t campi = 0;
    for (auto _ : stato) {
        IndiceRicerca indice(*d, sezioni());
        campi = indice.campi();
        benchmark::DoNotOptimize(campi);
    }
    stato.counters["campi"] = double(campi);
}

void Cerca(benchmark::State& stato, const char* testo) {
    auto d = vestraMassima();
    const IndiceRicerca indice(*d, sezioni());
    size_t totale = 0;
    for (auto _ : stato) {
        // As the workstation asks: the first 500 results and how many there are.
        auto r = indice.cerca(testo, 500, &totale);
        benchmark::DoNotOptimize(r.data());
    }
    stato.counters["trovati"] = double(totale);
}

}  // namespace

BENCHMARK(CostruisceIndice)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Cerca, Nome, "garage")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Cerca, DidascaliaOvunque, "tolleranza")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Cerca, Nessuno, "nessun campo ha questo")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Cerca, UnaLettera, "a")->Unit(benchmark::kMillisecond);

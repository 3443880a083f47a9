// The complete report of a Vestra document with every peripheral at its maximum (256 input and
// output expansions, 256 terminals, Telmod and communicator), laid out on pages of 60 lines and
// 100 characters: with factory contents (each section folded) and with every byte of every block
// set at random (every item of every section spelled out, the worst case). The target is under
// 2 s a report. Also the five Korval listings of a full Korval document.

#include <benchmark/benchmark.h>

#include <string_view>

#include "DocumentiMassimi.h"
#include "reports/Listati.h"

using namespace talven;

namespace {

FormatoPagina pagina() {
    return FormatoPagina(60, [](std::string_view t) { return t.size() <= 100; });
}

void Completo(benchmark::State& stato, bool vestra, bool aCaso) {
    auto d = test::documentoMassimo(vestra);
    if (aCaso) test::riempiACaso(*d, 3);
    size_t pagine = 0;
    for (auto _ : stato) {
        const auto p = impaginaListato(Listato::ProgrammazioneCompleta, *d, pagina(), DataOra{});
        pagine = p.size();
        benchmark::DoNotOptimize(p.data());
    }
    stato.counters["pagine"] = double(pagine);
}

void ListatiKorval(benchmark::State& stato) {
    auto d = test::documentoMassimo(false);
    test::riempiACaso(*d, 5);
    size_t pagine = 0;
    for (auto _ : stato) {
        pagine = 0;
        for (const DefListato& l : listati())
            if (l.listato != Listato::ProgrammazioneCompleta)
                pagine += impaginaListato(l.listato, *d, pagina(), DataOra{}).size();
        benchmark::DoNotOptimize(pagine);
    }
    stato.counters["pagine"] = double(pagine);
}

}  // namespace

BENCHMARK_CAPTURE(Completo, VestraMassimaDiFabbrica, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Completo, VestraMassimaACaso, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Completo, KorvalMassimaACaso, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK(ListatiKorval)->Unit(benchmark::kMillisecond);

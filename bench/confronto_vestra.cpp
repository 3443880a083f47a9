// The field-by-field comparison behind talven-cli diff, compare and the preview of a write, on a
// Vestra document with every peripheral at its maximum and every byte set at random: against
// itself, against a copy with 100 declared fields changed (the panel's keypad changes a write
// would undo), and against another such document (every field differs, the worst case), in wall
// time; the worst case on one core too. The target is under 200 ms a comparison. The same three as
// talven-cli diff, timed as a whole process (start, read both files, compare, print), the documents
// written to $TALVEN_BENCH_DIR when it is set (to time them with other tools), else to a scratch
// folder.
//
// Run from the build folder: TALVEN_BIN_DIR=bin bin/bench_confronto_vestra

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>

#include "Cli.h"
#include "DocumentiMassimi.h"
#include "Paths.h"
#include "common/AtomicFile.h"
#include "editors/Sezioni.h"
#include "editors/pattern/CampiNominati.h"
#include "editors/pattern/Immagine.h"
#include "model/FileKv.h"

using namespace talven;
using namespace talven::editors;

namespace {

// Flips the declared bits of one byte in each of `n` items drawn at random from every section.
void cambiaCampi(DocumentoTalven& d, int n, uint32_t seme) {
    std::mt19937 caso(seme);
    const Pannello p = pannelloDi(d);
    std::vector<std::pair<const Sezione*, Voce>> voci;
    for (const Sezione& s : sezioni())
        if (s.delPannello(p))
            for (const Voce& v : vociDi(s, p)) voci.emplace_back(&s, v);
    for (int k = 0; k < n; ++k) {
        const auto& [s, v] = voci[caso() % voci.size()];
        auto m = s->apri(d, v, {});
        const Impronta impronta = m->impronta();
        if (impronta.empty()) {
            --k;
            continue;
        }
        auto it = impronta.begin();
        std::advance(it, caso() % impronta.size());
        const auto& [dove, bits] = *it;
        auto blocco =
            Immagine(d).conRecord(dove.first, m->immagine().record(dove.first)).blocco(dove.first);
        blocco[dove.second] ^= bits;
    }
}

// The document compared and the one it is compared with in `modo`.
std::pair<std::unique_ptr<DocumentoTalven>, std::unique_ptr<DocumentoTalven>> coppia(int modo) {
    auto a = test::documentoMassimo(true);
    test::riempiACaso(*a, 1);
    auto b = std::make_unique<DocumentoTalven>(*a);
    if (modo == 1) cambiaCampi(*b, 100, 2);
    if (modo == 2) test::riempiACaso(*b, 2);
    return {std::move(a), std::move(b)};
}

// `parti`: 0 as the program runs (the items spread over the cores), 1 on one core alone.
void Confronta(benchmark::State& stato, int modo, size_t parti) {
    auto [a, b] = coppia(modo);
    size_t campi = 0, byte = 0;
    for (auto _ : stato) {
        editors::Confronto c = confronta(*a, *b, sezioni(), parti);
        campi = c.campi.size();
        byte = c.byte.size();
        benchmark::DoNotOptimize(c.campi.data());
    }
    stato.counters["campi"] = double(campi);
    stato.counters["byte"] = double(byte);
}

void DiffCli(benchmark::State& stato, int modo) {
    auto [a, b] = coppia(modo);
    const char* cartella = std::getenv("TALVEN_BENCH_DIR");
    const std::string base = (cartella ? std::string(cartella) : test::cartellaTemporanea()) +
                             "/vestra-" + std::to_string(modo);
    if (!scriviFileAtomico(base + "-a.kv", scriviKv(*a)) ||
        !scriviFileAtomico(base + "-b.kv", scriviKv(*b))) {
        stato.SkipWithError("cannot write the documents");
        return;
    }
    const std::string argomenti = "diff '" + base + "-a.kv' '" + base + "-b.kv' >/dev/null";
    for (auto _ : stato) {
        // diff's exit status: 0 equal, 1 different.
        if (test::eseguiCli(argomenti).stato != (modo == 0 ? 0 : 1)) {
            stato.SkipWithError("talven-cli diff failed (set TALVEN_BIN_DIR)");
            return;
        }
    }
}

}  // namespace

// Wall time: the comparison spreads its items over the cores.
BENCHMARK_CAPTURE(Confronta, VestraMassimaUguale, 0, 0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Confronta, VestraMassimaCentoCampi, 1, 0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Confronta, VestraMassimaTuttoDiverso, 2, 0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Confronta, VestraMassimaTuttoDiversoUnNucleo, 2, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(DiffCli, VestraMassimaUguale, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DiffCli, VestraMassimaCentoCampi, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(DiffCli, VestraMassimaTuttoDiverso, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

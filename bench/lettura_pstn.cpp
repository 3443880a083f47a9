// Reads a Vestra's whole programming over a PSTN modem line (short frames) from talven-panel,
// through a relay that is the 9600-baud line: it counts the bytes crossing each way and hands
// each piece over once the line would have carried it, all at once, as a modem does. The line
// cannot carry those bytes faster than 10 bits a byte at 9600 baud: that is what the protocol
// needs, and the benchmark prints the arithmetic and the ratio of the time taken to it (goal: at
// most 1.10).
//
// Run from the build folder: TALVEN_BIN_DIR=bin bin/bench_lettura_pstn
// TALVEN_BENCH_SECTIONS takes a --sections list (for example "general") to time part of a read.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "PanelProcesso.h"
#include "PannelloRele.h"

namespace {

using namespace talven;
using namespace talven::bench;

constexpr int kBaud = 9600;

void BM_LetturaVestraPstn(benchmark::State& state) {
    SceltaProgrammazioni scelta;
    if (const char* s = std::getenv("TALVEN_BENCH_SECTIONS"); s && *s) {
        std::string errore;
        auto letta = sceltaDaTesto(s, errore);
        if (!letta) {
            state.SkipWithError(errore.c_str());
            return;
        }
        scelta = *letta;
    }
    test::PanelProcesso pannello({"--model", "vestra", "--modem-pty", "--pstn"});
    if (!pannello.avviato()) {
        state.SkipWithError("talven-panel did not start (set TALVEN_BIN_DIR)");
        return;
    }
    for (auto _ : state) {
        Rele rele(pannello.indirizzo(), kBaud);
        if (!letturaMisurata(state, rele, ModemPstn, kCentraleVestra, scelta, kBaud)) return;
    }
}
BENCHMARK(BM_LetturaVestraPstn)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

// Reads a full Korval programming (panel image and Volan channels) from talven-panel running at
// 38400 baud on a pseudo-terminal, through a relay that counts the bytes crossing each way. It
// reports the time taken, the time those bytes need on a 38400-baud line (10 bits a byte) and
// the ratio of the two: the program should add no waits of its own (goal: at most 1.10).
//
// Run from the build folder: TALVEN_BIN_DIR=bin bin/bench_lettura_korval

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "PanelProcesso.h"
#include "PannelloRele.h"

namespace {

using namespace talven;
using namespace talven::bench;

constexpr int kBaud = 38400;

void BM_LetturaKorvalCompleta(benchmark::State& state) {
    test::PanelProcesso pannello({"--model", "korval", "--serial-pty", "--baud", "38400"});
    if (!pannello.avviato()) {
        state.SkipWithError("talven-panel did not start (set TALVEN_BIN_DIR)");
        return;
    }
    SceltaProgrammazioni scelta = SceltaProgrammazioni::nessuna();
    scelta.centrale = scelta.volan = true;
    for (auto _ : state) {
        Rele rele(pannello.indirizzo());
        if (!letturaMisurata(state, rele, Seriale, kCentraleKorval, scelta, kBaud)) return;
        // The panel is idle again after half a second of silence.
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
    }
}
BENCHMARK(BM_LetturaKorvalCompleta)->Iterations(2)->Unit(benchmark::kSecond);

}  // namespace

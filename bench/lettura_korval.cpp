// Reads a full Korval programming (panel image and Volan channels) from talven-panel running at
// 38400 baud on a pseudo-terminal, through a relay that counts the bytes crossing each way. It
// reports the time taken, the time those bytes need on a 38400-baud line (10 bits a byte) and
// the ratio of the two: the program should add no waits of its own (goal: at most 1.10).
//
// Run from the build folder: TALVEN_BIN_DIR=bin bin/bench_lettura_korval

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "PannelloRele.h"
#include "model/DocumentoTalven.h"
#include "transfer/Orchestrazione.h"

namespace {

using namespace talven;
using namespace talven::bench;

constexpr int kBaud = 38400;

void BM_LetturaKorvalCompleta(benchmark::State& state) {
    Pannello pannello({"--model", "korval", "--serial-pty", "--baud", "38400"});
    if (pannello.percorso.empty()) {
        state.SkipWithError("talven-panel did not start (set TALVEN_BIN_DIR)");
        return;
    }
    for (auto _ : state) {
        Rele rele(pannello.percorso);
        Impostazioni imp;
        imp.modoCollegamento = Seriale;
        OpzioniSessione opzioni;
        opzioni.dispositivo = rele.percorso;
        auto doc = std::make_unique<DocumentoTalven>();
        doc->ripristina();
        SceltaProgrammazioni scelta = SceltaProgrammazioni::nessuna();
        scelta.centrale = scelta.volan = true;
        Silenzioso canale;
        auto inizio = std::chrono::steady_clock::now();
        EsitoProcedura e = leggiDallaCentrale(*doc, scelta, "40271593", canale, imp, opzioni);
        double secondi =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
        if (!e.completata) {
            state.SkipWithError(canale.ultimo.c_str());
            return;
        }
        long verso = rele.versoPannello, da = rele.daPannello;
        double linea = double(verso + da) * 10.0 / kBaud;
        state.counters["secondi"] = secondi;
        state.counters["byte_verso_centrale"] = double(verso);
        state.counters["byte_dalla_centrale"] = double(da);
        state.counters["secondi_linea_38400"] = linea;
        state.counters["rapporto"] = secondi / linea;
        std::printf(
            "time %.3f s; bytes to the panel %ld, from the panel %ld; at 38400 baud "
            "%.3f s; ratio %.3f\n",
            secondi, verso, da, linea, secondi / linea);
        // The panel is idle again after half a second of silence.
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
    }
}
BENCHMARK(BM_LetturaKorvalCompleta)->Iterations(2)->Unit(benchmark::kSecond);

}  // namespace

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

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "PannelloRele.h"
#include "model/DocumentoTalven.h"
#include "transfer/Orchestrazione.h"
#include "transfer/SceltaProgrammazioni.h"

namespace {

using namespace talven;
using namespace talven::bench;

constexpr int kBaud = 9600;
constexpr double kBitPerByte = 10.0;  // start bit, 8 data bits, stop bit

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
    Pannello pannello({"--model", "vestra", "--modem-pty", "--pstn"});
    if (pannello.percorso.empty()) {
        state.SkipWithError("talven-panel did not start (set TALVEN_BIN_DIR)");
        return;
    }
    for (auto _ : state) {
        Rele rele(pannello.percorso, kBaud);
        Impostazioni imp;
        imp.modoCollegamento = ModemPstn;
        OpzioniSessione opzioni;
        opzioni.dispositivo = rele.percorso;
        auto doc = std::make_unique<DocumentoTalven>();
        doc->ripristina();
        doc->tipoCentrale = kCentraleVestra;
        Silenzioso canale;
        auto inizio = std::chrono::steady_clock::now();
        EsitoProcedura e = leggiDallaCentrale(*doc, scelta, "40271593", canale, imp, opzioni);
        double secondi =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
        if (!e.completata || (scelta.tutto && !e.letturaCompleta)) {
            state.SkipWithError(canale.ultimo.c_str());
            return;
        }
        long verso = rele.versoPannello, da = rele.daPannello;
        double linea = double(verso + da) * kBitPerByte / kBaud;
        state.counters["secondi"] = secondi;
        state.counters["byte_verso_centrale"] = double(verso);
        state.counters["byte_dalla_centrale"] = double(da);
        state.counters["secondi_linea_9600"] = linea;
        state.counters["rapporto"] = secondi / linea;
        std::printf(
            "bytes to the panel %ld + from the panel %ld = %ld; x %.0f bits / %d baud = %.3f s "
            "the protocol needs; time taken %.3f s; ratio %.3f\n",
            verso, da, verso + da, kBitPerByte, kBaud, linea, secondi, secondi / linea);
    }
}
BENCHMARK(BM_LetturaVestraPstn)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

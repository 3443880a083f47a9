// The installation register at an installer's largest: 10,000 sites with 200,000 operations in
// their history, in a file of its own. Goals: a search of the "Impianti" window under 50 ms
// whatever is typed (every site, one letter, a word, two words, nothing found); a site's history
// and the recording of an operation well under that; and recording never makes a transfer wait,
// even while another program holds the register (the queue returns at once).
//
// Run from the build folder: bin/bench_registro

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "Paths.h"
#include "RegistroGenerato.h"
#include "registro/CodaRegistro.h"
#include "registro/RegistroSqlite.h"

using namespace talven;

namespace {

// Built once for every benchmark.
const std::string& percorsoGrande() {
    static const std::string percorso = [] {
        const std::string p = test::cartellaTemporanea() + "/impianti.sqlite";
        apriRegistro(p)->importa(test::registroGenerato(10000, 20), false);
        return p;
    }();
    return percorso;
}

void Ricerca(benchmark::State& stato, const char* testo) {
    auto r = apriRegistro(percorsoGrande());
    size_t righe = 0;
    for (auto _ : stato) righe = r->cerca(testo).size();
    stato.counters["righe"] = double(righe);
}
BENCHMARK_CAPTURE(Ricerca, tutti, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ricerca, una_lettera, "r")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ricerca, una_parola, "rossi")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ricerca, due_parole, "via vicenza")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ricerca, nessuno, "zzzz")->Unit(benchmark::kMillisecond);

void Storia(benchmark::State& stato) {
    auto r = apriRegistro(percorsoGrande());
    const int64_t id = r->cerca("", 1)[0].id;
    for (auto _ : stato) benchmark::DoNotOptimize(r->storia(id).size());
}
BENCHMARK(Storia)->Unit(benchmark::kMillisecond);

// One operation written and synced to disk, as talven-cli records it after a transfer.
void RegistraOperazione(benchmark::State& stato) {
    auto r = apriRegistro(percorsoGrande());
    const int64_t id = r->cerca("", 1)[0].id;
    Operazione o;
    o.tipo = TipoOperazione::Lettura;
    o.vettore = "seriale COM1";
    o.messaggio = "Lettura programmazioni KORVAL correttamente eseguita.";
    for (auto _ : stato) {
        o.inizioMs = adessoMs();
        r->registraOperazione(id, o);
    }
}
BENCHMARK(RegistraOperazione)->Unit(benchmark::kMillisecond);

// What the end of a transfer in the workstation costs: handing the operation to the queue,
// while another program keeps the register locked the whole time.
void AccodaConRegistroOccupato(benchmark::State& stato) {
    const std::string percorso = percorsoGrande();
    const int64_t id = apriRegistro(percorso)->cerca("", 1)[0].id;
    SQLite::Database altro(percorso, SQLite::OPEN_READWRITE);
    altro.exec("BEGIN IMMEDIATE");
    CodaRegistro coda([&] { return apriRegistro(percorso, {.attesaMs = 60000}); },
                      [](const std::string&) {});
    Operazione o;
    for (auto _ : stato) coda.accoda([id, o](Registro& r) { r.registraOperazione(id, o); });
    altro.exec("ROLLBACK");
    coda.attendi();
}
BENCHMARK(AccodaConRegistroOccupato)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

// Building every row of the largest timer summaries (Vestra: 400 system timer events, 5000
// output timer events), and loading, showing and storing every output timer event through its
// editor, as talven-cli show and the property checks do.

#include <benchmark/benchmark.h>

#include <memory>

#include "common/UserChannel.h"
#include "editors/Sezioni.h"
#include "editors/pattern/CampiNominati.h"
#include "editors/security/Timer.h"
#include "model/DocumentoTalven.h"

using namespace talven;
using namespace talven::editors;

namespace {

// Drops every message and answers every question No, so nothing reaches a user while the summary
// or editors run.
class Silenzio : public UserChannel {
  public:
    void messaggio(const std::string&, const std::string&, Icona) override {}
    bool domanda(const std::string&, const std::string&) override { return false; }
};

// A factory Vestra document with 5000 four-byte records written from offset 87764: the first word
// is (i*37)%10080, the second 0x4000 with one of the six low bits set; for i = 7 that is 259 and
// 0x4002.
std::unique_ptr<DocumentoTalven> vestraProgrammata() {
    auto d = std::make_unique<DocumentoTalven>();
    d->ripristina();
    d->tipoCentrale = kCentraleVestra;
    for (int i = 0; i < 5000; ++i) {
        d->progVestra.scrivi16(87764 + 4 * size_t(i), uint16_t((i * 37) % 10080));
        d->progVestra.scrivi16(87766 + 4 * size_t(i), uint16_t(0x4000 | (1 << (i % 6))));
    }
    return d;
}

// The argument is the TabellaTimer value; the summary is opened once, only righe() is timed, and
// items processed are iterations times numeroVoci, giving a rate per row.
void RigheRiassunto(benchmark::State& stato) {
    auto d = vestraProgrammata();
    Silenzio canale;
    auto r = apriRiassuntoTimer(TabellaTimer(stato.range(0)), *d, canale, {});
    for (auto _ : stato) benchmark::DoNotOptimize(r->righe());
    stato.SetItemsProcessed(stato.iterations() * r->numeroVoci());
}
BENCHMARK(RigheRiassunto)
    ->Arg(int(TabellaTimer::Eventi))
    ->Arg(int(TabellaTimer::EventiUscite))
    ->Unit(benchmark::kMillisecond);

// Items are numbered 1 to 5000; each one loads its fields, shows them and confirms, so 5000 items
// count for each iteration.
void EditoriEventiUscite(benchmark::State& stato) {
    auto d = vestraProgrammata();
    const Sezione* s = trovaSezione("output-timer-events");
    for (auto _ : stato)
        for (int i = 1; i <= 5000; ++i) {
            // A fresh editor for every item, so the cost of opening it is timed too.
            auto m = s->apri(*d, {i}, {});
            benchmark::DoNotOptimize(campiMostrati(*m));
            benchmark::DoNotOptimize(m->conferma());
        }
    stato.SetItemsProcessed(stato.iterations() * 5000);
}
BENCHMARK(EditoriEventiUscite)->Unit(benchmark::kMillisecond);

}  // namespace

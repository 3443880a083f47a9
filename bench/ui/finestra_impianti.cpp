// Opening "Impianti" on an installer's largest register (10,000 sites, 200,000 operations) as
// the File menu does, on the offscreen platform: the window built, its register opened, every
// site listed, shown and drawn once. Goal: under 200 ms. Then a search typed into it, the table
// refilled and drawn: under 50 ms.
//
// Run from the build folder: bin/bench_finestra_impianti

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTableView>

#include "Paths.h"
#include "RegistroGenerato.h"
#include "app/ui/CMainFrame.h"
#include "app/ui/TipiDocumento.h"
#include "registro/RegistroSqlite.h"
#include "registro/ui/FinestraImpianti.h"
#include "registro/ui/RegistroWorkstation.h"

using namespace talven;

namespace {

void prepara() {
    static bool fatto = false;
    if (fatto) return;
    fatto = true;
    const std::string cartella = test::cartellaTemporanea();
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(cartella));
    qputenv("TALVEN_SEGRETI", "registro");
    apriRegistro(percorsoRegistro())->importa(test::registroGenerato(10000, 20), false);
}

void AperturaFinestraImpianti(benchmark::State& stato) {
    prepara();
    CMainFrame frame(tipiDocumento());
    int righe = 0;
    for (auto _ : stato) {
        // Each time from a closed register, as the first "Impianti" of a session.
        RegistroWorkstation::istanza().reimposta();
        FinestraImpianti* f = mostraFinestraImpianti(&frame);
        QApplication::processEvents();
        righe = f->tabella()->model()->rowCount();
        stato.PauseTiming();
        delete f;
        stato.ResumeTiming();
    }
    stato.counters["righe"] = righe;
}
BENCHMARK(AperturaFinestraImpianti)->Unit(benchmark::kMillisecond);

void RicercaNellaFinestra(benchmark::State& stato) {
    prepara();
    CMainFrame frame(tipiDocumento());
    FinestraImpianti* f = mostraFinestraImpianti(&frame);
    const char* testi[] = {"ro", "rossi vicenza", "", "farmacia"};
    size_t n = 0;
    for (auto _ : stato) {
        f->campoCerca()->setText(testi[n++ % std::size(testi)]);
        QApplication::processEvents();
    }
    delete f;
}
BENCHMARK(RicercaNellaFinestra)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

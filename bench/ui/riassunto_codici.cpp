// Opening the user code summary of a Vestra document (2000 rows) as the main view does, on the
// offscreen platform: the dialog built, shown and drawn once. Goal: under 100 ms, and no progress
// window shown while the list is built (it appears only when building lasts long enough to be
// seen). Korval's 100 rows for comparison.
//
// Run from the build folder: bin/bench_riassunto_codici

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QProgressDialog>
#include <QTreeWidget>
#include <memory>

#include "PrincipaleQt.h"
#include "app/ui/DocumentoKv.h"
#include "editors/security/ui/DialoghiCodici.h"

using namespace talven;

namespace {

// Counts the progress windows that show themselves.
class ContaProgresso : public QObject {
  public:
    int mostrate = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && qobject_cast<QProgressDialog*>(o)) ++mostrate;
        return false;
    }
};

void AperturaRiassuntoCodici(benchmark::State& stato) {
    DocumentoKv doc;
    doc.nuovo();
    doc.modello().tipoCentrale = stato.range(0) ? kCentraleVestra : kCentraleKorval;
    // Every user with a name and a code, as in a busy installation.
    for (int i = 0; i < 2000; ++i) {
        const size_t r = 84 + size_t(i) * 40;
        doc.modello().progVestra.scrivi32(r, 0x1000FFFFu + uint32_t(i % 9000) * 0x10000u);
        doc.modello().progVestra.scriviTesto(r + 24, 16, "Utente " + std::to_string(i + 1));
    }
    ContaProgresso conta;
    qApp->installEventFilter(&conta);
    for (auto _ : stato) {
        editors::CDialogRiassuntoCodici dlg(doc);
        dlg.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(dlg.lista()->topLevelItemCount());
    }
    qApp->removeEventFilter(&conta);
    stato.counters["finestreProgresso"] = conta.mostrate;
    if (conta.mostrate) stato.SkipWithError("a progress window was shown while opening");
}
BENCHMARK(AperturaRiassuntoCodici)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return talven::principaleQt(argc, argv);
}

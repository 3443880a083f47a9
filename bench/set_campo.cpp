// talven-cli set of one field on a Vestra document with every peripheral at its maximum (256
// input and output expansions, 256 terminals, Telmod and communicator: the largest file),
// timed as a whole process: start, read the file, open the item's editor, check and store the
// field with the editor's rules, write the file (and wait for the disk). The target is under 50 ms
// a run. Beside the time of a run, `cpu_ms` is the processor time the process itself used (user
// and system), which a busy machine does not inflate.
//
// Run from the build folder: TALVEN_BIN_DIR=bin bin/bench_set_campo

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "DocumentiMassimi.h"
#include "Paths.h"
#include "common/AtomicFile.h"
#include "model/FileKv.h"

extern char** environ;

namespace {

using namespace talven;

// talven-cli with `argomenti`, its output thrown away; its exit status, and in `cpu` the seconds
// of processor time it used.
int esegui(const std::vector<std::string>& argomenti, double& cpu) {
    const std::string programma = test::cartellaProgrammi() + "/talven-cli";
    std::vector<char*> argv{const_cast<char*>(programma.c_str())};
    for (const std::string& a : argomenti) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_addopen(&azioni, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&azioni, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    int stato = -1;
    struct rusage uso {};
    if (posix_spawn(&pid, programma.c_str(), &azioni, nullptr, argv.data(), environ) == 0)
        wait4(pid, &stato, 0, &uso);
    cpu = double(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) +
          double(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e6;
    posix_spawn_file_actions_destroy(&azioni);
    return WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
}

void SetUnCampo(benchmark::State& stato, std::string sezione, std::string voce, std::string campo,
                std::vector<std::string> valori) {
    auto d = test::documentoMassimo(true);
    const std::string file = test::cartellaTemporanea() + "/massimo.kv";
    if (!scriviFileAtomico(file, scriviKv(*d))) {
        stato.SkipWithError("cannot write the document");
        return;
    }
    size_t k = 0;
    double cpu = 0;
    for (auto _ : stato) {
        // A value other than the last, so every run stores a change.
        std::vector<std::string> a{"set", file, sezione};
        if (!voce.empty()) a.push_back(voce);
        a.push_back(campo + "=" + valori[k++ % valori.size()]);
        double questa = 0;
        if (esegui(a, questa) != 0) {
            stato.SkipWithError("talven-cli set failed (set TALVEN_BIN_DIR)");
            return;
        }
        cpu += questa;
    }
    stato.counters["cpu_ms"] = benchmark::Counter(cpu * 1000, benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK_CAPTURE(SetUnCampo, IngressoScheda, "inputs", "3", "tolleranza", {"40", "41"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(SetUnCampo, IngressoEspansione200, "expansion-inputs", "200/5", "tolleranza",
                  {"40", "41"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(SetUnCampo, Codice1500, "codes", "1500", "nome", {"Rossi", "Bianchi"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(SetUnCampo, UscitaStatoCodice, "direct-activations", "", "uscitaCodice1500",
                  {"0x8203", "0x8204"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

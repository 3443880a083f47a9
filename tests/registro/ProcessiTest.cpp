// Two programs writing the register at once, and one killed in the middle of a change: nothing
// confirmed is lost, nothing half-done remains, and the file stays whole.

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "FixtureRegistro.h"
#include "Paths.h"
#include "registro/RegistroSqlite.h"

namespace talven::test {
namespace {

// Runs `f` in a child process; its exit status is 0 when `f` returned without an exception.
template <typename F>
pid_t inUnAltroProcesso(F&& f) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        int stato = 0;
        try {
            f();
        } catch (...) {
            stato = 1;
        }
        ::_exit(stato);
    }
    return pid;
}

void verificaIntegro(const std::string& percorso) {
    SQLite::Database db(percorso, SQLite::OPEN_READWRITE);
    EXPECT_EQ(db.execAndGet("PRAGMA integrity_check").getString(), "ok");
    // The search index agrees with the table it indexes.
    EXPECT_NO_THROW(db.exec("INSERT INTO ricerca(ricerca) VALUES ('integrity-check')"));
}

TEST(Processi, TwoWritersAtOnceLoseNothing) {
    const std::string percorso = cartellaTemporanea() + "/impianti.sqlite";
    const int64_t id = apriRegistro(percorso)->aggiungi(impiantoDiProva("Condiviso"));
    constexpr int kOperazioni = 40;
    std::vector<pid_t> figli;
    for (int p = 0; p < 2; ++p)
        figli.push_back(inUnAltroProcesso([&, p] {
            auto r = apriRegistro(percorso);
            for (int k = 0; k < kOperazioni; ++k) {
                r->registraOperazione(id, operazioneDiProva(TipoOperazione::Lettura, 1000 * k + p,
                                                            EsitoOperazione::Riuscita));
                if (k % 10 == 0)
                    r->aggiungi(
                        impiantoDiProva(std::to_string(p).insert(0, 1, 'P').append(1, '-').append(
                            std::to_string(k))));
                r->cerca("condiviso");
            }
        }));
    for (pid_t f : figli) {
        int stato = -1;
        ASSERT_EQ(::waitpid(f, &stato, 0), f);
        EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0) << stato;
    }
    auto r = apriRegistro(percorso);
    EXPECT_EQ(r->storia(id).size(), size_t(2 * kOperazioni));
    EXPECT_EQ(r->numeroImpianti(), 1u + 2 * (kOperazioni / 10));
    EXPECT_EQ(r->cerca("condiviso")[0].ultimoContattoMs, 1000 * (kOperazioni - 1) + 1);
    verificaIntegro(percorso);
}

TEST(Processi, AKillDuringAChangeLeavesWhatWasConfirmed) {
    const std::string percorso = cartellaTemporanea() + "/impianti.sqlite";
    {
        auto r = apriRegistro(percorso);
        for (const char* nome : {"Alfa", "Beta", "Gamma"})
            r->registraOperazione(
                r->aggiungi(impiantoDiProva(nome, "Cliente")),
                operazioneDiProva(TipoOperazione::Scrittura, 500, EsitoOperazione::Riuscita));
    }
    // A long import in one transaction: installations with long notes, so that its pages soon
    // overflow the memory cache into the journal on disk.
    const pid_t figlio = inUnAltroProcesso([&] {
        std::vector<ImpiantoCompleto> molti(20000);
        for (size_t i = 0; i < molti.size(); ++i) {
            molti[i].impianto = impiantoDiProva("Importato " + std::to_string(i), "Cliente",
                                                "Via Lunga " + std::to_string(i));
            molti[i].impianto.note = std::string(4000, char('a' + i % 26));
            molti[i].storia.assign(
                1, operazioneDiProva(TipoOperazione::Lettura, 900, EsitoOperazione::Riuscita));
        }
        apriRegistro(percorso)->importa(molti, false);
    });
    // Killed once its change has reached the journal on disk.
    const std::string wal = percorso + "-wal";
    const auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    struct stat st {};
    while (std::chrono::steady_clock::now() < fine &&
           !(::stat(wal.c_str(), &st) == 0 && st.st_size > (1 << 18)))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ::kill(figlio, SIGKILL);
    int stato = 0;
    ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
    ASSERT_TRUE(WIFSIGNALED(stato)) << "the import ended before it could be killed";

    auto r = apriRegistro(percorso);
    EXPECT_EQ(r->numeroImpianti(), 3u);
    EXPECT_TRUE(r->cerca("importato").empty());
    EXPECT_EQ(r->cerca("cliente").size(), 3u);
    EXPECT_EQ(r->storia(r->impiantoPerNome("Beta")->id).size(), 1u);
    // Nothing is left locked: the next change goes through.
    r->aggiungi(impiantoDiProva("Delta"));
    verificaIntegro(percorso);
}

}  // namespace
}  // namespace talven::test

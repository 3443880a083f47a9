// Registers written by earlier versions: what they hold comes through, searchable and with the
// last contact taken from their history; a step that fails leaves the file as it was.

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include "Paths.h"
#include "registro/Registro.h"
#include "registro/RegistroSqlite.h"
#include "registro/SchemaRegistro.h"

namespace talven::test {
namespace {

// A register of `versione` holding one installation with a link, a document and three
// operations, written with the statements of that version.
std::string registroVecchio(int versione) {
    const std::string percorso = cartellaTemporanea() + "/impianti.sqlite";
    apriRegistro(percorso, {.versione = versione});
    SQLite::Database db(percorso, SQLite::OPEN_READWRITE);
    EXPECT_EQ(versioneSchema(db), versione);
    db.exec(
        "INSERT INTO impianti (id, uid, nome, cliente, indirizzo, note, modello, creato, "
        "modificato) VALUES (7, 'abc', 'Scuola Media', 'Comune di Schio', 'Via Città 3', "
        "'Palestra a parte', 'vestra', 1, 1);"
        "INSERT INTO collegamenti (impianto, vettore, porta_seriale, host, porta_rete) "
        "VALUES (7, 'net', 1, 'scuola.example', 1010);"
        "INSERT INTO documenti (impianto, percorso, dimensione, impronta, modifica_file, visto) "
        "VALUES (7, '/doc/scuola.kv', 99, 'ff', 5, 6);"
        "INSERT INTO operazioni (id, impianto, tipo, inizio, durata_ms, vettore, esito, messaggio) "
        "VALUES (1, 7, 'read', 1000, 10, 'rete', 'ok', 'letto'),"
        "       (2, 7, 'events', 3000, 20, 'rete', 'partial', 'eventi'),"
        "       (3, 7, 'clock', 2000, 30, 'rete', 'failed', 'orologio');"
        "INSERT INTO file_prodotti VALUES (2, '/doc/scuola.evn');");
    return percorso;
}

TEST(Migrazioni, EveryEarlierVersionComesThroughWhole) {
    for (int versione = 1; versione < kVersioneRegistro; ++versione) {
        SCOPED_TRACE(versione);
        const std::string percorso = registroVecchio(versione);
        auto r = apriRegistro(percorso);
        {
            SQLite::Database db(percorso, SQLite::OPEN_READONLY);
            EXPECT_EQ(versioneSchema(db), kVersioneRegistro);
        }
        const auto i = r->impiantoPerNome("Scuola Media");
        ASSERT_TRUE(i);
        EXPECT_EQ(i->id, 7);
        EXPECT_EQ(i->modello, ModelloImpianto::Vestra);
        EXPECT_EQ(i->collegamento.vettore, Vettore::Rete);
        EXPECT_EQ(i->collegamento.host, "scuola.example");
        EXPECT_EQ(i->collegamento.portaRete, 1010);
        ASSERT_EQ(i->documenti.size(), 1u);
        EXPECT_EQ(i->documenti[0].percorso, "/doc/scuola.kv");

        // The search knows the rows that were there before it, the list their last contact.
        for (const char* testo : {"citta", "comune schio", "palestra"}) {
            const auto righe = r->cerca(testo);
            ASSERT_EQ(righe.size(), 1u) << testo;
            EXPECT_EQ(righe[0].ultimoContattoMs, 3000);
            EXPECT_EQ(righe[0].ultimoEsito, EsitoOperazione::Parziale);
        }
        const auto storia = r->storia(7);
        ASSERT_EQ(storia.size(), 3u);
        EXPECT_EQ(storia[0].tipo, TipoOperazione::LetturaEventi);
        EXPECT_EQ(storia[0].file, std::vector<std::string>{"/doc/scuola.evn"});

        // And the register works on as one of this version.
        r->salvaSegreto("abc", TipoSegreto::PasswordRete, "SEGRET");
        EXPECT_EQ(r->segreto("abc", TipoSegreto::PasswordRete), "SEGRET");
        Impianto nuovo;
        nuovo.nome = "Palestra Comunale";
        r->aggiungi(nuovo);
        EXPECT_EQ(r->cerca("palestra").size(), 2u);
    }
}

// All the steps a file needs are one transaction: a step that fails takes the earlier ones back.
TEST(Migrazioni, AStepThatFailsLeavesTheFileAtItsVersion) {
    const std::string percorso = registroVecchio(1);
    {
        SQLite::Database db(percorso, SQLite::OPEN_READWRITE);
        db.exec("CREATE TABLE proprieta (x)");  // the last step creates a table of this name
    }
    EXPECT_THROW(apriRegistro(percorso), ErroreRegistro);
    SQLite::Database db(percorso, SQLite::OPEN_READONLY);
    EXPECT_EQ(versioneSchema(db), 1);
    EXPECT_FALSE(db.tableExists("ricerca"));
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM operazioni").getInt(), 3);
}

}  // namespace
}  // namespace talven::test

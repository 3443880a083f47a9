#include "registro/SchemaRegistro.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <string>

#include "registro/Registro.h"

namespace talven {

namespace {

// Version 1: installations, their link, documents and history.
constexpr const char* kVersione1 = R"sql(
CREATE TABLE impianti (
    id INTEGER PRIMARY KEY,
    uid TEXT NOT NULL UNIQUE,
    nome TEXT NOT NULL UNIQUE COLLATE NOCASE,
    cliente TEXT NOT NULL DEFAULT '',
    indirizzo TEXT NOT NULL DEFAULT '',
    note TEXT NOT NULL DEFAULT '',
    modello TEXT NOT NULL DEFAULT 'korval',
    creato INTEGER NOT NULL,
    modificato INTEGER NOT NULL
);
CREATE TABLE collegamenti (
    impianto INTEGER PRIMARY KEY REFERENCES impianti(id) ON DELETE CASCADE,
    vettore TEXT NOT NULL DEFAULT 'serial',
    porta_seriale INTEGER NOT NULL DEFAULT 1,
    dispositivo TEXT NOT NULL DEFAULT '',
    numero_modem TEXT NOT NULL DEFAULT '',
    host TEXT NOT NULL DEFAULT '',
    porta_rete INTEGER NOT NULL DEFAULT 1001,
    porta_gprs INTEGER NOT NULL DEFAULT 1001,
    ricorda_codice INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE documenti (
    id INTEGER PRIMARY KEY,
    impianto INTEGER NOT NULL REFERENCES impianti(id) ON DELETE CASCADE,
    percorso TEXT NOT NULL,
    dimensione INTEGER NOT NULL DEFAULT 0,
    impronta TEXT NOT NULL DEFAULT '',
    modifica_file INTEGER NOT NULL DEFAULT 0,
    visto INTEGER NOT NULL DEFAULT 0,
    UNIQUE (impianto, percorso)
);
CREATE TABLE operazioni (
    id INTEGER PRIMARY KEY,
    impianto INTEGER NOT NULL REFERENCES impianti(id) ON DELETE CASCADE,
    tipo TEXT NOT NULL,
    inizio INTEGER NOT NULL,
    durata_ms INTEGER NOT NULL DEFAULT 0,
    vettore TEXT NOT NULL DEFAULT '',
    sezioni TEXT NOT NULL DEFAULT '',
    esito TEXT NOT NULL,
    messaggio TEXT NOT NULL DEFAULT ''
);
CREATE INDEX operazioni_impianto ON operazioni(impianto);
CREATE TABLE file_prodotti (
    operazione INTEGER NOT NULL REFERENCES operazioni(id) ON DELETE CASCADE,
    percorso TEXT NOT NULL
);
CREATE INDEX file_prodotti_operazione ON file_prodotti(operazione);
)sql";

// Version 2: full-text search over names, customers, addresses and notes. Words are matched
// without their accents ("citta" finds "Città") and by their start, which the prefix indexes
// keep fast for the first letters typed.
constexpr const char* kVersione2 = R"sql(
CREATE VIRTUAL TABLE ricerca USING fts5(
    nome, cliente, indirizzo, note,
    content='impianti', content_rowid='id',
    tokenize='unicode61 remove_diacritics 2', prefix='1 2 3');
CREATE TRIGGER impianti_ricerca_inserito AFTER INSERT ON impianti BEGIN
    INSERT INTO ricerca(rowid, nome, cliente, indirizzo, note)
        VALUES (new.id, new.nome, new.cliente, new.indirizzo, new.note);
END;
CREATE TRIGGER impianti_ricerca_rimosso AFTER DELETE ON impianti BEGIN
    INSERT INTO ricerca(ricerca, rowid, nome, cliente, indirizzo, note)
        VALUES ('delete', old.id, old.nome, old.cliente, old.indirizzo, old.note);
END;
CREATE TRIGGER impianti_ricerca_modificato AFTER UPDATE OF nome, cliente, indirizzo, note
    ON impianti BEGIN
    INSERT INTO ricerca(ricerca, rowid, nome, cliente, indirizzo, note)
        VALUES ('delete', old.id, old.nome, old.cliente, old.indirizzo, old.note);
    INSERT INTO ricerca(rowid, nome, cliente, indirizzo, note)
        VALUES (new.id, new.nome, new.cliente, new.indirizzo, new.note);
END;
INSERT INTO ricerca(ricerca) VALUES ('rebuild');
)sql";

// Version 3: the last contact kept on the installation, so that the list shows it without
// walking the history; history read newest first by installation; the secrets the register
// keeps when no Secret Service runs, and the register's own properties.
constexpr const char* kVersione3 = R"sql(
ALTER TABLE impianti ADD COLUMN ultimo_contatto INTEGER;
ALTER TABLE impianti ADD COLUMN ultimo_esito TEXT;
DROP INDEX operazioni_impianto;
CREATE INDEX operazioni_impianto_inizio ON operazioni(impianto, inizio DESC, id DESC);
UPDATE impianti SET
    ultimo_contatto = (SELECT o.inizio FROM operazioni o WHERE o.impianto = impianti.id
                       ORDER BY o.inizio DESC, o.id DESC LIMIT 1),
    ultimo_esito = (SELECT o.esito FROM operazioni o WHERE o.impianto = impianti.id
                    ORDER BY o.inizio DESC, o.id DESC LIMIT 1);
CREATE TABLE segreti (
    uid TEXT NOT NULL,
    tipo TEXT NOT NULL,
    valore TEXT NOT NULL,
    PRIMARY KEY (uid, tipo)
);
CREATE TABLE proprieta (
    nome TEXT PRIMARY KEY,
    valore TEXT NOT NULL
);
)sql";

constexpr PassoSchema kPassi[] = {
    {1, kVersione1},
    {2, kVersione2},
    {3, kVersione3},
};
static_assert(std::size(kPassi) == kVersioneRegistro);

}  // namespace

std::span<const PassoSchema> passiSchema() {
    return kPassi;
}

int versioneSchema(SQLite::Database& db) {
    return db.execAndGet("PRAGMA user_version").getInt();
}

void aggiornaSchema(SQLite::Database& db, int finoA) {
    // Quick look first: a file at this version needs no write lock.
    if (versioneSchema(db) == finoA) return;
    // IMMEDIATE: the write lock is taken before the version is read again, so two programs
    // opening an old register together upgrade it once.
    SQLite::Transaction t(db, SQLite::TransactionBehavior::IMMEDIATE);
    const int versione = versioneSchema(db);
    if (versione > kVersioneRegistro)
        throw ErroreRegistro(ErroreRegistro::Tipo::Versione,
                             "Il registro impianti " + db.getFilename() +
                                 " è di una versione più recente di questo programma (" +
                                 std::to_string(versione) + "): resta com'è e non viene usato.");
    for (const PassoSchema& p : kPassi) {
        if (p.versione <= versione || p.versione > finoA) continue;
        db.exec(p.sql);
        db.exec("PRAGMA user_version = " + std::to_string(p.versione));
    }
    t.commit();
}

}  // namespace talven

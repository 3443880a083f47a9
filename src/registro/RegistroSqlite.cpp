#include "registro/RegistroSqlite.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>
#include <unordered_map>

#include "app/FileImpostazioni.h"
#include "registro/RicercaImpianti.h"
#include "registro/SchemaRegistro.h"

namespace talven {

namespace {

using Tipo = ErroreRegistro::Tipo;

// The message for the person of what SQLite reported on the register at `posizione`.
ErroreRegistro traduci(const SQLite::Exception& e, const std::string& posizione) {
    switch (e.getErrorCode()) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            // Busy means another connection kept the lock longer than the attesaMs wait given to
            // the database when it was opened.
            return ErroreRegistro(Tipo::Occupato,
                                  "Il registro impianti è occupato da un altro programma che lo "
                                  "sta modificando (talven o talven-cli). Riprovare tra poco.");
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            // Nothing here deletes or recreates the file, as the message promises.
            return ErroreRegistro(Tipo::Danneggiato, "Il registro impianti " + posizione +
                                                         " è danneggiato e non può essere usato; "
                                                         "il file resta com'è.");
        case SQLITE_FULL:
            return ErroreRegistro(Tipo::Altro,
                                  "Il disco è pieno: il registro impianti non è stato modificato.");
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_AUTH:
            return ErroreRegistro(Tipo::NonApribile, "Impossibile usare il registro impianti " +
                                                         posizione + ": " + e.getErrorStr() + ".");
        // Any code not listed becomes Altro, carrying SQLite's own text.
        default:
            return ErroreRegistro(Tipo::Altro,
                                  "Errore del registro impianti " + posizione + ": " + e.what());
    }
}

// Produces 32 hexadecimal digits from four 32-bit values of random_device, each read four bits at
// a time from the lowest: v = 0x1234ABCD adds "dcba4321".
std::string nuovoUid() {
    std::random_device caso;
    std::string uid;
    static constexpr char kCifre[] = "0123456789abcdef";
    for (int i = 0; i < 4; ++i) {
        uint32_t v = caso();
        for (int j = 0; j < 8; ++j, v >>= 4) uid += kCifre[v & 0xF];
    }
    return uid;
}

// The file of the register, private to its owner: created so when it is not there (with its
// folder), made so when it is there with more than owner access. SQLite gives the journal
// files the database file's own permissions.
void preparaFile(const std::string& percorso) {
    namespace fs = std::filesystem;
    const fs::path file(percorso);
    std::error_code errore;
    // Only a missing folder is created and restricted. create_directories may also make parent
    // folders, but only the innermost one is set to 0700.
    if (file.has_parent_path() && !fs::exists(file.parent_path(), errore)) {
        fs::create_directories(file.parent_path(), errore);
        if (errore)
            throw ErroreRegistro(Tipo::NonApribile, "Impossibile creare la cartella " +
                                                        file.parent_path().string() + ": " +
                                                        errore.message() + ".");
        ::chmod(file.parent_path().c_str(), 0700);
    }
    // O_NONBLOCK keeps a FIFO at this path from blocking the open. O_CREAT with 0600 makes a
    // missing file empty and private before SQLite ever opens it.
    const int fd = ::open(percorso.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0)
        throw ErroreRegistro(Tipo::NonApribile, "Impossibile aprire il registro impianti " +
                                                    percorso + ": " + std::strerror(errno) + ".");
    struct stat st {};
    const bool regolare = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    // Only the group and other bits are dropped, so 0644 becomes 0600 and 0600 is left alone.
    if (regolare && (st.st_mode & 077)) ::fchmod(fd, st.st_mode & 0700);
    ::close(fd);
    // The test comes after the close, so the throw does not leak the descriptor.
    if (!regolare)
        throw ErroreRegistro(Tipo::NonApribile,
                             "Il registro impianti " + percorso + " non è un file regolare.");
}

class RegistroSqlite final : public Registro {
  public:
    RegistroSqlite(const std::string& percorso, const OpzioniRegistro& o)
        : posizione_(percorso),
          db_(percorso, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, o.attesaMs) {
        // SQLite enforces foreign keys only on a connection that turns them on, so this must run
        // on every open.
        db_.exec("PRAGMA foreign_keys = ON");
        // A confirmed change is on disk before the call returns, whatever happens after.
        db_.exec("PRAGMA synchronous = FULL");
        // What is deleted (a secret moved to the keyring, an installation removed) is
        // overwritten, not left in free pages.
        db_.exec("PRAGMA secure_delete = ON");
        // Readers and one writer at a time, across processes. The mode is kept in the file; a
        // file system without shared memory keeps the rollback journal, which works as well.
        db_.execAndGet("PRAGMA journal_mode = WAL");
        // A negative versione means this program's kVersioneRegistro; any other value asks for
        // that version.
        aggiornaSchema(db_, o.versione < 0 ? kVersioneRegistro : o.versione);
    }

    // Validation, uid, insert and documents run in one write transaction, so a failure on any
    // document leaves no installation behind.
    int64_t aggiungi(const Impianto& i) override {
        return scrittura([&] {
            verifica(i);
            Impianto nuovo = i;
            // A uid the caller gives is kept, so an installation keeps the same uid on every
            // machine.
            if (nuovo.uid.empty()) nuovo.uid = nuovoUid();
            const int64_t id = inserisci(nuovo, adessoMs());
            for (const auto& d : i.documenti) scriviDocumento(id, d);
            return id;
        });
    }

    void modifica(const Impianto& i) override {
        scrittura([&] {
            verifica(i);
            // nomeLibero excludes the installation's own id, so keeping the same name is allowed.
            nomeLibero(i);
            auto& q = istruzione(
                "UPDATE impianti SET nome = ?2, cliente = ?3, indirizzo = ?4, "
                "note = ?5, modello = ?6, modificato = ?7 WHERE id = ?1");
            q.bind(1, i.id);
            legaDati(q, i, adessoMs());
            // The UPDATE reports 0 changed rows when the id does not exist. The throw then rolls
            // the transaction back.
            if (q.exec() == 0) nonTrovato(i.nome);
            // true selects INSERT OR REPLACE, so a link row already there is replaced instead of
            // refused. Documents are left as they are.
            scriviCollegamento(i.id, i.collegamento, true);
            return 0;
        });
    }

    void rimuovi(int64_t id) override {
        scrittura([&] {
            // The secrets go first, because their subquery finds the uid through the impianti row
            // that the next statement deletes. In the other order they would stay behind.
            auto& s = istruzione(
                "DELETE FROM segreti WHERE uid = (SELECT uid FROM impianti "
                "WHERE id = ?1)");
            s.bind(1, id);
            s.exec();
            auto& q = istruzione("DELETE FROM impianti WHERE id = ?1");
            q.bind(1, id);
            // An unknown id throws NonTrovato, and the rollback also undoes the secret delete.
            if (q.exec() == 0) nonTrovato(std::to_string(id));
            return 0;
        });
    }

    std::optional<Impianto> impianto(int64_t id) override {
        return lettura([&] { return carica("i.id = ?1", [&](auto& q) { q.bind(1, id); }); });
    }

    std::optional<Impianto> impiantoPerNome(const std::string& nome) override {
        return lettura([&] { return carica("i.nome = ?1", [&](auto& q) { q.bind(1, nome); }); });
    }

    std::vector<RigaImpianto> cerca(const std::string& testo, size_t limite) override {
        return lettura([&] {
            // An empty search query adds no WHERE clause, so every installation is listed, by
            // name.
            const std::string interrogazione = interrogazioneRicerca(testo);
            std::string sql =
                "SELECT id, nome, cliente, indirizzo, modello, ultimo_contatto, ultimo_esito "
                "FROM impianti";
            if (!interrogazione.empty())
                sql += " WHERE id IN (SELECT rowid FROM ricerca WHERE ricerca MATCH ?1)";
            sql += " ORDER BY nome LIMIT ?2";
            auto& q = istruzione(sql);
            if (!interrogazione.empty()) q.bind(1, interrogazione);
            // SQLite treats LIMIT -1 as no limit, so limite 0 lists everything, while limite 20
            // gives at most 20 lines.
            q.bind(2, limite ? int64_t(limite) : int64_t(-1));
            std::vector<RigaImpianto> righe;
            while (q.executeStep()) {
                RigaImpianto r;
                r.id = q.getColumn(0).getInt64();
                r.nome = q.getColumn(1).getString();
                r.cliente = q.getColumn(2).getString();
                r.indirizzo = q.getColumn(3).getString();
                // An unknown model key keeps the default Korval instead of failing the whole list.
                r.modello = modelloDaChiave(q.getColumn(4).getString()).value_or(r.modello);
                if (!q.getColumn(5).isNull()) r.ultimoContattoMs = q.getColumn(5).getInt64();
                // An unknown outcome key leaves ultimoEsito empty, as if there had been no
                // contact.
                if (!q.getColumn(6).isNull())
                    r.ultimoEsito = esitoDaChiave(q.getColumn(6).getString());
                righe.push_back(std::move(r));
            }
            return righe;
        });
    }

    size_t numeroImpianti() override {
        return lettura(
            [&] { return size_t(db_.execAndGet("SELECT count(*) FROM impianti").getInt64()); });
    }

    void registraDocumento(int64_t impianto, const DocumentoImpianto& d) override {
        scrittura([&] {
            // Checking first gives NonTrovato with its own message for an unknown id, instead of a
            // constraint error from the insert.
            esiste(impianto);
            scriviDocumento(impianto, d);
            return 0;
        });
    }

    void rimuoviDocumento(int64_t impianto, const std::string& percorso) override {
        scrittura([&] {
            // There is no existence check: removing a path or installation that is not there does
            // nothing and is no error.
            auto& q = istruzione("DELETE FROM documenti WHERE impianto = ?1 AND percorso = ?2");
            q.bind(1, impianto);
            q.bind(2, percorso);
            q.exec();
            return 0;
        });
    }

    int64_t registraOperazione(int64_t impianto, const Operazione& o) override {
        return scrittura([&] {
            // As in registraDocumento, an unknown installation gives NonTrovato before anything is
            // written.
            esiste(impianto);
            return scriviOperazione(impianto, o);
        });
    }

    std::vector<Operazione> storia(int64_t impianto, size_t limite) override {
        return lettura([&] { return leggiStoria(impianto, limite); });
    }

    std::optional<std::string> segreto(const std::string& uid, TipoSegreto tipo) override {
        return lettura([&]() -> std::optional<std::string> {
            auto& q = istruzione("SELECT valore FROM segreti WHERE uid = ?1 AND tipo = ?2");
            q.bind(1, uid);
            // The type is stored as its chiave text, the same key used when saving and deleting.
            q.bind(2, chiave(tipo));
            if (!q.executeStep()) return std::nullopt;
            return q.getColumn(0).getString();
        });
    }

    void salvaSegreto(const std::string& uid, TipoSegreto tipo, const std::string& v) override {
        scrittura([&] {
            // Positional VALUES: the columns of segreti must be uid, type and value in that order.
            auto& q = istruzione("INSERT OR REPLACE INTO segreti VALUES (?1, ?2, ?3)");
            q.bind(1, uid);
            q.bind(2, chiave(tipo));
            q.bind(3, v);
            q.exec();
            return 0;
        });
    }

    void eliminaSegreto(const std::string& uid, TipoSegreto tipo) override {
        scrittura([&] {
            auto& q = istruzione("DELETE FROM segreti WHERE uid = ?1 AND tipo = ?2");
            q.bind(1, uid);
            q.bind(2, chiave(tipo));
            q.exec();
            return 0;
        });
    }

    bool primoAvvisoSegreti() override {
        return scrittura([&] {
            // exec returns the rows changed: 1 when the row is first inserted, and 0 afterwards,
            // when OR IGNORE skips it. The write lock serialises processes that ask at the same
            // moment.
            return db_.exec(
                       "INSERT OR IGNORE INTO proprieta VALUES ('avviso-segreti-nel-registro', "
                       "'1')") == 1;
        });
    }

    std::vector<ImpiantoCompleto> esporta() override {
        return lettura([&] {
            std::vector<ImpiantoCompleto> tutti;
            // The ids are gathered in name order and the statement is stepped to its end before
            // each installation is loaded, all inside one read transaction that sees a single
            // state.
            auto& q = istruzione("SELECT id FROM impianti ORDER BY nome");
            std::vector<int64_t> id;
            while (q.executeStep()) id.push_back(q.getColumn(0).getInt64());
            for (int64_t i : id) {
                ImpiantoCompleto c;
                // Inside the same read transaction the row just listed cannot vanish, so carica
                // always finds it here.
                c.impianto = *carica("i.id = ?1", [&](auto& s) { s.bind(1, i); });
                c.storia = leggiStoria(i, 0);
                tutti.push_back(std::move(c));
            }
            return tutti;
        });
    }

    // Works in two passes inside one write transaction. The first pass validates every
    // installation and finds clashes. Without sostituisci it only collects their names; with it,
    // it deletes the clashing rows. The second pass inserts every installation with its documents
    // and history. Any throw rolls back all of it.
    void importa(const std::vector<ImpiantoCompleto>& impianti, bool sostituisci) override {
        scrittura([&] {
            std::string presenti;
            for (const auto& c : impianti) {
                verifica(c.impianto);
                // Matching on uid as well catches the same installation renamed elsewhere. An
                // import named "B" whose uid belongs to the stored "A" counts "A" as present.
                auto& q = istruzione("SELECT id, nome FROM impianti WHERE nome = ?1 OR uid = ?2");
                q.bind(1, c.impianto.nome);
                q.bind(2, c.impianto.uid);
                std::vector<int64_t> daTogliere;
                while (q.executeStep()) {
                    daTogliere.push_back(q.getColumn(0).getInt64());
                    presenti +=
                        (presenti.empty() ? "\"" : ", \"") + q.getColumn(1).getString() + "\"";
                }
                if (!sostituisci) continue;
                for (int64_t id : daTogliere) {
                    auto& d = istruzione("DELETE FROM impianti WHERE id = ?1");
                    d.bind(1, id);
                    d.exec();
                }
            }
            // The throw comes after the loop, so the message names every clash, for example "A",
            // "B", and not just the first.
            if (!presenti.empty() && !sostituisci)
                throw ErroreRegistro(Tipo::Duplicato, "Impianti già presenti nel registro: " +
                                                          presenti + ". Nulla è stato importato.");
            const int64_t adesso = adessoMs();
            for (const auto& c : impianti) {
                Impianto i = c.impianto;
                if (i.uid.empty()) i.uid = nuovoUid();
                // inserisci runs nomeLibero again, so two entries with the same name in the import
                // list itself throw Duplicato on the second one.
                const int64_t id = inserisci(i, adesso);
                for (const auto& d : i.documenti) scriviDocumento(id, d);
                // Oldest first, so that the last contact ends on the newest.
                for (auto o = c.storia.rbegin(); o != c.storia.rend(); ++o)
                    scriviOperazione(id, *o);
            }
            return 0;
        });
    }

    std::string posizione() const override { return posizione_; }

  private:
    // Runs `f` in one transaction and turns SQLite's failures into the person's messages. A
    // change takes the write lock at its start (IMMEDIATE) and waits for it there, never
    // half-way; a reading sees one state of the file and never waits for a writer.
    template <typename F>
    auto transazione(SQLite::TransactionBehavior modo, F&& f) -> decltype(f()) {
        try {
            // IMMEDIATE takes the write lock at BEGIN, so the busy wait happens here and never
            // after part of the work is done. DEFERRED takes no lock until the first read.
            SQLite::Transaction t(db_, modo);
            // Gone before the transaction ends, however it ends: no statement stays half-read.
            struct Azzera {
                RegistroSqlite& r;
                ~Azzera() { r.azzeraIstruzioni(); }
            } azzera{*this};
            // Because azzera is declared after t, it is destroyed first. On an exception the
            // statements are reset before t's destructor rolls the transaction back.
            auto r = f();
            // Statements still mid-step are reset before the commit. Azzera then runs again, but
            // finds usate_ empty.
            azzeraIstruzioni();
            t.commit();
            return r;
        } catch (const SQLite::Exception& e) {
            // Only SQLite exceptions are translated. An ErroreRegistro thrown by f, such as
            // NonTrovato or Duplicato, passes through unchanged after the rollback.
            throw traduci(e, posizione_);
        }
    }
    template <typename F>
    auto scrittura(F&& f) -> decltype(f()) {
        return transazione(SQLite::TransactionBehavior::IMMEDIATE, std::forward<F>(f));
    }
    template <typename F>
    auto lettura(F&& f) -> decltype(f()) {
        return transazione(SQLite::TransactionBehavior::DEFERRED, std::forward<F>(f));
    }

    // The statement of `sql`, prepared once and kept; reset and unbound for this use.
    SQLite::Statement& istruzione(const std::string& sql) {
        // The cache key is the full SQL text, so each variant, such as the two forms of
        // scriviCollegamento or each condition of carica, gets its own statement. Asking again for
        // the same SQL resets the statement returned earlier, so a caller must be done stepping it
        // first.
        auto& s = istruzioni_[sql];
        if (!s) {
            s = std::make_unique<SQLite::Statement>(db_, sql);
        } else {
            // Resetting and clearing the bindings keep values from the previous use out of this
            // one.
            s->tryReset();
            s->clearBindings();
        }
        // The statement is recorded so that the transaction resets it at its end. The same
        // statement may be listed twice, and resetting it twice does no harm.
        usate_.push_back(s.get());
        return *s;
    }
    void azzeraIstruzioni() {
        for (SQLite::Statement* s : usate_) s->tryReset();
        usate_.clear();
    }

    [[noreturn]] void nonTrovato(const std::string& chi) {
        throw ErroreRegistro(Tipo::NonTrovato, "Nessun impianto " + chi + " nel registro.");
    }

    [[noreturn]] void duplicato(const std::string& nome) {
        throw ErroreRegistro(Tipo::Duplicato, "Esiste già un impianto di nome \"" + nome + "\".");
    }

    void verifica(const Impianto& i) {
        if (auto e = verificaImpianto(i); !e.empty()) throw ErroreRegistro(Tipo::NonValido, e);
    }

    void esiste(int64_t id) {
        auto& q = istruzione("SELECT 1 FROM impianti WHERE id = ?1");
        q.bind(1, id);
        if (!q.executeStep()) nonTrovato(std::to_string(id));
    }

    // Refuses a name another installation has (whatever its case).
    void nomeLibero(const Impianto& i) {
        // id <> ?2 exempts the installation's own row. inserisci passes id 0, so every existing
        // row counts there.
        auto& c = istruzione("SELECT 1 FROM impianti WHERE nome = ?1 AND id <> ?2");
        c.bind(1, i.nome);
        c.bind(2, i.id);
        if (c.executeStep()) duplicato(i.nome);
    }

    // Name, customer, address, notes, model and the time of the change as ?2 .. ?7.
    static void legaDati(SQLite::Statement& q, const Impianto& i, int64_t adesso) {
        q.bind(2, i.nome);
        q.bind(3, i.cliente);
        q.bind(4, i.indirizzo);
        q.bind(5, i.note);
        q.bind(6, chiave(i.modello));
        // In the INSERT of inserisci, ?7 fills both creato and modificato.
        q.bind(7, adesso);
    }

    int64_t inserisci(const Impianto& i, int64_t adesso) {
        Impianto nuovo = i;
        // An id the caller carries, for example from an export, names no row of this register, so
        // it must not exempt one from the name check.
        nuovo.id = 0;
        nomeLibero(nuovo);
        auto& q = istruzione(
            "INSERT INTO impianti (uid, nome, cliente, indirizzo, note, modello, "
            "creato, modificato) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?7)");
        q.bind(1, i.uid);
        legaDati(q, i, adesso);
        q.exec();
        // The id is read right after the impianti insert, before scriviCollegamento inserts a row
        // of its own.
        const int64_t id = db_.getLastInsertRowid();
        // false selects a plain INSERT: a new installation has no link row yet.
        scriviCollegamento(id, i.collegamento, false);
        return id;
    }

    void scriviCollegamento(int64_t id, const CollegamentoImpianto& c, bool sostituisci) {
        auto& q = istruzione(std::string(sostituisci ? "INSERT OR REPLACE" : "INSERT") +
                             " INTO collegamenti (impianto, vettore, porta_seriale, "
                             "dispositivo, numero_modem, host, porta_rete, porta_gprs, "
                             "ricorda_codice) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
        q.bind(1, id);
        q.bind(2, chiave(c.vettore));
        // The ports are widened to int so that their plain numeric values are stored.
        q.bind(3, int(c.portaSeriale));
        q.bind(4, c.dispositivo);
        q.bind(5, c.numeroModem);
        q.bind(6, c.host);
        q.bind(7, int(c.portaRete));
        q.bind(8, int(c.portaGprs));
        // The flag is stored as 0 or 1, and carica reads any non-zero value as true.
        q.bind(9, c.ricordaCodice ? 1 : 0);
        q.exec();
    }

    void scriviDocumento(int64_t id, const DocumentoImpianto& d) {
        // An upsert on (impianto, percorso): seeing the same path again updates its size, hash and
        // times in place. ON CONFLICT with a target requires a unique index on those columns.
        auto& q = istruzione(
            "INSERT INTO documenti (impianto, percorso, dimensione, impronta, "
            "modifica_file, visto) VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
            "ON CONFLICT (impianto, percorso) DO UPDATE SET "
            "dimensione = excluded.dimensione, impronta = excluded.impronta, "
            "modifica_file = excluded.modifica_file, visto = excluded.visto");
        q.bind(1, id);
        q.bind(2, d.percorso);
        q.bind(3, d.dimensione);
        q.bind(4, d.impronta);
        q.bind(5, d.modificaFileMs);
        q.bind(6, d.vistoMs);
        q.exec();
    }

    int64_t scriviOperazione(int64_t impianto, const Operazione& o) {
        auto& q = istruzione(
            "INSERT INTO operazioni (impianto, tipo, inizio, durata_ms, vettore, "
            "sezioni, esito, messaggio) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
        q.bind(1, impianto);
        q.bind(2, chiave(o.tipo));
        q.bind(3, o.inizioMs);
        q.bind(4, o.durataMs);
        q.bind(5, o.vettore);
        q.bind(6, o.sezioni);
        q.bind(7, chiave(o.esito));
        q.bind(8, o.messaggio);
        q.exec();
        // The operation id is taken before the file inserts change the last insert rowid.
        const int64_t id = db_.getLastInsertRowid();
        for (const auto& f : o.file) {
            // The rowid of each file row keeps the insertion order, which leggiStoria sorts by.
            auto& p = istruzione("INSERT INTO file_prodotti VALUES (?1, ?2)");
            p.bind(1, id);
            p.bind(2, f);
            p.exec();
        }
        auto& u = istruzione(
            "UPDATE impianti SET ultimo_contatto = ?2, ultimo_esito = ?3 "
            "WHERE id = ?1 AND (ultimo_contatto IS NULL OR ultimo_contatto <= ?2)");
        u.bind(1, impianto);
        u.bind(2, o.inizioMs);
        u.bind(3, chiave(o.esito));
        u.exec();
        return id;
    }

    template <typename Lega>
    std::optional<Impianto> carica(const char* condizione, Lega lega) {
        // The LEFT JOIN still loads an installation with no link row, giving it the default link.
        auto& q = istruzione(std::string("SELECT i.id, i.uid, i.nome, i.cliente, i.indirizzo, "
                                         "i.note, i.modello, c.vettore, c.porta_seriale, "
                                         "c.dispositivo, c.numero_modem, c.host, c.porta_rete, "
                                         "c.porta_gprs, c.ricorda_codice FROM impianti i "
                                         "LEFT JOIN collegamenti c ON c.impianto = i.id WHERE ") +
                             condizione);
        lega(q);
        // Only the first row is used: the conditions passed in are on the id or the name.
        if (!q.executeStep()) return std::nullopt;
        Impianto i;
        i.id = q.getColumn(0).getInt64();
        i.uid = q.getColumn(1).getString();
        i.nome = q.getColumn(2).getString();
        i.cliente = q.getColumn(3).getString();
        i.indirizzo = q.getColumn(4).getString();
        i.note = q.getColumn(5).getString();
        i.modello = modelloDaChiave(q.getColumn(6).getString()).value_or(i.modello);
        auto& c = i.collegamento;
        // A NULL vettore means no link row, so every field keeps its default.
        if (!q.getColumn(7).isNull()) {
            c.vettore = vettoreDaChiave(q.getColumn(7).getString()).value_or(c.vettore);
            c.portaSeriale = uint8_t(q.getColumn(8).getInt());
            c.dispositivo = q.getColumn(9).getString();
            c.numeroModem = q.getColumn(10).getString();
            c.host = q.getColumn(11).getString();
            c.portaRete = uint16_t(q.getColumn(12).getInt());
            c.portaGprs = uint16_t(q.getColumn(13).getInt());
            c.ricordaCodice = q.getColumn(14).getInt() != 0;
        }
        auto& d = istruzione(
            "SELECT percorso, dimensione, impronta, modifica_file, visto FROM "
            "documenti WHERE impianto = ?1 ORDER BY visto DESC, id DESC");
        d.bind(1, i.id);
        // The braced values follow the field order of DocumentoImpianto: path, size, hash, file
        // change time, seen time.
        while (d.executeStep())
            i.documenti.push_back({d.getColumn(0).getString(), d.getColumn(1).getInt64(),
                                   d.getColumn(2).getString(), d.getColumn(3).getInt64(),
                                   d.getColumn(4).getInt64()});
        return i;
    }

    // The LIMIT sits in the subquery, so it counts operations and not joined rows. With limite 2
    // and operations carrying 3 and 1 files, four rows come back and make two operations.
    std::vector<Operazione> leggiStoria(int64_t impianto, size_t limite) {
        auto& q = istruzione(
            "SELECT o.id, o.tipo, o.inizio, o.durata_ms, o.vettore, o.sezioni, o.esito, "
            "o.messaggio, f.percorso FROM (SELECT * FROM operazioni WHERE impianto = ?1 "
            "ORDER BY inizio DESC, id DESC LIMIT ?2) o LEFT JOIN file_prodotti f ON "
            "f.operazione = o.id ORDER BY o.inizio DESC, o.id DESC, f.rowid");
        q.bind(1, impianto);
        q.bind(2, limite ? int64_t(limite) : int64_t(-1));
        std::vector<Operazione> storia;
        while (q.executeStep()) {
            const int64_t id = q.getColumn(0).getInt64();
            // Ordering by o.id after inizio keeps the rows of one operation adjacent, so a new id
            // always starts a new Operazione.
            if (storia.empty() || storia.back().id != id) {
                Operazione o;
                o.id = id;
                o.tipo = tipoDaChiave(q.getColumn(1).getString()).value_or(o.tipo);
                o.inizioMs = q.getColumn(2).getInt64();
                o.durataMs = q.getColumn(3).getInt64();
                o.vettore = q.getColumn(4).getString();
                o.sezioni = q.getColumn(5).getString();
                o.esito = esitoDaChiave(q.getColumn(6).getString()).value_or(o.esito);
                o.messaggio = q.getColumn(7).getString();
                storia.push_back(std::move(o));
            }
            // An operation with no files comes back as one row with a NULL path and gets an empty
            // file list.
            if (!q.getColumn(8).isNull()) storia.back().file.push_back(q.getColumn(8).getString());
        }
        return storia;
    }

    std::string posizione_;
    SQLite::Database db_;
    // Declared after db_, so the statements are destroyed before the database that owns them is
    // closed.
    std::unordered_map<std::string, std::unique_ptr<SQLite::Statement>> istruzioni_;
    // The statements handed out during the current transaction, which transazione resets at its
    // end.
    std::vector<SQLite::Statement*> usate_;
};

}  // namespace

std::string percorsoRegistro() {
    return cartellaDati() + "/" + kNomeFileRegistro;
}

std::unique_ptr<Registro> apriRegistro(const std::string& percorso, OpzioniRegistro opzioni) {
    // The file is prepared first, so SQLite always finds an owner-only file and never creates it
    // with default permissions. ErroreRegistro from here is outside the try and passes unchanged.
    preparaFile(percorso);
    try {
        return std::make_unique<RegistroSqlite>(percorso, opzioni);
    } catch (const SQLite::Exception& e) {
        throw traduci(e, percorso);
    }
}

}  // namespace talven

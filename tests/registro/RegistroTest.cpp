// The register's storage: installations with their link, documents and history, the private
// file, unique names, search, and what a damaged, locked or newer file does.

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "EnvGuard.h"
#include "FixtureRegistro.h"
#include "Paths.h"
#include "registro/RegistroSqlite.h"

namespace talven::test {
namespace {

using Tipo = ErroreRegistro::Tipo;

// Runs f and returns the type of the ErroreRegistro it throws, or Altro when nothing is thrown.
// Any other exception type escapes to the test.
template <typename F>
Tipo erroreDi(F&& f) {
    try {
        f();
    } catch (const ErroreRegistro& e) {
        return e.tipo();
    }
    return Tipo::Altro;
}

TEST(Registro, AnInstallationComesBackWithItsLinkAndDocuments) {
    const std::string percorso = cartellaTemporanea() + "/impianti.sqlite";
    auto r = apriRegistro(percorso);
    Impianto i = impiantoDiProva("Villa Rossi", "Mario Rossi", "Via Roma 1, Vicenza");
    i.note = "Cancello sul retro";
    i.modello = ModelloImpianto::Vestra;
    i.collegamento.vettore = Vettore::ModemGsm;
    i.collegamento.portaSeriale = 3;
    i.collegamento.numeroModem = "0444 123456";
    i.collegamento.ricordaCodice = true;
    // A document with size 1234, a 64-character string and two millisecond times; it must come
    // back equal as a whole.
    i.documenti = {{"/casa/villa.kv", 1234, std::string(64, 'a'), 1700000000000, 1700000001000}};
    // aggiungi returns the new row id, positive on success.
    const int64_t id = r->aggiungi(i);
    ASSERT_GT(id, 0);

    // Looked up by id and by the name in capitals, so impiantoPerNome ignores case. Both results
    // must match the stored fields, including a 32-character uid the register generated.
    for (auto letto : {r->impianto(id), r->impiantoPerNome("VILLA ROSSI")}) {
        ASSERT_TRUE(letto);
        EXPECT_EQ(letto->id, id);
        EXPECT_EQ(letto->uid.size(), 32u);
        EXPECT_EQ(letto->nome, "Villa Rossi");
        EXPECT_EQ(letto->note, "Cancello sul retro");
        EXPECT_EQ(letto->modello, ModelloImpianto::Vestra);
        EXPECT_EQ(letto->collegamento, i.collegamento);
        EXPECT_EQ(letto->documenti, i.documenti);
    }

    // An edit keeps the documents; a document seen again is updated, not doubled.
    Impianto m = *r->impianto(id);
    m.nome = "Villa Rossi Mario";
    m.collegamento = {Vettore::Rete, 1, "", "", "10.0.0.5", 1002, 1001, false};
    m.documenti.clear();
    // modifica leaves the stored documents alone even though m.documenti was cleared. Documents
    // change only through registraDocumento and rimuoviDocumento.
    r->modifica(m);
    DocumentoImpianto d = i.documenti[0];
    d.dimensione = 4321;
    // The same path registered again with size 4321 replaces the earlier entry, leaving one
    // document.
    r->registraDocumento(id, d);
    const auto dopo = r->impianto(id);
    EXPECT_EQ(dopo->nome, "Villa Rossi Mario");
    EXPECT_EQ(dopo->collegamento.host, "10.0.0.5");
    ASSERT_EQ(dopo->documenti.size(), 1u);
    EXPECT_EQ(dopo->documenti[0].dimensione, 4321);
    r->rimuoviDocumento(id, d.percorso);
    EXPECT_TRUE(r->impianto(id)->documenti.empty());

    // After rimuovi, impianto returns an empty result and the count drops to 0.
    r->rimuovi(id);
    EXPECT_FALSE(r->impianto(id));
    EXPECT_EQ(r->numeroImpianti(), 0u);
}

TEST(Registro, NamesAreUniqueAndInstallationsValid) {
    auto r = apriRegistro(cartellaTemporanea() + "/impianti.sqlite");
    const int64_t a = r->aggiungi(impiantoDiProva("Bianchi"));
    const int64_t b = r->aggiungi(impiantoDiProva("Verdi"));
    // Names collide regardless of case, both when adding and when renaming another installation to
    // a name in use.
    EXPECT_EQ(erroreDi([&] { r->aggiungi(impiantoDiProva("BIANCHI")); }), Tipo::Duplicato);
    Impianto rinominato = *r->impianto(b);
    rinominato.nome = "bianchi";
    EXPECT_EQ(erroreDi([&] { r->modifica(rinominato); }), Tipo::Duplicato);

    // A name of only spaces counts as missing, serial port 15 is out of range, and a network link
    // needs a host; each is refused with NonValido.
    Impianto senzaNome = impiantoDiProva("   ");
    Impianto portaErrata = impiantoDiProva("Porta");
    portaErrata.collegamento.portaSeriale = 15;
    Impianto reteSenzaHost = impiantoDiProva("Rete");
    reteSenzaHost.collegamento.vettore = Vettore::Rete;
    for (const Impianto& i : {senzaNome, portaErrata, reteSenzaHost})
        EXPECT_EQ(erroreDi([&] { r->aggiungi(i); }), Tipo::NonValido) << i.nome;

    // Missing ids give NonTrovato for both recording and removal, and no failed call changed the
    // count.
    EXPECT_EQ(erroreDi([&] { r->registraOperazione(9999, Operazione{}); }), Tipo::NonTrovato);
    EXPECT_EQ(erroreDi([&] { r->rimuovi(9999); }), Tipo::NonTrovato);
    EXPECT_EQ(r->numeroImpianti(), 2u);
    EXPECT_TRUE(r->impianto(a));
}

// The file and its journal are the owner's only: a new one, and one an older copy left open to
// everyone. The folder made for it too.
TEST(Registro, TheFileIsPrivateToItsOwner) {
    const std::string cartella = cartellaTemporanea() + "/dati/talven";
    const std::string percorso = cartella + "/impianti.sqlite";
    // Returns the permission bits of a path, or 0 when stat fails, so a missing file fails the
    // comparison instead of matching.
    auto modo = [](const std::string& p) {
        struct stat st {};
        return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 0777 : 0u;
    };
    {
        auto r = apriRegistro(percorso);
        // Adding and recording writes to the database, so the -wal and -shm files exist when their
        // modes are checked.
        r->registraOperazione(r->aggiungi(impiantoDiProva("Uno")), Operazione{});
        EXPECT_EQ(modo(cartella), 0700u);
        // The folder made by apriRegistro is 0700, and the file, -wal and -shm are each 0600.
        for (const char* f : {"", "-wal", "-shm"}) EXPECT_EQ(modo(percorso + f), 0600u) << f;
    }
    ::chmod(percorso.c_str(), 0644);
    // After the first handle closes at the end of its block, the file was widened to 0644.
    // Reopening must narrow it back to 0600 and keep the one installation.
    auto r = apriRegistro(percorso);
    EXPECT_EQ(modo(percorso), 0600u);
    EXPECT_EQ(r->numeroImpianti(), 1u);
}

TEST(Registro, LivesInTheXdgDataFolder) {
    {
        // An absolute XDG_DATA_HOME is used as given, with talven/impianti.sqlite appended.
        EnvGuard xdg("XDG_DATA_HOME", "/dati/utente");
        EXPECT_EQ(percorsoRegistro(), "/dati/utente/talven/impianti.sqlite");
    }
    EnvGuard casa("HOME", "/casa/installatore");
    // A null, an empty and a relative XDG_DATA_HOME all fall back to HOME/.local/share. A relative
    // value is ignored rather than resolved against the working directory.
    for (const char* v : {static_cast<const char*>(nullptr), "", "relativa"}) {
        EnvGuard xdg("XDG_DATA_HOME", v);
        EXPECT_EQ(percorsoRegistro(), "/casa/installatore/.local/share/talven/impianti.sqlite");
    }
}

TEST(Registro, HistoryNewestFirstAndTheLastContact) {
    auto r = apriRegistro(cartellaTemporanea() + "/impianti.sqlite");
    const int64_t id = r->aggiungi(impiantoDiProva("Storia"));
    // With no operations, the search row has no last contact.
    EXPECT_FALSE(r->cerca("Storia")[0].ultimoContattoMs);
    Operazione lettura =
        operazioneDiProva(TipoOperazione::Lettura, 2000, EsitoOperazione::Riuscita);
    lettura.file = {"/casa/letto.kv", "/casa/copia.kv"};
    lettura.sezioni = "central,terminals";
    lettura.messaggio = "Lettura programmazioni KORVAL correttamente eseguita.";
    r->registraOperazione(id, lettura);
    r->registraOperazione(
        id, operazioneDiProva(TipoOperazione::Scrittura, 3000, EsitoOperazione::Fallita));
    // Recorded late, but older: the last contact stays on the newest.
    r->registraOperazione(
        id, operazioneDiProva(TipoOperazione::Orologio, 1000, EsitoOperazione::Riuscita));

    // History is sorted by start, newest first, not by insertion: 3000 Scrittura, 2000 Lettura,
    // 1000 Orologio.
    const auto storia = r->storia(id);
    ASSERT_EQ(storia.size(), 3u);
    EXPECT_EQ(storia[0].tipo, TipoOperazione::Scrittura);
    EXPECT_EQ(storia[2].tipo, TipoOperazione::Orologio);
    // The Lettura, with its two files, sections and message, comes back equal once the id the
    // register assigned is copied over.
    Operazione attesa = lettura;
    attesa.id = storia[1].id;
    EXPECT_EQ(storia[1], attesa);
    // The second argument of storia caps the number of entries returned.
    EXPECT_EQ(r->storia(id, 1).size(), 1u);
    // Last contact is the largest start, 3000, with that operation's outcome, Fallita. The entry
    // at 1000 was recorded later but doesn't replace it.
    const auto riga = r->cerca("Storia")[0];
    EXPECT_EQ(riga.ultimoContattoMs, 3000);
    EXPECT_EQ(riga.ultimoEsito, EsitoOperazione::Fallita);

    // Removing the installation removes its history too.
    r->rimuovi(id);
    EXPECT_TRUE(r->storia(id).empty());
}

TEST(Registro, SearchFindsEveryWordAtTheStartOfAWord) {
    auto r = apriRegistro(cartellaTemporanea() + "/impianti.sqlite");
    r->aggiungi(impiantoDiProva("Villa Rossi", "Mario Rossi", "Via Roma 1, Vicenza"));
    r->aggiungi(impiantoDiProva("Condominio Aurora", "Amministrazione Bianchi", "Corso Città 5"));
    Impianto note = impiantoDiProva("Farmacia Centrale", "Dott. Verdi", "Piazza Duomo, Schio");
    note.note = "Sirena esterna sostituita; chiave dal vicino \"Rossi\"";
    r->aggiungi(note);

    struct Caso {
        const char* testo;
        std::vector<std::string> nomi;
    };
    // Expected names are in alphabetical order. Every word must begin some word of the name,
    // customer, address or notes. Accents are folded on both sides, and commas separate words.
    // Quotes, OR and NEAR are plain words, so a word that begins nothing empties the result.
    // Punctuation-only input matches everything, like an empty query.
    const Caso casi[] = {
        {"", {"Condominio Aurora", "Farmacia Centrale", "Villa Rossi"}},
        {"rossi", {"Farmacia Centrale", "Villa Rossi"}},  // name, customer and notes
        {"ros vice", {"Villa Rossi"}},                    // every word, each a start
        {"ossi", {}},                                     // not the middle of a word
        {"citta", {"Condominio Aurora"}},                 // accents aside
        {"CITTÀ", {"Condominio Aurora"}},
        {"schio", {"Farmacia Centrale"}},
        {"sirena", {"Farmacia Centrale"}},
        {"\"rossi\"", {"Farmacia Centrale", "Villa Rossi"}},  // quotes are text
        {"rossi OR aurora", {}},                              // no query language
        {"NEAR(rossi", {}},
        {"* ) ( ^", {"Condominio Aurora", "Farmacia Centrale", "Villa Rossi"}},
        {"via,roma", {"Villa Rossi"}},
    };
    for (const Caso& c : casi) {
        std::vector<std::string> nomi;
        // Names are collected in returned order, so the comparison checks ordering too.
        for (const auto& riga : r->cerca(c.testo)) nomi.push_back(riga.nome);
        EXPECT_EQ(nomi, c.nomi) << c.testo;
    }
    // The second argument caps the rows: 2 of the 3.
    EXPECT_EQ(r->cerca("", 2).size(), 2u);

    // The index follows an edit and a removal.
    Impianto villa = *r->impiantoPerNome("Villa Rossi");
    villa.cliente = "Luisa Neri";
    r->modifica(villa);
    EXPECT_EQ(r->cerca("mario").size(), 0u);
    EXPECT_EQ(r->cerca("luisa").size(), 1u);
    r->rimuovi(villa.id);
    EXPECT_EQ(r->cerca("vicenza").size(), 0u);
}

TEST(Registro, ADamagedFileIsReportedAndLeftAsItWas) {
    const std::string cartella = cartellaTemporanea();
    // Not a register at all.
    const std::string spazzatura = cartella + "/spazzatura.sqlite";
    {
        std::ofstream f(spazzatura, std::ios::binary);
        // 8192 bytes from a fixed arithmetic pattern: a non-empty file that is not a database.
        for (int i = 0; i < 8192; ++i) f.put(char(i * 37));
    }
    // The snapshot lets the test show that the failed open wrote nothing to the file.
    const std::string prima = contenutoFile(spazzatura);
    try {
        apriRegistro(spazzatura);
        FAIL() << "opened";
    } catch (const ErroreRegistro& e) {
        EXPECT_EQ(e.tipo(), Tipo::Danneggiato);
        // The error message includes the file's path.
        EXPECT_NE(std::string(e.what()).find(spazzatura), std::string::npos) << e.what();
    }
    EXPECT_EQ(contenutoFile(spazzatura), prima);

    // A register whose tables were overwritten on disk: opening or the first search says so.
    const std::string rovinato = cartella + "/rovinato.sqlite";
    {
        std::vector<ImpiantoCompleto> molti(300);
        for (size_t i = 0; i < molti.size(); ++i)
            molti[i].impianto = impiantoDiProva("Impianto " + std::to_string(i), "Cliente", "Via");
        // 300 installations are imported in one call, without replacing, to fill the file before
        // it is damaged.
        apriRegistro(rovinato)->importa(molti, false);
    }
    {
        std::fstream f(rovinato, std::ios::binary | std::ios::in | std::ios::out);
        // The first 8192 bytes are left untouched, so the file still starts like a SQLite
        // database. The next 24576 bytes (6 × 4096) are overwritten.
        f.seekp(4096 * 2);
        for (int i = 0; i < 4096 * 6; ++i) f.put(char(0xA5 ^ i));
    }
    const std::string rovinatoPrima = contenutoFile(rovinato);
    // Open and search are inside one erroreDi, since either may detect the damage, and neither may
    // change the file.
    EXPECT_EQ(erroreDi([&] { apriRegistro(rovinato)->cerca(""); }), Tipo::Danneggiato);
    EXPECT_EQ(contenutoFile(rovinato), rovinatoPrima);

    // A folder where the file should be.
    std::filesystem::create_directory(cartella + "/cartella.sqlite");
    // A directory at the file's path gives NonApribile, a different type from Danneggiato.
    EXPECT_EQ(erroreDi([&] { apriRegistro(cartella + "/cartella.sqlite"); }), Tipo::NonApribile);
}

// Another program in the middle of a change: a reading goes on, a change waits for it as long as
// the register allows and then says the register is busy.
TEST(Registro, ALockedRegisterStillReadsAndSaysItIsBusy) {
    const std::string percorso = cartellaTemporanea() + "/impianti.sqlite";
    // attesaMs = 100 bounds how long a change waits for the lock before giving up.
    auto r = apriRegistro(percorso, {.attesaMs = 100});
    r->aggiungi(impiantoDiProva("Prima"));
    SQLite::Database altro(percorso, SQLite::OPEN_READWRITE);
    altro.exec("BEGIN IMMEDIATE");
    // The other connection holds the write lock with an uncommitted update. cerca still reads the
    // one committed row.
    altro.exec("UPDATE impianti SET note = 'in corso'");
    EXPECT_EQ(r->cerca("").size(), 1u);
    try {
        // The add waits up to 100 ms, then throws Occupato with "occupato" in its message.
        r->aggiungi(impiantoDiProva("Seconda"));
        FAIL() << "added";
    } catch (const ErroreRegistro& e) {
        EXPECT_EQ(e.tipo(), Tipo::Occupato);
        EXPECT_NE(std::string(e.what()).find("occupato"), std::string::npos);
    }
    altro.exec("ROLLBACK");
    // After ROLLBACK the same add succeeds.
    r->aggiungi(impiantoDiProva("Seconda"));
    EXPECT_EQ(r->numeroImpianti(), 2u);
}

TEST(Registro, ARegisterOfANewerProgramIsLeftAlone) {
    const std::string percorso = cartellaTemporanea() + "/impianti.sqlite";
    apriRegistro(percorso)->aggiungi(impiantoDiProva("Futuro"));
    {
        SQLite::Database db(percorso, SQLite::OPEN_READWRITE);
        // A raw connection sets a schema version the register won't open. apriRegistro refuses it
        // with Versione and leaves every byte as it was.
        db.exec("PRAGMA user_version = 99");
    }
    const std::string prima = contenutoFile(percorso);
    EXPECT_EQ(erroreDi([&] { apriRegistro(percorso); }), Tipo::Versione);
    EXPECT_EQ(contenutoFile(percorso), prima);
}

}  // namespace
}  // namespace talven::test

// Moving the register to another machine: an export read back gives the same installations with
// their links, documents, history and (when asked) secrets; an import is whole or nothing.

#include <gtest/gtest.h>

#include "FixtureRegistro.h"
#include "Paths.h"
#include "registro/RegistroSqlite.h"
#include "registro/ScambioJson.h"

namespace talven::test {
namespace {

using Tipo = ErroreRegistro::Tipo;

// Builds a register with two installations. The first has a network link, a document, notes with a
// newline, quotes and a backslash to test escaping, and two operations. The second is a GPRS site
// with no history.
std::unique_ptr<Registro> registroPieno() {
    auto r = apriRegistro(cartellaTemporanea() + "/impianti.sqlite");
    Impianto a = impiantoDiProva("Villa Rossi", "Mario Rossi", "Via Roma 1");
    a.note = "Più righe\nseconda riga, \"virgolette\" e \\ barra";
    a.modello = ModelloImpianto::KorvalLite;
    a.collegamento = {Vettore::Rete, 1, "", "", "villa.example", 1002, 1001, true};
    a.documenti = {{"/casa/villa.kv", 2048, std::string(64, 'b'), 1700000000123, 1700000005000}};
    const int64_t id = r->aggiungi(a);
    // The starts are 1700000100250 and 1700000000000. The first is the larger, so it is the last
    // contact an import must work out again.
    Operazione o =
        operazioneDiProva(TipoOperazione::LetturaEventi, 1700000100250, EsitoOperazione::Parziale);
    o.file = {"/casa/villa.evn"};
    o.sezioni = "all";
    o.messaggio = "Lettura memoria storica eseguita.";
    r->registraOperazione(id, o);
    r->registraOperazione(
        id, operazioneDiProva(TipoOperazione::Scrittura, 1700000000000, EsitoOperazione::Riuscita));
    Impianto b = impiantoDiProva("Bar Sport");
    b.collegamento = {Vettore::Gprs, 1, "", "", "", 1001, 5000, false};
    r->aggiungi(b);
    return r;
}

// What an installation carries, without the register's own numbers.
std::vector<ImpiantoCompleto> senzaNumeri(std::vector<ImpiantoCompleto> v) {
    // Row ids differ between registers, so installation and operation ids are zeroed before
    // comparing; uid must carry over unchanged.
    for (auto& c : v) {
        c.impianto.id = 0;
        for (auto& o : c.storia) o.id = 0;
    }
    return v;
}

// Installations are compared field by field, leaving out id. History and secrets are compared
// whole.
void expectUguali(const std::vector<ImpiantoCompleto>& a, const std::vector<ImpiantoCompleto>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        const Impianto &x = a[i].impianto, &y = b[i].impianto;
        EXPECT_EQ(x.nome, y.nome);
        EXPECT_EQ(x.uid, y.uid);
        EXPECT_EQ(x.cliente, y.cliente);
        EXPECT_EQ(x.indirizzo, y.indirizzo);
        EXPECT_EQ(x.note, y.note);
        EXPECT_EQ(x.modello, y.modello);
        EXPECT_EQ(x.collegamento, y.collegamento);
        EXPECT_EQ(x.documenti, y.documenti);
        EXPECT_EQ(a[i].storia, b[i].storia);
        EXPECT_EQ(a[i].segreti, b[i].segreti);
    }
}

TEST(ScambioJson, AnExportReadBackIsTheSameRegister) {
    auto r = registroPieno();
    auto esportati = r->esporta();
    // Secrets are set on the first exported entry, so the JSON text must carry them through.
    esportati[0].segreti = {{TipoSegreto::PasswordRete, "QWERTY"},
                            {TipoSegreto::CodiceUtente, "12345678"}};
    const std::string testo = esportaJson(esportati);
    const auto letti = importaJson(testo);
    // esportaJson followed by importaJson must give back equal data, ids aside.
    expectUguali(senzaNumeri(letti), senzaNumeri(esportati));

    auto altro = apriRegistro(cartellaTemporanea() + "/altro.sqlite");
    // Importing into a second, empty register without replacing, then exporting again, must give
    // the same installations, documents and histories.
    altro->importa(letti, false);
    auto reimportati = altro->esporta();
    reimportati[0].segreti = esportati[0].segreti;  // the register never holds them here
    expectUguali(senzaNumeri(reimportati), senzaNumeri(esportati));
    const auto riga = altro->cerca("rossi");
    ASSERT_EQ(riga.size(), 1u);
    // The imported history also sets the search row's last contact: 1700000100250, the larger
    // start, with outcome Parziale.
    EXPECT_EQ(riga[0].ultimoContattoMs, 1700000100250);
    EXPECT_EQ(riga[0].ultimoEsito, EsitoOperazione::Parziale);
}

TEST(ScambioJson, AnImportIsWholeOrNothing) {
    auto r = registroPieno();
    const auto esportati = r->esporta();
    // The same names again: refused, nothing added; replaced when asked.
    auto nuovo = esportati;
    nuovo.push_back({impiantoDiProva("Nuovo"), {}, {}});
    try {
        // Without replacing, the import fails on a duplicate name, quoting it in double quotes.
        // The count stays 2, so the new installation was not added either.
        r->importa(nuovo, false);
        FAIL() << "imported";
    } catch (const ErroreRegistro& e) {
        EXPECT_EQ(e.tipo(), Tipo::Duplicato);
        EXPECT_NE(std::string(e.what()).find("\"Villa Rossi\""), std::string::npos) << e.what();
    }
    EXPECT_EQ(r->numeroImpianti(), 2u);
    // With replacing, the two existing names are overwritten and the new one added, giving 3. The
    // replaced installation's history keeps 2 entries, not 4.
    r->importa(nuovo, true);
    EXPECT_EQ(r->numeroImpianti(), 3u);
    EXPECT_EQ(r->storia(r->impiantoPerNome("Villa Rossi")->id).size(), 2u);  // not doubled

    // A file in which one installation is wrong adds none of them.
    auto guasto = nuovo;
    // The last entry's empty name makes the import invalid. Renaming the first would show up if
    // anything had been applied before the failure; nothing is.
    guasto.back().impianto.nome = "";
    guasto.front().impianto.nome = "Altro nome";
    EXPECT_THROW(r->importa(guasto, true), ErroreRegistro);
    EXPECT_FALSE(r->impiantoPerNome("Altro nome"));
}

TEST(ScambioJson, WhatIsNotAnExportIsRefusedByName) {
    struct Caso {
        const char* testo;
        const char* dice;
    };
    // Each case is text importaJson must refuse with NonValido, with a fragment its message must
    // contain. For a bad field the fragment is the field's JSON path, such as sites[0].link.port
    // for serial port 15. Unparsable text, a short network password and an empty name get a
    // description instead.
    const Caso casi[] = {
        {"", "non è JSON"},
        {"[1, 2", "non è JSON"},
        {R"({"sites": []})", "format"},
        {R"({"format": "talven-sites", "version": 2, "sites": []})", "version"},
        {R"({"format": "talven-sites", "version": 1})", "sites"},
        {R"({"format": "talven-sites", "version": 1, "sites": [{"name": 5}]})", "sites[0].name"},
        {R"({"format": "talven-sites", "version": 1, "sites": [{"name": "A", "model": "x"}]})",
         "sites[0].model"},
        {R"({"format": "talven-sites", "version": 1, "sites": [{"name": "A",
            "link": {"carrier": "serial", "port": 15}}]})",
         "sites[0].link.port"},
        {R"({"format": "talven-sites", "version": 1, "sites": [{"name": "A",
            "history": [{"kind": "read", "start": "ieri"}]}]})",
         "history[0].start"},
        {R"({"format": "talven-sites", "version": 1, "sites": [{"name": "A",
            "secrets": {"network-password": "corta"}}]})",
         "sei caratteri"},
        {R"({"format": "talven-sites", "version": 1, "sites": [{"name": ""}]})", "nome"},
    };
    for (const Caso& c : casi) {
        try {
            importaJson(c.testo);
            // ADD_FAILURE rather than FAIL, so one unexpected acceptance doesn't skip the
            // remaining cases.
            ADD_FAILURE() << "read: " << c.testo;
        } catch (const ErroreRegistro& e) {
            EXPECT_EQ(e.tipo(), Tipo::NonValido);
            EXPECT_NE(std::string(e.what()).find(c.dice), std::string::npos)
                << c.testo << " -> " << e.what();
        }
    }
}

TEST(ScambioJson, TimesInIso8601) {
    // tempoIso writes milliseconds since the epoch as UTC with three decimals, so 0 gives the
    // epoch itself. In 1700000100250, the last three digits become .250.
    EXPECT_EQ(tempoIso(0), "1970-01-01T00:00:00.000Z");
    EXPECT_EQ(tempoIso(1700000100250), "2023-11-14T22:15:00.250Z");
    EXPECT_EQ(tempoDaIso("2023-11-14T22:15:00.250Z"), 1700000100250);
    // Without a fraction, the whole second is read: 1700000100000.
    EXPECT_EQ(tempoDaIso("2023-11-14T22:15:00Z"), 1700000100000);
    // A date alone, a time without Z, month 13 and non-dates all give an empty result.
    for (const char* s : {"2023-11-14", "2023-11-14T22:15:00", "2023-13-14T22:15:00Z", "x"})
        EXPECT_FALSE(tempoDaIso(s)) << s;
}

}  // namespace
}  // namespace talven::test

// talven-cli events: reading from talven-panel into a file, then listing, describing and
// printing that file as the event view would.

#include <gtest/gtest.h>

#include <cstdio>

#include "Cli.h"
#include "Comando.h"
#include "FixtureEventi.h"
#include "MemoriaDiProva.h"
#include "PannelloSimulato.h"
#include "Paths.h"
#include "events/DettagliEvento.h"
#include "events/FileEventi.h"
#include "events/SelezioneEventi.h"
#include "events/SommarioEvento.h"

namespace talven::test {
namespace {

// talven-cli with the arguments (each quoted for the shell).
EsitoCli cli(const std::string& argomenti) {
    // Every invocation runs with TALVEN_LINK_TIME_SCALE=0.05 in its environment.
    return eseguiCli(argomenti, "TALVEN_LINK_TIME_SCALE=0.05");
}

// The document saved as `nome` in a scratch folder; its path.
std::string salvato(DocumentoEventi& d, const std::string& nome) {
    // A failed save only marks the test failed and still returns the path, so the command that
    // follows reports the missing file instead of the test stopping here.
    const std::string percorso = cartellaTemporanea() + "/" + nome;
    std::string errore;
    EXPECT_TRUE(salvaFileEventi(percorso, d, errore)) << errore;
    return percorso;
}

// Four events, in list order: code 18 (timer), code 2 (panel line alarm), code 17 (user code) and
// code 3 (expansion line alarm). Only 16 input names are declared, with slot 4 named; a non-zero
// codiceFile makes the file protected.
std::string fileDiProva(const std::string& nome, int32_t codiceFile = 0) {
    auto d = std::make_unique<DocumentoEventi>();
    d->numeroEventi = 4;
    d->codiceFile = codiceFile;
    d->eventi[0] = componiEvento(campi(18, 0, 0, 5));
    d->eventi[1] = componiEvento(campi(2, 4, 123, 5));
    d->eventi[2] = componiEvento(campi(17, 0, 0, 4));
    d->eventi[3] = componiEvento(campi(3, 1, 120, 0, 2));
    d->numeroNomiIngressi = 16;
    nomina(d->nomiIngressi, 4, 32, "Porta");
    return salvato(*d, nome);
}

// All four fixture events carry the same date and time, so only the descriptions tell the rows
// apart; each row is the 1-based number, a tab, then the summary.
TEST(ComandoEvents, ListShowsTheSummariesOfTheSelection) {
    const std::string f = fileDiProva("lista.evn");
    EsitoCli tutti = cli("events list '" + f + "'");
    EXPECT_EQ(tutti.stato, 0);
    EXPECT_EQ(tutti.uscita,
              "1\t07/03/09   08:05:00     Variazione di stato sistema da timer\n"
              "2\t07/03/09   08:05:00     Allarme linea centrale KORVAL\n"
              "3\t07/03/09   08:05:00     Digitazione codice utente\n"
              "4\t07/03/09   08:05:00     Allarme linea espansione Ibo\n");
    EXPECT_EQ(cli("events list '" + f + "' --line 5").uscita.substr(0, 2), "2\t");
    EXPECT_EQ(cli("events list '" + f + "' --line 2/3").uscita.substr(0, 2), "4\t");
    EXPECT_EQ(cli("events list '" + f + "' --user 5").uscita.substr(0, 2), "3\t");
    EXPECT_EQ(cli("events list '" + f + "' --type timer-changes,user-codes").uscita,
              "1\t07/03/09   08:05:00     Variazione di stato sistema da timer\n"
              "3\t07/03/09   08:05:00     Digitazione codice utente\n");
    // The whole range lies after the events' date, so nothing is listed.
    EXPECT_EQ(cli("events list '" + f + "' --from 08/03/09 --to 31/12/09").uscita, "");
    // --model overrides the panel named in the summaries, which the fixture file gives as KORVAL.
    EXPECT_NE(cli("events list '" + f + "' --model vestra").uscita.find("centrale VESTRA"),
              std::string::npos);
    // Usage errors exit 2, for example an unknown type or --from given without --to; file errors
    // exit 1, as shown in the later tests.
    EXPECT_EQ(cli("events list '" + f + "' --type nothing").stato, 2);
    EXPECT_EQ(cli("events list '" + f + "' --from 08/03/09").stato, 2);
}

// The command takes 1-based event numbers while descriviEvento takes a 0-based index, so "2" must
// print the text for index 1.
TEST(ComandoEvents, ShowPrintsTheDetailsText) {
    const std::string f = fileDiProva("dettagli.evn");
    DocumentoEventi d;
    std::string errore;
    ASSERT_TRUE(caricaFileEventi(f, d, errore));
    EsitoCli it = cli("events show '" + f + "' 2");
    EXPECT_EQ(it.stato, 0);
    EXPECT_EQ(it.uscita, descriviEvento(d, 1) + "\n");
    EsitoCli en = cli("events show '" + f + "' 2 --lang en");
    EXPECT_NE(en.uscita.find("\n Event number: 2\n"), std::string::npos);
    // Number 5 is past the four stored events and exits 1; zero, a non-number or a missing number
    // are usage errors and exit 2.
    EXPECT_EQ(cli("events show '" + f + "' 5").stato, 1);
    EXPECT_EQ(cli("events show '" + f + "' 0").stato, 2);
    EXPECT_EQ(cli("events show '" + f + "' abc").stato, 2);
    EXPECT_EQ(cli("events show '" + f + "'").stato, 2);
}

TEST(ComandoEvents, PrintWritesPagesWithFormFeeds) {
    const std::string f = fileDiProva("stampa.evn");
    EsitoCli e = cli("events print '" + f + "' --lines-per-page 7 --text");
    EXPECT_EQ(e.stato, 0);
    EXPECT_EQ(e.uscita.substr(0, 32), "\nSTAMPA EVENTI KORVAL / VESTRA  ");
    // Six lines of each page of seven for the events, the seventh names the file. Page 1:
    // header, event 1 at line 3 (gap 4), event 2 at lines 5-6; its gap line starts page 2,
    // where events 3 and 4 follow from line 2.
    EXPECT_EQ(std::count(e.uscita.begin(), e.uscita.end(), '\f'), 1);
    EXPECT_NE(e.uscita.find("\nstampa.evn   Pagina 1 di 2\n\f\n\nN.3  "), std::string::npos)
        << e.uscita;
    EXPECT_EQ(e.uscita.substr(e.uscita.size() - 28), "\nstampa.evn   Pagina 2 di 2\n");
    EXPECT_NE(e.uscita.find("\n\nN.1  07/03/09  08:05:00  Variazione da timer  0-2"),
              std::string::npos);
    // Three lines per page is refused as a usage error.
    EXPECT_EQ(cli("events print '" + f + "' --lines-per-page 3 --text").stato, 2);
#ifdef TALVEN_CLI_PDF
    const std::string pdf = cartellaTemporanea() + "/eventi.pdf";
    ASSERT_EQ(cli("events print '" + f + "' --pdf '" + pdf + "'").stato, 0);
    std::FILE* letto = std::fopen(pdf.c_str(), "rb");
    ASSERT_NE(letto, nullptr);
    char testa[5] = {};
    EXPECT_EQ(std::fread(testa, 1, 4, letto), 4u);
    std::fclose(letto);
    EXPECT_STREQ(testa, "%PDF");
#else
    EXPECT_EQ(cli("events print '" + f + "' --pdf x.pdf").stato, 1);
#endif
}

// Every code once, an area without an event, and names a CSV must quote or carry as UTF-8.
std::string fileOgniCodice(const std::string& nome) {
    auto d = std::make_unique<DocumentoEventi>();
    for (int c = 1; c <= kUltimoCodiceEvento; ++c)
        d->eventi[size_t(c - 1)] = componiEvento(campi(uint8_t(c), 4, 123, 0x10004, 1));
    d->eventi[kUltimoCodiceEvento] = componiEvento(campi(0));
    d->numeroEventi = kUltimoCodiceEvento + 1;
    d->numeroNomiIngressi = 4112;
    nomina(d->nomiIngressi, 4, 32, "Porta \"A\", piano terra");
    nomina(d->nomiIngressi, 81, 32, "Caff\xe8");  // line 2 of expansion 5
    d->numeroNomiUtenti = 2000;
    nomina(d->nomiUtenti, 1147, 16, "Rossi, Mario");  // user P1 * 256 + P2 + 1
    return salvato(*d, nome);
}

TEST(ComandoEvents, CsvReadsBackInPythonAsTheList) {
    const std::string f = fileOgniCodice("csv.evn");
    DocumentoEventi d;
    std::string errore;
    ASSERT_TRUE(caricaFileEventi(f, d, errore));
    // Run once on the whole list and once with a selection, so the CSV must honour the same filter
    // as the plain list.
    for (const std::string selezione : {"", " --type lines,user-codes"}) {
        SCOPED_TRACE(selezione);
        const std::string csv = cartellaTemporanea() + "/eventi.csv";
        const std::string lista = cartellaTemporanea() + "/eventi.txt";
        ASSERT_EQ(cli("events list '" + f + "' --csv" + selezione + " > '" + csv + "'").stato, 0);
        ASSERT_EQ(cli("events list '" + f + "'" + selezione + " > '" + lista + "'").stato, 0);
        // The script gets both the CSV and the plain list, and its output must equal the details
        // text built below, with each row's lines joined by a literal backslash-n.
        const EsitoComando letto = eseguiComando(
            "python3 '" TALVEN_TEST_SORGENTI "/leggi_csv.py' '" + csv + "' '" + lista + "'");
        ASSERT_EQ(letto.stato, 0) << letto.uscita;
        // The details of each row are those of the details window.
        std::string attesi;
        ListaEventi l;
        // The library selection that matches --type lines,user-codes, so the expected rows come
        // from ListaEventi rather than being written out by hand.
        if (!selezione.empty()) {
            CriteriSelezione c;
            c.tuttiGliEventi = false;
            c.lineaIngresso = c.digitazioniCodice = true;
            l.seleziona(d, c);
        }
        for (int i = 0; i < d.numeroEventi; ++i) {
            if (!l.selezionato(i)) continue;
            const auto righe = righeDettagli(d, i);
            for (size_t k = 0; k < righe.size(); ++k) attesi += (k ? "\\n" : "") + righe[k];
            attesi += '\n';
        }
        EXPECT_EQ(letto.uscita, attesi);
        EXPECT_NE(letto.uscita.find("Nome ingresso: Porta \"A\", piano terra\\n"),
                  std::string::npos);
        EXPECT_NE(letto.uscita.find("Nome ingresso: Caffè"), std::string::npos);
        EXPECT_NE(letto.uscita.find("Nominativo utente: Rossi, Mario"), std::string::npos);
    }
    // The English header and the CRLF row ending are checked on a CSV written to standard output.
    EXPECT_NE(cli("events list '" + f + "' --csv --lang en")
                  .uscita.find("Number,Date,Time,Code,Event,Details\r\n"),
              std::string::npos);
}

// events stats on the hand-made memory whose counts are known (events/StatisticheEventiTest.cpp).
TEST(ComandoEvents, StatsInTextCsvAndJson) {
    const std::string f = salvato(*memoriaDiProva(), "statistiche.evn");
    EsitoCli tipi = cli("events stats '" + f + "'");
    ASSERT_EQ(tipi.stato, 0) << tipi.errori;
    // Only the summary and the table header are compared, up to the first type row ("lines").
    EXPECT_EQ(tipi.uscita.substr(0, tipi.uscita.find("lines")),
              "Eventi: 19   Allarmi: 6   Periodo: 31/12/23 - 03/03/24   senza data: 2   "
              "Aree senza evento: 3\n\n"
              "Tipo                Nome                         Eventi  Allarmi\n");
    EXPECT_NE(
        tipi.uscita.find("\nlines               Linee di ingresso                 3        2\n"),
        std::string::npos);
    EXPECT_NE(
        tipi.uscita.find("\nother               Altri eventi                      2        0\n"),
        std::string::npos);

    const std::string ingressi = cli("events stats '" + f + "' --by input").uscita;
    // Skips the summary, up to the first blank line, so only the per-input table is compared.
    EXPECT_EQ(ingressi.substr(ingressi.find("\n\n") + 2),
              "Ingresso  Nome    Allarmi  Eventi\n"
              "5         Garage        1       2\n"
              "2/3                     1       1\n");
    EXPECT_EQ(cli("events stats '" + f + "' --by user --csv --lang en").uscita,
              "User,Name,Operations\r\n5,Rossi Mario,3\r\n2,,2\r\n7,,1\r\n");
    // A selection counts only what it lists.
    EXPECT_EQ(cli("events stats '" + f + "' --type lines --by weekday --csv").uscita,
              "Giorno,Eventi,Allarmi\r\nlunedì,2,1\r\nmartedì,0,0\r\nmercoledì,0,0\r\n"
              "giovedì,0,0\r\nvenerdì,0,0\r\nsabato,0,0\r\ndomenica,1,1\r\n");

    // JSON as Python reads it: counts are numbers, the hour of the events without one is null.
    const std::string json = cartellaTemporanea() + "/statistiche.json";
    // Rows 0 to 23 are the hours, and row 24 (hour None in Python) gathers the events without an
    // hour.
    ASSERT_EQ(cli("events stats '" + f + "' --by hour --json > '" + json + "'").stato, 0);
    const EsitoComando letto = eseguiComando(
        "python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); "
        "print(d[\"events\"], d[\"alarms\"], d[\"no_date\"], d[\"empty_areas\"], d[\"by\"]); "
        "print(d[\"rows\"][0]); print(d[\"rows\"][23]); print(d[\"rows\"][24])' '" +
        json + "'");
    ASSERT_EQ(letto.stato, 0) << letto.uscita;
    EXPECT_EQ(letto.uscita,
              "19 6 2 3 hour\n"
              "{'hour': 0, 'events': 2, 'alarms': 1, 'other': 1}\n"
              "{'hour': 23, 'events': 3, 'alarms': 2, 'other': 1}\n"
              "{'hour': None, 'events': 1, 'alarms': 1, 'other': 0}\n");

    // Each bad option is a usage error and exits 2, while a missing file exits 1.
    for (const char* sbagliato : {" --by month", " --by", " --csv --json", " --type nothing"})
        EXPECT_EQ(cli("events stats '" + f + "'" + sbagliato).stato, 2) << sbagliato;
    EXPECT_EQ(cli("events stats '" + cartellaTemporanea() + "/manca.evn'").stato, 1);
}

// The stored codiceFile must be passed as --file-code: leaving it out or passing a wrong one exits
// 1, and so does a three-byte file that is not an event file.
TEST(ComandoEvents, ProtectedFilesNeedTheirCode) {
    const std::string f = fileDiProva("protetto.evn", 4321);
    EXPECT_EQ(cli("events list '" + f + "'").stato, 1);
    EXPECT_EQ(cli("events list '" + f + "' --file-code 1").stato, 1);
    EXPECT_EQ(cli("events list '" + f + "' --file-code 4321").stato, 0);
    const std::string rotto = cartellaTemporanea() + "/rotto.evn";
    {
        std::FILE* w = std::fopen(rotto.c_str(), "wb");
        std::fputs("abc", w);
        std::fclose(w);
    }
    EXPECT_EQ(cli("events list '" + rotto + "'").stato, 1);
}

TEST(ComandoEvents, ReadFromThePanelIntoAFile) {
    // A simulated Vestra panel on a pseudo-terminal that holds 200 events.
    PanelProcesso panel({"--model", "vestra", "--serial-pty", "--events", "200"});
    ASSERT_TRUE(panel.avviato());
    const std::string f = cartellaTemporanea() + "/letto.evn";
    EsitoCli e = cli("events read --serial '" + panel.indirizzo() +
                     "' --code 40271593 --model vestra --no-user-names -o '" + f + "'");
    ASSERT_EQ(e.stato, 0);
    // --no-user-names skips the user names, so the count of user names read is 0.
    EXPECT_EQ(e.uscita, "200 eventi, 56 nomi ingressi, 0 nomi utenti letti in " + f + "\n");
    DocumentoEventi d;
    std::string errore;
    ASSERT_TRUE(caricaFileEventi(f, d, errore)) << errore;
    EXPECT_EQ(d.tipoCentrale, kCentraleVestra);
    EXPECT_EQ(d.numeroEventi, 200);
    // The generated memory covers the codes in turn.
    EXPECT_EQ(scompattaEvento(d.eventi[164]).codice, 165);
    // The same read without --model, --no-user-names and -o exits 2.
    EXPECT_EQ(cli("events read --serial '" + panel.indirizzo() + "' --code 40271593").stato, 2);
}

}  // namespace
}  // namespace talven::test

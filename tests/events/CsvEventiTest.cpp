/*
 * Tests the CSV export of an event list. campoCsv quotes a field only when it holds a comma, a
 * quote, a CR or an LF, and doubles any quote inside it. csvEventi writes a header and then one
 * CRLF-ended row per event that the ListaEventi selects. The multi-line details stay in one quoted
 * field, with plain LF between their lines. The header follows the current language, and
 * salvaCsvEventi reports an unwritable path through its error string.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "FixtureEventi.h"
#include "events/CsvEventi.h"

using namespace talven;
using namespace talven::test;

TEST(CsvEventi, FieldsAreQuotedOnlyWhenTheyMustBe) {
    const struct {
        const char* testo;
        const char* campo;
    } casi[] = {
        {"", ""},
        {"Allarme linea", "Allarme linea"},
        {"Porta, ingresso", "\"Porta, ingresso\""},
        {"Porta \"A\"", "\"Porta \"\"A\"\"\""},
        {"riga 1\nriga 2", "\"riga 1\nriga 2\""},
        {"a\rb", "\"a\rb\""},
    };
    // An empty text stays an empty, unquoted field.
    for (const auto& c : casi) EXPECT_EQ(campoCsv(c.testo), c.campo) << c.testo;
}

TEST(CsvEventi, RowsOfTheListedEventsWithTheirDetails) {
    auto d = std::make_unique<DocumentoEventi>();
    d->numeroEventi = 4;
    d->eventi[0] = componiEvento(campi(2, 4, 123, 5));
    d->eventi[1] = componiEvento(campi(18, 0, 0, 5));
    d->eventi[2] = componiEvento(campi(0));
    d->eventi[3] = componiEvento(campi(8));
    d->numeroNomiIngressi = 4112;
    nomina(d->nomiIngressi, 4, 32, "Porta \"A\", piano terra");
    // The 32-character group display: "0-2" followed by 29 dashes.
    const std::string gruppi = "0-2" + std::string(29, '-');
    ListaEventi lista;
    // The empty area (code 0) has blank date, time, code and details, and an event without details
    // still ends in a comma before the CRLF.
    EXPECT_EQ(csvEventi(*d, lista),
              "Numero,Data,Ora,Codice,Evento,Dettagli\r\n"
              "1,07/03/09,08:05:00,2,Allarme linea centrale KORVAL,"
              "\"Numero sequenziale linea KORVAL: 5\n"
              "Nome ingresso: Porta \"\"A\"\", piano terra\n"
              "Tensione letta sull'ingresso: 123 decimi di Volt\n"
              "Ingresso abbinato ai gruppi: " +
                  gruppi +
                  "\"\r\n"
                  "2,07/03/09,08:05:00,18,Variazione di stato sistema da timer,"
                  "Stato sistema ottenuto: " +
                  gruppi +
                  "\r\n"
                  "3,,,,Nessun evento valido in questa area di memoria,\r\n"
                  "4,07/03/09,08:05:00,8,Allarme guasto scheda MODEM,\r\n");

    // Only the events the selection lists.
    CriteriSelezione soloLinee;
    soloLinee.tuttiGliEventi = false;
    soloLinee.lineaIngresso = true;
    lista.seleziona(*d, soloLinee);
    const std::string righe = csvEventi(*d, lista);
    // Two CRs means the header plus the single line-alarm row, which keeps its original number 1.
    EXPECT_EQ(std::count(righe.begin(), righe.end(), '\r'), 2);
    EXPECT_EQ(righe.substr(righe.find("\r\n") + 2, 2), "1,");
}

TEST(CsvEventi, EnglishHeaderAndLabels) {
    // Switches the text language to English for this scope only.
    LinguaGuard inglese(1);
    auto d = documentoCon(campi(2, 4, 123, 5));
    ListaEventi lista;
    const std::string t = csvEventi(*d, lista);
    EXPECT_EQ(t.substr(0, t.find('\n') + 1), "Number,Date,Time,Code,Event,Details\r\n");
    EXPECT_EQ(t.find("Nome ingresso"), std::string::npos);
}

TEST(CsvEventi, AFileThatCannotBeWrittenIsReported) {
    auto d = documentoCon(campi(2, 4, 123, 5));
    ListaEventi lista;
    std::string errore;
    EXPECT_FALSE(salvaCsvEventi("/nonexistent/folder/eventi.csv", *d, lista, errore));
    EXPECT_EQ(errore, "Impossibile scrivere il file CSV: la cartella non esiste.");
}

// talven-cli show and set on the terminal, activation, access-control, man-present and Orizzonte
// sections, as the installer runs them: one field per row of a table, and no row past its end.

#include <gtest/gtest.h>

#include "DocumentiCli.h"
#include "Paths.h"
#include "common/AtomicFile.h"

namespace talven::test {
namespace {

// Tells whether the text holds the part anywhere, which keeps each assertion below on one line.
bool contiene(const std::string& testo, const std::string& parte) {
    return testo.find(parte) != std::string::npos;
}

// The section list gives each section's item range per panel model. A section listed with a model
// and no range, such as man-present, is one that model alone has.
TEST(CliTerminali, ShowListsEveryRowAsAFieldOfItsTable) {
    Documenti d;
    EsitoCli r = eseguiCli("show --sections");
    EXPECT_TRUE(contiene(r.uscita,
                         "terminal-display       1-32 (KORVAL), 1-4 (KORVAL lite), "
                         "1-256 (VESTRA)\n"))
        << r.uscita;
    EXPECT_TRUE(contiene(r.uscita, "man-present            (VESTRA)\n"));
    EXPECT_TRUE(contiene(r.uscita, "orizzonte              1-32 (KORVAL), 1-4 (KORVAL lite)\n"));

    r = eseguiCli("show '" + d.vestra + "' access-control");
    ASSERT_EQ(r.stato, 0) << r.errori;
    // The access-control section has one field per user up to user 500 and none beyond, as the
    // next assertion checks.
    EXPECT_TRUE(contiene(r.uscita,
                         "  Utenti abbinati a specifici terminali / Utente 500 = TUTTI  "
                         "[terminaliUtente500]\n"));
    EXPECT_FALSE(contiene(r.uscita, "terminaliUtente501"));
    r = eseguiCli("show '" + d.korval + "' terminal-display 3");
    ASSERT_EQ(r.stato, 0) << r.errori;
    EXPECT_TRUE(contiene(r.uscita, "  Tempo luce (secondi) = 20  [tempoLuceDisplay]\n"))
        << r.uscita;
    // Asking for a section the panel model lacks gives status 1. An item past the model's range
    // fails as well, and the test only requires a non-zero status.
    EXPECT_EQ(eseguiCli("show '" + d.korval + "' man-present").stato, 1);
    EXPECT_EQ(eseguiCli("show '" + d.vestra + "' orizzonte 1").stato, 1);
    EXPECT_NE(eseguiCli("show '" + d.korval + "' terminal-display 33").stato, 0);
}

TEST(CliTerminali, SetStoresRowsAndRefusesARowPastTheTable) {
    Documenti d;
    std::vector<uint8_t> prima = byteDi(d.vestra);
    // Row 65 is past the table: there is no such field.
    EsitoCli r = eseguiCli("set '" + d.vestra + "' terminal-system-state gruppiAttivabili65=A");
    EXPECT_EQ(r.stato, 2);
    EXPECT_EQ(byteDi(d.vestra), prima);

    // Two rows from different sections of the same table are set in one line: the last group row,
    // 64, and the last highlight row, 256.
    r = eseguiCli("set '" + d.vestra +
                  "' terminal-system-state gruppiAttivabili64=AZ "
                  "evidenziazione256='Evidenziazione PERMANENTE stato sistema'");
    ASSERT_EQ(r.stato, 0) << r.errori;
    r = eseguiCli("set '" + d.vestra + "' man-present comandoPorta12='COMANDO PORTA ATTIVO'");
    ASSERT_EQ(r.stato, 0) << r.errori;
    r = eseguiCli("show '" + d.vestra + "' terminal-system-state");
    // The row prints as 32 characters: a dash for each position not set, with the A at the
    // eleventh position and the Z at the last.
    EXPECT_TRUE(contiene(r.uscita, "/ Terminale nr.64 = " + std::string(10, '-') + "A" +
                                       std::string(20, '-') + "Z  [gruppiAttivabili64]"))
        << r.uscita;
    EXPECT_TRUE(contiene(r.uscita, "/ Terminale nr.256 = Evidenziazione PERMANENTE stato sistema"));
    EXPECT_TRUE(contiene(eseguiCli("show '" + d.vestra + "' man-present").uscita,
                         "/ Terminale nr.12 = COMANDO PORTA ATTIVO  [comandoPorta12]"));

    // One field out of range, 81 against 0 to 80, refuses the whole line, including the valid
    // ordineIcone1.
    r = eseguiCli("set '" + d.korval +
                  "' orizzonte 2 ordineIcone1='Tacitazione allarme' "
                  "aggiungiTemperatura=81");
    EXPECT_EQ(r.stato, 1);
    EXPECT_EQ(r.errori, "aggiungiTemperatura: Immettere un valore integer compreso tra 0 e 80.\n");
    // The same line without the bad field is stored.
    ASSERT_EQ(
        eseguiCli("set '" + d.korval + "' orizzonte 2 ordineIcone1='Tacitazione allarme'").stato,
        0);
    EXPECT_TRUE(contiene(eseguiCli("show '" + d.korval + "' orizzonte 2").uscita,
                         "  Ordine icone / 1 = Tacitazione allarme  [ordineIcone1]\n"));
}

}  // namespace
}  // namespace talven::test

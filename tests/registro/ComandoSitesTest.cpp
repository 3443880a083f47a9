// talven-cli sites: every action with its output and exit status, the secrets kept out of the
// output and of the export unless asked, the register moved to another machine, and a damaged
// register reported without touching it.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "CliRegistro.h"
#include "Paths.h"

namespace talven::test {
namespace {

// All calls share one scratch register, so each step builds on the ones before it and the remove
// runs last.
TEST(ComandoSites, AddListShowEditRemove) {
    CliRegistro cli;
    auto e =
        cli("sites add 'Villa Rossi' --customer 'Mario Rossi' --address 'Via Roma 1, Vicenza' "
            "--net 10.0.0.5:1002 --password QWERTY --code 12345678");
    ASSERT_EQ(e.stato, 0) << e.errori;
    EXPECT_NE(e.errori.find("Secret Service"), std::string::npos) << e.errori;  // once
    // This add stores no password or code, so its standard error must stay empty, unlike that of
    // the first add.
    e = cli("sites add 'Bar Sport' --serial 3 --notes 'Chiave dal barista'");
    ASSERT_EQ(e.stato, 0) << e.errori;
    EXPECT_EQ(e.errori, "");
    // Names are matched without regard to case: 'villa ROSSI' clashes with 'Villa Rossi', so the
    // add fails with status 1.
    e = cli("sites add 'villa ROSSI'");
    EXPECT_EQ(e.stato, 1);
    EXPECT_NE(e.errori.find("Esiste già"), std::string::npos) << e.errori;

    e = cli("sites list");
    EXPECT_EQ(e.stato, 0);
    // Rows come in name order with each column padded to its widest entry; both sites show KORVAL
    // though neither add gave --model, and '-' stands for no recorded contact.
    EXPECT_EQ(e.uscita,
              "NOME         CLIENTE      INDIRIZZO            CENTRALE  ULTIMO CONTATTO\n"
              "Bar Sport                                      KORVAL    -\n"
              "Villa Rossi  Mario Rossi  Via Roma 1, Vicenza  KORVAL    -\n");
    // The word 'barista' appears only in the notes of Bar Sport, so the filter must search the
    // notes; in JSON the missing contact is null rather than '-'.
    e = cli("sites list barista --json");
    ASSERT_EQ(e.stato, 0);
    const auto elenco = nlohmann::json::parse(e.uscita);
    ASSERT_EQ(elenco.size(), 1u);
    EXPECT_EQ(elenco[0]["name"], "Bar Sport");
    EXPECT_TRUE(elenco[0]["last_contact"].is_null());
    // A filter that matches nothing prints nothing, not even the header line.
    EXPECT_EQ(cli("sites list nessuno").uscita, "");

    e = cli("sites show 'VILLA ROSSI' --json");
    ASSERT_EQ(e.stato, 0);
    const auto villa = nlohmann::json::parse(e.uscita);
    EXPECT_EQ(villa["link"]["carrier"], "net");
    EXPECT_EQ(villa["link"]["host"], "10.0.0.5");
    EXPECT_EQ(villa["link"]["net_port"], 1002);
    EXPECT_EQ(villa["link"]["remember_code"], true);
    // The text form only says that the code is remembered: neither the password nor the code may
    // appear in it.
    e = cli("sites show 'Villa Rossi'");
    EXPECT_NE(e.uscita.find("Collegamento:      rete 10.0.0.5:1002\n"), std::string::npos)
        << e.uscita;
    EXPECT_NE(e.uscita.find("Codice utente:     ricordato\n"), std::string::npos) << e.uscita;
    for (const char* segreto : {"QWERTY", "12345678"})
        EXPECT_EQ(e.uscita.find(segreto), std::string::npos);

    // The edit renames the site and moves its link to a GSM modem on COM2, so the next show must
    // use the new name.
    e = cli("sites edit 'Bar Sport' --name 'Bar Sport Centro' --modem 2 --gsm --phone '0444 1'");
    ASSERT_EQ(e.stato, 0) << e.errori;
    EXPECT_NE(cli("sites show 'Bar Sport Centro'").uscita.find("modem GSM COM2 (tel. 0444 1)"),
              std::string::npos);
    ASSERT_EQ(cli("sites edit 'Villa Rossi' --forget-code").stato, 0);
    EXPECT_EQ(nlohmann::json::parse(
                  cli("sites show 'Villa Rossi' --json").uscita)["link"]["remember_code"],
              false);

    // After removal, show fails with status 1 and list no longer names the site.
    EXPECT_EQ(cli("sites remove 'Villa Rossi'").stato, 0);
    EXPECT_EQ(cli("sites show 'Villa Rossi'").stato, 1);
    EXPECT_EQ(cli("sites list").uscita.find("Villa"), std::string::npos);
}

// Status 2 marks a command line wrong in itself, status 1 a well-formed one that fails on the
// register or a file; Esistente exists so that the history and remove cases fail only on their
// arguments.
TEST(ComandoSites, UsageErrorsAndFailures) {
    CliRegistro cli;
    ASSERT_EQ(cli("sites add Esistente").stato, 0);
    const CasoCli casi[] = {
        {"sites", 2, "missing add|list"},
        {"sites frob", 2, "unknown action frob"},
        {"sites add", 2, "missing NAME"},
        {"sites add X --model zeta", 2, "--model takes"},
        {"sites add X --modem 1", 2, "--modem needs --pstn or --gsm"},
        {"sites add X --net", 2, "missing HOST"},
        {"sites add X --net h:99999", 2, "bad port"},
        {"sites add X --serial 1 --net h", 2, "give one link"},
        {"sites add X --serial 1 --phone 5", 2, "--phone goes with --modem"},
        {"sites add X --net h --password ABC", 2, "six characters"},
        {"sites add X --serial 1 --password ABCDEF", 2, "--password goes with"},
        {"sites edit X --code 1234 --forget-code", 2, "exclude each other"},
        {"sites history Esistente --limit 0", 2, "--limit takes"},
        {"sites remove Esistente subito", 2, "unknown argument"},
        {"sites show Nessuno", 1, "nessun impianto \"Nessuno\""},
        {"sites add X --document /non/esiste.kv", 1, "non è un file leggibile"},
        {"sites add ' '", 1, "nome dell'impianto è vuoto"},
        {"sites import /non/esiste.json", 1, "impossibile leggere"},
    };
    verificaCasi(cli, casi);
    // None of the failed adds of X may leave a row behind.
    EXPECT_EQ(cli("sites list").uscita.find("X "), std::string::npos);  // nothing half-added
}

TEST(ComandoSites, ExportAndImportMoveTheRegister) {
    CliRegistro qui, altrove;
    ASSERT_EQ(qui("sites add 'Villa Rossi' --net 10.0.0.5 --password QWERTY --code 12345678 "
                  "--customer 'Mario Rossi'")
                  .stato,
              0);
    ASSERT_EQ(qui("sites add 'Bar Sport' --gprs-server 5001").stato, 0);
    const std::string cartella = cartellaTemporanea();
    ASSERT_EQ(qui("sites export -o " + cartella + "/senza.json").stato, 0);
    ASSERT_EQ(qui("sites export -o " + cartella + "/con.json --with-secrets").stato, 0);
    // Only the export with secrets is checked for mode 0600, read and write for the owner alone.
    struct stat st {};
    ASSERT_EQ(::stat((cartella + "/con.json").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(contenutoFile(cartella + "/senza.json").find("QWERTY"), std::string::npos);
    EXPECT_NE(contenutoFile(cartella + "/con.json").find("\"network-password\": \"QWERTY\""),
              std::string::npos);

    // An import into the empty register reports how many sites it added, and both registers must
    // then list the same rows.
    auto e = altrove("sites import " + cartella + "/con.json --with-secrets");
    ASSERT_EQ(e.stato, 0) << e.errori;
    EXPECT_EQ(e.uscita, "2 impianti importati\n");
    EXPECT_EQ(altrove("sites list").uscita, qui("sites list").uscita);
    // The secrets came along: an export of the new register gives them back.
    EXPECT_NE(altrove("sites export --with-secrets").uscita.find("\"user-code\": \"12345678\""),
              std::string::npos);

    // Importing the same sites again fails with status 1 unless --replace is given.
    e = altrove("sites import " + cartella + "/senza.json");
    EXPECT_EQ(e.stato, 1);
    EXPECT_NE(e.errori.find("già presenti"), std::string::npos) << e.errori;
    EXPECT_EQ(altrove("sites import " + cartella + "/senza.json --replace").stato, 0);

    // The JSON stops after the version field with the object still open.
    std::ofstream(cartella + "/rotto.json") << "{\"format\": \"talven-sites\", \"version\": 1, ";
    e = altrove("sites import " + cartella + "/rotto.json");
    EXPECT_EQ(e.stato, 1);
    EXPECT_NE(e.errori.find("non è JSON"), std::string::npos) << e.errori;
}

// Once the register file holds only 'x' bytes, each command that needs it, a read by site
// included, must fail with 1 and report the damage, leaving the bytes as they were.
TEST(ComandoSites, ADamagedRegisterIsReportedAndLeftAlone) {
    CliRegistro cli;
    ASSERT_EQ(cli("sites add Prova").stato, 0);
    {
        // The stream closes at the end of this block, so the bytes are on disk before the first
        // command opens the file.
        std::ofstream f(cli.file(), std::ios::binary | std::ios::trunc);
        f << std::string(5000, 'x');
    }
    const std::string prima = contenutoFile(cli.file());
    for (const char* comando : {"sites list", "sites add Altro", "read --site Prova -o x.kv"}) {
        const auto e = cli(comando);
        EXPECT_EQ(e.stato, 1) << comando;
        EXPECT_NE(e.errori.find("danneggiato"), std::string::npos) << comando << e.errori;
    }
    EXPECT_EQ(contenutoFile(cli.file()), prima);
}

}  // namespace
}  // namespace talven::test

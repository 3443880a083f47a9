// talven-cli as a Linux program: every command's --help, the forms an option takes, the words it
// did not understand named, the exit statuses of diff and set, errors that name the file and
// why, and JSON whose numbers and flags are numbers and booleans.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Cli.h"
#include "DocumentiCli.h"
#include "Paths.h"
#include "common/Versione.h"

namespace talven::test {
namespace {

// Each command and subcommand prints its own usage on standard output and ends well, whatever
// else is on the line.
TEST(ConvenzioniCli, EveryCommandHasItsHelp) {
    const std::string comandi[] = {
        "clock",  "clock get",   "clock set",   "compare",     "convert",       "diff",
        "events", "events read", "events list", "events show", "events print",  "events stats",
        "find",   "info",        "new",         "ping",        "read",          "report",
        "set",    "show",        "sites",       "sites add",   "sites history", "sites import",
        "test",   "test inputs", "test output", "write",
    };
    for (const std::string& c : comandi) {
        const EsitoCli r = eseguiCli(c + " --help");
        EXPECT_EQ(r.stato, 0) << c << "\n" << r.errori;
        EXPECT_EQ(r.uscita.rfind("usage: talven-cli " + c, 0), 0u) << c << "\n" << r.uscita;
        EXPECT_EQ(r.errori, "") << c;
        // Every line of it fits a terminal of 80 columns.
        size_t inizio = 0;
        for (size_t fine; (fine = r.uscita.find('\n', inizio)) != std::string::npos;
             inizio = fine + 1)
            EXPECT_LE(fine - inizio, 80u) << c << ": " << r.uscita.substr(inizio, fine - inizio);
    }
    // -h, and --help among other options and after a value a command would refuse.
    for (const char* a : {"read -h", "events list x.evn --type frob --help",
                          "clock set --serial 1 --help --code 1234"}) {
        const EsitoCli r = eseguiCli(a);
        EXPECT_EQ(r.stato, 0) << a << "\n" << r.errori;
        EXPECT_EQ(r.uscita.rfind("usage: talven-cli ", 0), 0u) << a;
    }
    const EsitoCli tutto = eseguiCli("--help");
    EXPECT_EQ(tutto.stato, 0);
    EXPECT_NE(tutto.uscita.find("  ports"), std::string::npos) << tutto.uscita;
    for (const char* v : {"-V", "--version"}) {
        const EsitoCli r = eseguiCli(v);
        EXPECT_EQ(r.stato, 0);
        EXPECT_EQ(r.uscita, std::string("talven-cli ") + kVersioneTalven + "\n");
    }
}

// --option=value, -oFILE and "--" read as the separate words do.
TEST(ConvenzioniCli, OptionFormsOfTheCommandLine) {
    const std::string c = cartellaTemporanea();
    ASSERT_EQ(eseguiCli("new --model=vestra -o" + traApici(c + "/v.kv")).stato, 0);
    EXPECT_NE(eseguiCli("info " + traApici(c + "/v.kv")).uscita.find("VESTRA"), std::string::npos);
    // A file whose name starts with a minus, after "--".
    ASSERT_EQ(eseguiCli("new -o " + traApici(c + "/-k.kv") + " --model korval-lite").stato, 0);
    const EsitoCli r = eseguiCli("info -- -k.kv", "cd " + traApici(c) + " &&");
    EXPECT_EQ(r.stato, 0) << r.errori;
    EXPECT_NE(r.uscita.find("KORVAL lite"), std::string::npos) << r.uscita;
    // A text to look for that starts with a minus.
    EXPECT_EQ(eseguiCli("find " + traApici(c + "/v.kv") + " -- -9").stato, 1);
    // --file-code given twice opens either document; --verbose may stand after the command.
    EXPECT_EQ(eseguiCli("diff " + traApici(c + "/v.kv") + " " + traApici(c + "/v.kv") +
                        " --file-code=5 --file-code 6 --verbose")
                  .stato,
              0);
}

// A usage error names the word that was not understood, and exits with 2.
TEST(ConvenzioniCli, UsageErrorsNameTheWord) {
    const std::string c = cartellaTemporanea();
    ASSERT_EQ(eseguiCli("new -o " + traApici(c + "/k.kv")).stato, 0);
    const struct {
        std::string argomenti;
        const char* parola;
    } casi[] = {
        {"frob", "unknown command frob"},
        {"info " + traApici(c + "/k.kv") + " --frob", "--frob"},
        {"show " + traApici(c + "/k.kv") + " --lang de", "--lang takes it or en"},
        {"info --file-code 1x " + traApici(c + "/k.kv"), "not 1x"},
        {"clock frob --serial 1 --code 1", "frob"},
        {"events stats x.evn --by month", "unknown --by month"},
        {"ping --net [::1 --code 1", "bad address [::1"},
        {"sites add X --net h --gsm", "--gsm goes with --modem"},
        {"set " + traApici(c + "/k.kv") + " system-name nomme=Casa", "no field \"nomme\""},
        {"", "usage: talven-cli COMMAND"},
    };
    for (const auto& caso : casi) {
        const EsitoCli r = eseguiCli(caso.argomenti);
        EXPECT_EQ(r.stato, 2) << caso.argomenti;
        EXPECT_NE(r.errori.find(caso.parola), std::string::npos) << caso.argomenti << "\n"
                                                                 << r.errori;
        EXPECT_NE(r.errori.find("usage: talven-cli"), std::string::npos) << caso.argomenti;
        EXPECT_EQ(r.uscita, "") << caso.argomenti;
    }
}

// diff exits as diff(1) does: 0 equal, 1 different, 2 trouble.
TEST(ConvenzioniCli, DiffExitsAsDiffDoes) {
    const Documenti d;
    const std::string altro = d.cartella + "/altro.kv";
    ASSERT_EQ(eseguiCli("set " + traApici(d.korval) + " system-name nomeSistema=Casa -o " +
                        traApici(altro))
                  .stato,
              0);
    EXPECT_EQ(eseguiCli("diff " + traApici(d.korval) + " " + traApici(d.korval)).stato, 0);
    const EsitoCli diversi = eseguiCli("diff " + traApici(d.korval) + " " + traApici(altro));
    EXPECT_EQ(diversi.stato, 1);
    EXPECT_NE(diversi.uscita.find("Casa"), std::string::npos) << diversi.uscita;
    EXPECT_EQ(
        eseguiCli("diff " + traApici(d.korval) + " " + traApici(d.cartella + "/manca.kv")).stato,
        2);
    EXPECT_EQ(eseguiCli("diff " + traApici(d.korval)).stato, 2);
}

// A document that does not open: the file and the reason, in one language.
TEST(ConvenzioniCli, AnErrorNamesTheFileAndWhy) {
    const Documenti d;
    const std::string corto = d.cartella + "/casa.kv";
    {
        const auto b = byteDi(d.korval);
        std::ofstream f(corto, std::ios::binary);
        f.write(reinterpret_cast<const char*>(b.data()), 512);
    }
    const struct {
        std::string file, motivo;
    } casi[] = {
        {corto, "Impossibile aprire il documento: file troncato a 512 byte."},
        {d.cartella + "/manca.kv", "Impossibile aprire il documento: il file non esiste."},
        {d.cartella + "/manca/x.kv", "Impossibile aprire il documento: la cartella non esiste."},
        {d.cartella, "Impossibile aprire il documento: è una cartella."},
    };
    for (const auto& c : casi)
        for (const std::string comando : {"info ", "show "}) {
            const EsitoCli r = eseguiCli(comando + traApici(c.file));
            EXPECT_EQ(r.stato, 1) << comando << c.file;
            EXPECT_EQ(r.errori.rfind("talven-cli: " + c.file + ": " + c.motivo, 0), 0u) << r.errori;
            EXPECT_EQ(r.errori.find("Impossibile proseguire"), std::string::npos) << r.errori;
        }
}

// Numbers and flags as JSON numbers and booleans, texts as strings.
TEST(ConvenzioniCli, JsonKeepsNumbersAndFlags) {
    const Documenti d;
    const auto info = nlohmann::json::parse(eseguiCli("info --json " + traApici(d.korval)).uscita);
    EXPECT_EQ(info["model"], "KORVAL");
    EXPECT_TRUE(info["file_version"].is_number_integer());
    EXPECT_EQ(info["input_expansions"], 0);
    EXPECT_EQ(info["protected"], false);
    EXPECT_TRUE(info["volan_in_file"].is_boolean());
    EXPECT_EQ(info["communicator"]["name"], "assente");

    const auto campi =
        nlohmann::json::parse(eseguiCli("show " + traApici(d.korval) + " inputs 1 --json").uscita);
    ASSERT_TRUE(campi.is_array());
    int numeri = 0, flag = 0;
    for (const auto& c : campi) {
        EXPECT_TRUE(c["name"].is_string());
        numeri += c["value"].is_number();
        flag += c["value"].is_boolean();
    }
    EXPECT_GT(numeri, 0) << campi.dump(1);
    EXPECT_GT(flag, 0) << campi.dump(1);

    // A difference between two documents, typed the same way.
    const std::string altro = d.cartella + "/altro.kv";
    ASSERT_EQ(
        eseguiCli("set " + traApici(d.korval) + " inputs 2 tolleranza=40 -o " + traApici(altro))
            .stato,
        0);
    const auto diff = nlohmann::json::parse(
        eseguiCli("diff --json " + traApici(d.korval) + " " + traApici(altro)).uscita);
    ASSERT_EQ(diff["fields"].size(), 1u) << diff.dump(1);
    EXPECT_EQ(diff["fields"][0]["a"], 30);
    EXPECT_EQ(diff["fields"][0]["b"], 40);

    const auto sezioni = nlohmann::json::parse(eseguiCli("show --sections --json").uscita);
    ASSERT_TRUE(sezioni.is_array());
    bool codici = false;
    for (const auto& s : sezioni)
        if (s["name"] == "codes") {
            codici = true;
            EXPECT_TRUE(s["items"][0]["models"].is_array()) << s.dump();
        }
    EXPECT_TRUE(codici);
}

// ports: every port number with its device as the port list shows it, from TALVEN_COM<n> here.
TEST(ConvenzioniCli, PortsListsEveryNumberWithItsDevice) {
    const std::string c = cartellaTemporanea();
    std::ofstream(c + "/tty-a").put('x');
    std::ofstream(c + "/tty-b").put('x');
    std::filesystem::permissions(c + "/tty-b", std::filesystem::perms::none);
    const std::string ambiente = "TALVEN_COM3=" + c + "/tty-a TALVEN_COM4=" + c +
                                 "/manca TALVEN_COM5=" + c + "/tty-b XDG_CONFIG_HOME=" + c;
    const EsitoCli r = eseguiCli("ports", ambiente);
    ASSERT_EQ(r.stato, 0) << r.errori;
    std::vector<std::string> righe;
    std::istringstream in(r.uscita);
    for (std::string riga; std::getline(in, riga);) righe.push_back(riga);
    ASSERT_EQ(righe.size(), 14u) << r.uscita;
    for (size_t i = 0; i < righe.size(); ++i)
        EXPECT_EQ(righe[i].rfind("COM" + std::to_string(i + 1) + "   ", 0), 0u) << righe[i];
    EXPECT_EQ(righe[2], "COM3   " + c + "/tty-a");
    EXPECT_EQ(righe[3], "COM4   " + c + "/manca   (non presente)");
    const bool radice = ::geteuid() == 0;  // root opens anything
    if (!radice) {
        EXPECT_EQ(righe[4], "COM5   " + c + "/tty-b   (permesso negato)");
        EXPECT_NE(r.errori.find(c + "/tty-b"), std::string::npos) << r.errori;
    }

    const auto json = nlohmann::json::parse(eseguiCli("ports --json", ambiente).uscita);
    ASSERT_EQ(json.size(), 14u);
    EXPECT_EQ(json[2]["number"], 3);
    EXPECT_EQ(json[2]["device"], c + "/tty-a");
    EXPECT_EQ(json[2]["state"], "present");
    EXPECT_EQ(json[3]["state"], "absent");
    if (!radice) {
        EXPECT_EQ(json[4]["state"], "permission-denied");
    }
    EXPECT_EQ(json[2]["offered"], false);
}

}  // namespace
}  // namespace talven::test

// --site NAME in place of the link options, against talven-panel: the site's link, password and
// remembered code reach the panel, and every command lands in the site's history with its
// outcome, carrier and the files it wrote.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CliRegistro.h"
#include "PanelProcesso.h"
#include "Paths.h"

namespace talven::test {
namespace {

nlohmann::json storia(const CliRegistro& cli, const std::string& sito) {
    const auto e = cli("sites history '" + sito + "' --json");
    EXPECT_EQ(e.stato, 0) << e.errori;
    return nlohmann::json::parse(e.uscita);
}

TEST(SitoPanel, TheSiteLinkReachesThePanelAndEveryCommandIsRecorded) {
    const std::string dir = cartellaTemporanea();
    CliRegistro cli;
    // A panel on the network with a password of its own, and the code the site remembers.
    PanelProcesso rete({"--listen", "127.0.0.1:0", "--password", "QWERTY"});
    ASSERT_TRUE(rete.avviato());
    const std::string porta = rete.indirizzo();
    ASSERT_EQ(cli("sites add Scuola --net 127.0.0.1:" + porta +
                  " --password QWERTY --code 40271593 --model korval")
                  .stato,
              0);

    auto e = cli("read --site Scuola -o " + dir + "/scuola.kv");
    ASSERT_EQ(e.stato, 0) << e.errori;
    EXPECT_EQ(e.uscita, "Fine procedura: Lettura programmazioni KORVAL correttamente eseguita.\n");
    e = cli("clock get --site Scuola");
    ASSERT_EQ(e.stato, 0) << e.errori;
    e = cli("events read --site Scuola -o " + dir + "/scuola.evn");
    ASSERT_EQ(e.stato, 0) << e.errori;
    e = cli("write " + dir + "/scuola.kv --site Scuola --sections central");
    ASSERT_EQ(e.stato, 0) << e.errori;
    // A code given on the command line wins over the remembered one.
    e = cli("ping --site Scuola --code 11112222");
    EXPECT_EQ(e.stato, 1);
    EXPECT_NE(e.uscita.find("codice rifiutato"), std::string::npos) << e.uscita;

    const auto s = storia(cli, "Scuola");
    ASSERT_EQ(s.size(), 4u) << s.dump(1);
    const char* tipi[] = {"write", "events", "clock", "read"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(s[i]["kind"], tipi[i]);
        EXPECT_EQ(s[i]["outcome"], "ok") << s[i].dump();
        EXPECT_EQ(s[i]["carrier"], "rete 127.0.0.1:" + porta);
    }
    EXPECT_EQ(s[0]["sections"], "central");
    EXPECT_EQ(s[3]["sections"], "all");
    EXPECT_EQ(s[3]["message"], "Lettura programmazioni KORVAL correttamente eseguita.");
    EXPECT_EQ(s[3]["files"], nlohmann::json::array({dir + "/scuola.kv"}));
    EXPECT_EQ(s[1]["files"], nlohmann::json::array({dir + "/scuola.evn"}));
    // The document read is now one of the site's.
    const auto sito = nlohmann::json::parse(cli("sites show Scuola --json").uscita);
    ASSERT_EQ(sito["documents"].size(), 1u);
    EXPECT_EQ(sito["documents"][0]["path"], dir + "/scuola.kv");
    EXPECT_EQ(sito["documents"][0]["sha256"].get<std::string>().size(), 64u);

    // A panel that is gone: the failure is recorded too, with the message the person saw.
    PanelProcesso seriale({"--serial-pty"});
    ASSERT_TRUE(seriale.avviato());
    ASSERT_EQ(cli("sites add Negozio --serial " + seriale.indirizzo() + " --code 40271593").stato,
              0);
    e = cli("clock get --site Negozio");
    ASSERT_EQ(e.stato, 0) << e.errori;
    EXPECT_EQ(storia(cli, "Negozio")[0]["carrier"], "seriale " + seriale.indirizzo());
    ASSERT_EQ(cli("sites edit Negozio --net 127.0.0.1:1").stato, 0);
    e = cli("clock get --site Negozio");
    EXPECT_EQ(e.stato, 1);
    const auto fallita = storia(cli, "Negozio")[0];
    EXPECT_EQ(fallita["outcome"], "failed");
    EXPECT_FALSE(fallita["message"].get<std::string>().empty());
    EXPECT_NE(e.errori.find(fallita["message"].get<std::string>()), std::string::npos);
}

TEST(SitoPanel, SiteInPlaceOfTheLinkOptions) {
    CliRegistro cli;
    ASSERT_EQ(cli("sites add Uno --serial 1").stato, 0);
    const CasoCli casi[] = {
        {"read --site Uno --serial 2 --code 1234 -o x.kv", 2, "give one LINK option"},
        {"ping --site Uno --password ABCDEF --code 1234", 2, "--site gives the whole link"},
        {"clock get --site", 2, "missing NAME after --site"},
        {"clock get --site Nessuno --code 1234", 1, "nessun impianto \"Nessuno\""},
        {"read --site Uno -o x.kv", 2, "missing --code"},  // Uno remembers no code
        {"ping --site Uno --wait 5 --code 1234", 1, "--wait goes with a site reached by GPRS"},
    };
    verificaCasi(cli, casi);
    EXPECT_TRUE(storia(cli, "Uno").empty());
}

}  // namespace
}  // namespace talven::test

// The Korval SMS command table: strings in capitals cut to sixteen characters, the outputs they
// switch, and the flag among the panel's options.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "editors/Sezioni.h"
#include "editors/security/ComandiSms.h"
#include "model/DocumentoTalven.h"

namespace talven::editors {
namespace {

TEST(ComandiSms, CommandsOutputsAndTheFlag) {
    auto doc = test::nuovoDocumento(false);
    const uint8_t opzioni = doc->progKorval.leggi8(10399);
    int modificato = 0;
    auto m = apriComandiSms(*doc, [&] { ++modificato; });
    EXPECT_EQ(m->richiestaScelta("uscita3")->maschera, 0xB03F);
    m->impostaTesto("comando3", "accendi luce giardino");
    m->rispostaScelta("uscita3", 0x0005);
    m->impostaNumero("accettaSenzaCodice", 1);
    EXPECT_EQ(modificato, 0) << "nothing is stored before OK";
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(modificato, 1);
    const size_t voce = 13696 + 2 * 18;
    EXPECT_EQ(doc->progKorval.testo(voce, 16), "ACCENDI LUCE GIA");
    EXPECT_EQ(doc->progKorval.leggi16(voce + 16), 0x0005);
    EXPECT_EQ(doc->progKorval.leggi8(10399), opzioni | 0x80);
    auto n = apriComandiSms(*doc, nullptr);
    EXPECT_EQ(n->testoCampo("uscita3"), "Kr 13");
    EXPECT_EQ(n->testoCampo("comando3"), "ACCENDI LUCE GIA");
    EXPECT_FALSE(trovaSezione("sms-commands")->delPannello(Pannello{true, false}));
}

}  // namespace
}  // namespace talven::editors

// talven-cli show and set on the user codes, as the installer runs them: a user as the editor
// shows it, and a duplicate code refused with the editor's message, the file left as it was.

#include <gtest/gtest.h>

#include "Cli.h"
#include "Paths.h"
#include "common/AtomicFile.h"

namespace talven::test {
namespace {

TEST(CliCodici, ShowsAUserAsTheEditorAndRefusesADuplicateCode) {
    const std::string casa = cartellaTemporanea() + "/house.kv";
    ASSERT_EQ(eseguiCli("new -o '" + casa + "'").stato, 0);
    EsitoCli r = eseguiCli("show '" + casa + "' codes 1");
    ASSERT_EQ(r.stato, 0) << r.errori;
    EXPECT_EQ(r.uscita.rfind("codes 1 (Programmazione codice utente)\n", 0), 0u) << r.uscita;
    for (const char* riga : {"  Generico / Codice utente = Presente  [codice]\n",
                             "  Livelli di accesso / Programmazione = 1  [programmazione]\n",
                             "  Livelli di accesso / Nascondi in stampa = 0  [nascondiInStampa]\n",
                             "  Blocco funzionamento / blocco ore = 00:00  [bloccoOra]\n",
                             "  Abbinamento uscite / Out1 = assente  [out1]\n"})
        EXPECT_NE(r.uscita.find(riga), std::string::npos) << riga << r.uscita;
    EXPECT_EQ(r.uscita.find("[gestioneUomoPresente]"), std::string::npos) << "Vestra only";

    // User 1 has the factory code: giving it to user 2 as well is refused, nothing is saved.
    std::vector<uint8_t> prima, dopo;
    ASSERT_TRUE(leggiFile(casa, prima));
    r = eseguiCli("set '" + casa + "' codes 2 codice=40271593 nome=Ospite");
    EXPECT_EQ(r.stato, 1);
    EXPECT_EQ(r.errori, "codice: Il codice digitato è già presente\n");
    ASSERT_TRUE(leggiFile(casa, dopo));
    EXPECT_EQ(dopo, prima);

    ASSERT_EQ(eseguiCli("set '" + casa + "' codes 2 codice=4027 nome=Ospite bloccoOra=7:45").stato,
              0);
    r = eseguiCli("show '" + casa + "' codes 2");
    EXPECT_NE(r.uscita.find("Codice utente = Presente"), std::string::npos) << r.uscita;
    EXPECT_NE(r.uscita.find("Nome utente = Ospite"), std::string::npos);
    EXPECT_NE(r.uscita.find("blocco ore = 07:40"), std::string::npos);
    // Removing a code is never a duplicate, though most users have none.
    ASSERT_EQ(eseguiCli("set '" + casa + "' codes 2 codice=").stato, 0);
    EXPECT_NE(eseguiCli("show '" + casa + "' codes 2").uscita.find("Codice utente = assente"),
              std::string::npos);
}

}  // namespace
}  // namespace talven::test

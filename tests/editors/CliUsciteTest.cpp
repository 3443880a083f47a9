// talven-cli show and set on the output, power, fault, miscellaneous and siren sections, run as
// the installer runs them: values stored as their dialogs store them, refusals that leave the file
// as it was, and the items each panel model takes.

#include <gtest/gtest.h>

#include "DocumentiCli.h"
#include "Paths.h"
#include "common/AtomicFile.h"
#include "model/FileKv.h"

namespace talven::test {
namespace {

TEST(CliUscite, ShowAndSetOfOutputSettingsAndSirenSections) {
    const std::string c = cartellaTemporanea();
    const std::string f = c + "/k.kv";
    auto nuovo = std::make_unique<DocumentoTalven>();
    nuovo->ripristina();
    nuovo->numEspansioniOutput = 2;
    nuovo->numSirene = 2;
    ASSERT_TRUE(scriviFileAtomico(f, scriviKv(*nuovo)));

    auto e = eseguiCli("show " + f + " output-expansion-outputs 2/16");
    ASSERT_EQ(e.stato, 0) << e.errori;
    EXPECT_NE(e.uscita.find("Funzionamento = ripetizione di bus  [funzione]"), std::string::npos)
        << e.uscita;

    ASSERT_EQ(
        eseguiCli("set " + f + " outputs 3 funzionamento=intermittente inversioneStato=1").stato,
        0);
    ASSERT_EQ(eseguiCli("set " + f + " miscellaneous displayCodici=$ codaChiamate=0").stato, 0);
    ASSERT_EQ(
        eseguiCli("set " + f + " sirens 2 tempoAllarme=90 lampeggioPeriodicoContinuo=1").stato, 0);
    ASSERT_EQ(eseguiCli("set " + f + " output-expansion-panel-absence 2 minutiAssenza=5").stato, 0);
    auto d = test::caricaDocumento(f);
    EXPECT_EQ(d->progKorval.leggi16(10344 + 12), 1);
    EXPECT_EQ(d->progKorval.leggi8(15526) & 0x04, 0x04);
    EXPECT_EQ(d->progKorval.leggi16(10460), 36);
    EXPECT_EQ(d->progKorval.leggi8(10399) & 0x04, 0);
    EXPECT_EQ(d->sirene[1].leggi16(2), 90);
    EXPECT_EQ(d->sirene[1].leggi8(25), 1);
    EXPECT_EQ(d->espansioniOutputKorval[1].leggi8(417), 5);

    // Refusals name what is wrong and leave the file as it was: a value out of range, the siren
    // period while neither periodic flashing is on, a peripheral the file would not keep.
    std::vector<uint8_t> prima, dopo;
    ASSERT_TRUE(leggiFile(f, prima));
    for (const char* rifiutato :
         {"output-expansion-panel-absence 2 minutiAssenza=4", "sirens 1 lampeggioPeriodico=100"})
        EXPECT_EQ(eseguiCli("set " + f + " " + rifiutato).stato, 1) << rifiutato;
    e = eseguiCli("set " + f + " sirens 3 tempoAllarme=5");
    EXPECT_EQ(e.stato, 1);
    EXPECT_NE(e.errori.find("siren 3 is not in use in this document (2 in use)"), std::string::npos)
        << e.errori;
    ASSERT_TRUE(leggiFile(f, dopo));
    EXPECT_EQ(prima, dopo);

    // Korval lite takes two output expansions and two sirens and has no battery check; a Vestra
    // has no sirens.
    const std::string lite = c + "/lite.kv", vestra = c + "/v.kv";
    ASSERT_EQ(eseguiCli("new --model korval-lite -o " + lite).stato, 0);
    ASSERT_EQ(eseguiCli("new --model vestra -o " + vestra).stato, 0);
    EXPECT_EQ(eseguiCli("show " + lite + " output-expansion-outputs 3/1").stato, 2);
    EXPECT_EQ(eseguiCli("show " + lite + " sirens 3").stato, 2);
    EXPECT_EQ(eseguiCli("show " + lite + " sirens 2").stato, 0);
    EXPECT_EQ(eseguiCli("show " + vestra + " sirens 1").stato, 1);
    e = eseguiCli("show " + lite + " battery-check");
    EXPECT_EQ(e.stato, 1);
    EXPECT_NE(e.errori.find("does not exist on a KORVAL lite document"), std::string::npos)
        << e.errori;
    ASSERT_EQ(
        eseguiCli("set " + vestra + " miscellaneous \"tempoTrasmissioneTelmod=martedì 08:30\"")
            .stato,
        0);
    EXPECT_EQ(test::caricaDocumento(vestra)->progVestra.leggi16(112154), 0x4000 | (1440 + 510));
}

}  // namespace
}  // namespace talven::test

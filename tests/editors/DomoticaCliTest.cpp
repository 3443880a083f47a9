// talven-cli show, set and diff on the heating, thermostat program, irrigation and power control
// sections, run as the installer runs them: values given as text are stored as the dialogs store
// them, a refused value leaves the file as it was, and a Vestra document refuses these sections.

#include <gtest/gtest.h>

#include "Cli.h"
#include "DocumentiCli.h"
#include "model/DocumentoTalven.h"
#include "model/FileKv.h"

namespace talven::editors {
namespace {

using test::byteDi;
using test::Documenti;
using test::eseguiCli;

// Writes five sections into the Korval file with one set run each. It then checks the stored bytes
// directly, reads two records back through show, and compares the file with a fresh one made by
// new, so that diff lists only the fields changed here.
TEST(DomoticaCli, SetShowAndDiff) {
    Documenti d;
    // f is the Korval fixture file. g is created beside it by new and stays untouched, so it
    // serves as the baseline for the diff at the end.
    const std::string f = d.korval, g = d.cartella + "/g.kv";
    ASSERT_EQ(eseguiCli("new -o '" + g + "'").stato, 0);
    // Each string goes to its own set run. The single quotes around values with spaces, such as
    // 'dal=15 Ottobre', keep each value as one argument on the command line.
    for (const char* argomenti :
         {"heating attivaRiscaldamento=1 'dal=15 Ottobre' 'al=0 Aprile' nome2=Bagno",
          "thermostat-programs 2/3 ora06=21,5 ora07=28",
          "irrigation-activations 3 'orario=mercoled\u00ec 06:30'",
          "irrigation-valves 32 tempo=90 richiestaAcquedotto=1",
          "power-control potenzaMassima=30 'terminaliSegnalazione=1, 32' nomeCarico2=Forno"}) {
        auto e = eseguiCli("set '" + f + "' " + argomenti);
        // The arguments and the error text are printed with a failure, so it shows which section
        // refused.
        ASSERT_EQ(e.stato, 0) << argomenti << ": " << e.errori;
    }
    auto doc = test::caricaDocumento(f);
    const auto& k = doc->progKorval;
    // Only bit 0 is checked, so the other bits of this byte are left out of the test.
    EXPECT_EQ(k.leggi8(14926) & 1, 1);
    // 'dal=15 Ottobre' is stored as two bytes, 10 and then 15, so the month comes before the day.
    // The next two checks show that 'al=0 Aprile' stores 255 in both bytes.
    EXPECT_EQ(k.leggi8(14927), 10);
    EXPECT_EQ(k.leggi8(14928), 15);
    EXPECT_EQ(k.leggi8(14929), 255);
    EXPECT_EQ(k.leggi8(14930), 255);
    // The name given as nome2 is read back as five characters at this offset.
    EXPECT_EQ(k.testo(14078 + 106, 5), "Bagno");
    // Thermostat 2, mercoledì, hours 6 and 7: 8 with the half degree, 15.
    EXPECT_EQ(k.leggi8(14078 + 106 + 16 + 24 + 3), 0xF8);
    // The offset is 168 per program plus 24 per day plus the hour. For 2/3 at hour 6 that gives
    // 222, which is byte 27, bit 6 of the table at 15731. The bit is expected to be set after
    // ora06=21,5.
    EXPECT_EQ((k.leggi8(15731 + (168 + 48 + 6) / 8) >> ((168 + 48 + 6) % 8)) & 1, 1);
    // Activation 3 is the word at index 2, so 13502 + 2*2. The whole time text is stored as this
    // one word.
    EXPECT_EQ(k.leggi16(13502 + 4), 3270);
    // Valve 32 is the word at index 31, so 13622 + 31*2 = 13684, holding tempo=90.
    EXPECT_EQ(k.leggi16(13622 + 62), 90);
    // richiestaAcquedotto=1 on valve 32 sets bit 31 alone in this 32-bit word.
    EXPECT_EQ(k.leggi32(13688), 0x80000000u);
    EXPECT_EQ(k.leggi8(15544), 30);
    // 'terminaliSegnalazione=1, 32' sets bit 0 for terminal 1 and bit 31 for terminal 32, giving
    // 0x80000001.
    EXPECT_EQ(k.leggi32(15694), 0x80000001u);

    auto e = eseguiCli("show '" + f + "' thermostat-programs 2/3");
    // show prints the value as text, keeping the comma decimal, followed by the field key in
    // brackets.
    EXPECT_NE(e.uscita.find("06 = 21,5  [ora06]"), std::string::npos) << e.uscita;
    e = eseguiCli("show '" + f + "' irrigation-activations 3");
    EXPECT_NE(e.uscita.find("mercoled\u00ec 06:30  [orario]"), std::string::npos) << e.uscita;
    // diff runs from the baseline g to the changed file f. One key from each of four sections must
    // appear in its output.
    e = eseguiCli("diff '" + g + "' '" + f + "'");
    for (const char* campo : {"[dal]", "[ora07]", "[richiestaAcquedotto]", "[nomeCarico2]"})
        EXPECT_NE(e.uscita.find(campo), std::string::npos) << campo << "\n" << e.uscita;
}

// Five set runs, each with at least one bad value, must all fail, and the file must stay identical
// byte for byte. show on the Vestra file must fail for each of the three sections.
TEST(DomoticaCli, RefusalsLeaveTheFileAndVestraHasNoneOfThese) {
    Documenti d;
    const std::string k = d.korval, v = d.vestra;
    // The bytes are taken before any set run, as the reference for the check after the loop.
    const std::vector<uint8_t> prima = byteDi(k);
    // potenzaMassima=101 comes with a valid nomeCarico1. The run must still fail, and the byte
    // comparison afterwards proves that the valid field was not written either. tempo=65536 is one
    // past the largest 16-bit word.
    for (const char* argomenti : {"power-control potenzaMassima=101 nomeCarico1=X",
                                  "heating deltaTermico1=0", "thermostat-programs 1/1 ora00=28,5",
                                  "irrigation-activations 1 'orario=esegui sempre 07:15'",
                                  "irrigation-valves 1 tempo=65536"}) {
        auto e = eseguiCli("set '" + k + "' " + argomenti);
        EXPECT_NE(e.stato, 0) << argomenti;
    }
    // Every refused run must have left the file byte-for-byte as it was.
    EXPECT_EQ(byteDi(k), prima);
    for (const char* sezione : {"heating", "irrigation", "power-control"}) {
        auto e = eseguiCli("show '" + v + "' " + sezione);
        EXPECT_NE(e.stato, 0) << sezione;
    }
}

}  // namespace
}  // namespace talven::editors

// talven-cli show and set on the timer, daylight-saving, sunrise/sunset and blinds sections, run
// as the installer runs them: a time of the week given as text is stored as its dialog stores
// it, a refused value leaves the file as it was, and a section of the other panel is refused.

#include <gtest/gtest.h>

#include "DocumentiCli.h"
#include "Paths.h"
#include "common/AtomicFile.h"
#include "model/DocumentoTalven.h"
#include "model/FileKv.h"

namespace talven::editors {
namespace {

using test::cartellaTemporanea;
using test::eseguiCli;

// Each case sets one section through the command line on a new Korval file and reads back the
// 16-bit word the dialog writes. Times are minutes of the week: "Lu 07:15" is 7 * 60 + 15 = 435,
// "sabato 23:59" is 5 * 1440 + 23 * 60 + 59 = 8639, and "esegui sempre" adds 0x8000, so 07:15
// gives 0x81B3. The date 25 Dicembre is 0x0C19, with 12 in the high byte and 25 in the low, and
// 03:30 is 210 minutes.
TEST(TimerCli, SetStoresTextTimesAsTheDialogsDo) {
    const std::string f = cartellaTemporanea() + "/k.kv";
    ASSERT_EQ(eseguiCli("new -o " + f).stato, 0);
    struct Caso {
        const char* argomenti;
        size_t offset;
        uint16_t valore;
    } casi[] = {
        {"blind-up-timers 2/1 'orario=esegui sempre 07:15'", 15264 + 52 + 32, 0x81B3},
        {"blind-down-timers 4/7 'orario=sabato 23:59'", 15264 + 3 * 52 + 18 + 12, 8639},
        {"timer-events 3 'orario=Lu 07:15' gruppi=0A", 7604 + 2 * 8, 435},
        {"output-timer-events 1 'orario=esegui sempre effemeridi' tramonto=1 uscita=1 "
         "attivazione=1",
         8964, 0x8000},
        {"output-timer-variations 100 'data=25 Dicembre' uscita=0x8203", 9764 + 99 * 4, 0x0C19},
        {"daylight-saving inizioOrario=03:30", 10848, 210},
        {"twilight-lighting inizio=18:35 fine=23:00", 15232, 111 | 138 << 8},
    };
    for (const Caso& c : casi) {
        auto e = eseguiCli("set " + f + " " + c.argomenti);
        ASSERT_EQ(e.stato, 0) << c.argomenti << ": " << e.errori;
        // Each case reloads the file, so the check sees what was written to disk.
        EXPECT_EQ(test::caricaDocumento(f)->progKorval.leggi16(c.offset), c.valore) << c.argomenti;
    }
    auto d = test::caricaDocumento(f);
    // Other words of the records set above: the output event's second word, and the timer event's
    // group bits, where "0A" sets bits 0 and 10.
    EXPECT_EQ(d->progKorval.leggi16(8964 + 2), 0x7001);
    EXPECT_EQ(d->progKorval.leggi32(7604 + 2 * 8 + 4), (1u << 0) | (1u << 10));

    auto e = eseguiCli("show " + f + " blind-up-timers 2/1");
    EXPECT_EQ(e.stato, 0);
    // show prints the stored time back in the same text form.
    EXPECT_NE(e.uscita.find("Giorno = esegui sempre 07:15  [orario]"), std::string::npos)
        << e.uscita;
    e = eseguiCli("show " + f + " output-timer-events 1");
    EXPECT_NE(e.uscita.find("= esegui sempre effemeridi  [orario]"), std::string::npos) << e.uscita;
}

// A refused set must leave the file byte for byte as it was, and a section of the other panel is
// refused by name.
TEST(TimerCli, RefusalsLeaveTheFileAndOtherPanelsSectionsAreRefused) {
    const std::string k = cartellaTemporanea() + "/k.kv", v = cartellaTemporanea() + "/v.kv";
    ASSERT_EQ(eseguiCli("new -o " + k).stato, 0);
    ASSERT_EQ(eseguiCli("new --model vestra -o " + v).stato, 0);
    std::vector<uint8_t> prima, dopo;
    ASSERT_TRUE(leggiFile(k, prima));
    // Hour 25 is refused with the hour range 0 to 23.
    auto e = eseguiCli("set " + k + " timer-events 1 'orario=Lu 25:00'");
    EXPECT_NE(e.stato, 0);
    EXPECT_NE(e.errori.find("Immettere un valore integer compreso tra 0 e 23."), std::string::npos)
        << e.errori;
    // Item 101 is refused too; the file bytes are compared after both refusals.
    e = eseguiCli("set " + k + " timer-events 101 'orario=Lu 07:00'");
    EXPECT_NE(e.stato, 0);
    ASSERT_TRUE(leggiFile(k, dopo));
    EXPECT_EQ(prima, dopo);

    // blinds exists only on Korval panels, so the Vestra file refuses it.
    e = eseguiCli("set " + v + " blinds nome1=Cucina");
    EXPECT_NE(e.stato, 0);
    EXPECT_NE(e.errori.find("does not exist on a VESTRA document"), std::string::npos) << e.errori;
    // Vestra takes output events up to 5000; item 5000 is at 87764 + 4999 * 4.
    ASSERT_EQ(eseguiCli("set " + v + " output-timer-events 5000 'orario=Do 23:59'").stato, 0);
    EXPECT_EQ(test::caricaDocumento(v)->progVestra.leggi16(87764 + 4999 * 4),
              6 * 1440 + 23 * 60 + 59);
    // Vestra output events have no "esegui sempre".
    EXPECT_NE(eseguiCli("set " + v + " output-timer-events 1 'orario=esegui sempre 07:15'").stato,
              0);

    e = eseguiCli("show --sections");
    // The section list shows each section's item range per panel.
    for (const char* riga : {"output-timer-events", "1-200 (KORVAL, KORVAL lite), 1-5000 (VESTRA)",
                             "blind-up-timers", "1-4/1-7 (KORVAL, KORVAL lite)", "daylight-saving"})
        EXPECT_NE(e.uscita.find(riga), std::string::npos) << riga << "\n" << e.uscita;
}

}  // namespace
}  // namespace talven::editors

// The Noctavia editor: its pairs edited on the dialog's copy, the time window and its "none"
// value, the rule that stores an all-empty table as no window, and the pair editor of the
// command line.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "RecordingChannel.h"
#include "editors/pattern/Righe.h"
#include "editors/security/Noctavia.h"

namespace talven::editors {
namespace {

using test::nuovoDocumento;

// Korval offsets: outputs, seconds, window (start, end, -, only with the system on), groups.
constexpr size_t kUscite = 10164, kSecondi = 10196, kFinestra = 10228, kGruppi = 15528;

// This is the row definition of the pair list. The tests use its actions as 0 for Programma, 1 for
// Default on one row and 2 for Default tutto, and each of them works on the dialog's copy.
const DefRighe& coppie(ModelloEditore& m) {
    return *defRighe(m.campo("coppie"));
}

// "Programma" on a row: the pair editor over the dialog's copy, as its OK leaves it.
void programmaCoppia(ModelloEditore& m, int riga, const char* secondi, uint16_t uscita) {
    // The pair editor's OK changes only the dialog's copy; the image changes when the main editor
    // confirms.
    auto pari = coppie(m).azioni[0].editore(m, riga);
    pari->impostaTesto("secondi", secondi);
    pari->rispostaScelta("uscita", uscita);
    ASSERT_FALSE(pari->conferma());
}

// A window start byte of 255 means no window and loads as 00:00 to 00:00. Times are kept in one
// byte in ten-minute steps: 21:35 stores 21 * 6 + 3 = 129 and reopens as 21:30, while 6:00 stores
// 36. Groups "02" set bits 0 and 2. Row 4 is pair 5, and with two bytes per pair its words sit at
// offset 8 of each table.
TEST(Noctavia, NoWindowLoadsAsMidnightAndPairsReachTheImageOnlyWithOk) {
    auto doc = nuovoDocumento(false);
    auto& k = doc->progKorval;
    ASSERT_EQ(k.leggi8(kFinestra), 255);
    int modificato = 0;
    auto m = apriNoctavia(*doc, [&] { ++modificato; });
    EXPECT_EQ(m->testoCampo("inizio"), "00:00");
    EXPECT_EQ(m->testoCampo("fine"), "00:00");
    EXPECT_EQ(coppie(*m).riga(*m, 0), "1\t0 secondi su output assente");

    programmaCoppia(*m, 4, "90", 0x0005);
    EXPECT_EQ(coppie(*m).riga(*m, 4), "5\t90 secondi su output Kr/Kv 13");
    EXPECT_EQ(k.leggi16(kUscite + 8), 0) << "the pair editor changes the list only";
    EXPECT_EQ(modificato, 0);

    m->impostaTesto("inizio", "21:35");
    m->impostaTesto("fine", "6:00");
    m->impostaNumero("soloSistemaAttivo", 1);
    m->impostaTesto("gruppi", "02");
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(modificato, 1);
    EXPECT_EQ(k.leggi16(kUscite + 8), 5);
    EXPECT_EQ(k.leggi16(kSecondi + 8), 90);
    EXPECT_EQ(k.leggi8(kFinestra), 21 * 6 + 3);
    EXPECT_EQ(k.leggi8(kFinestra + 1), 36);
    EXPECT_EQ(k.leggi8(kFinestra + 3), 255);
    EXPECT_EQ(k.leggi32(kGruppi), 0b101u);

    auto n = apriNoctavia(*doc, nullptr);
    EXPECT_EQ(n->testoCampo("inizio"), "21:30");
    EXPECT_EQ(n->numero("soloSistemaAttivo"), 1);
}

// A pair counts only when it has both seconds and an output. With no complete pair, confirming
// zeroes both 16-word tables and writes 255 to the window, ignoring the 08:00 to 09:00 typed. The
// Vestra tables sit 101600 bytes higher, and the Vestra groups field is disabled.
TEST(Noctavia, WithoutACompletePairTheTableIsClearedAndTheWindowIsNone) {
    for (bool vestra : {false, true}) {
        SCOPED_TRACE(vestra ? "Vestra" : "Korval");
        auto doc = nuovoDocumento(vestra);
        const size_t delta = vestra ? 111764 - 10164 : 0;
        std::span<uint8_t> img = vestra ? std::span<uint8_t>(doc->progVestra.byte)
                                        : std::span<uint8_t>(doc->progKorval.byte);
        auto m = apriNoctavia(*doc, nullptr);
        EXPECT_EQ(m->abilitato(m->campo("gruppi")), !vestra);
        programmaCoppia(*m, 0, "30", 0);      // seconds but no output
        programmaCoppia(*m, 1, "0", 0x8203);  // an output but no seconds
        m->impostaTesto("inizio", "08:00");
        m->impostaTesto("fine", "09:00");
        ASSERT_FALSE(m->conferma());
        for (size_t i = 0; i < 32; ++i)
            EXPECT_EQ(img[kUscite + delta + i] | img[kSecondi + delta + i], 0) << i;
        EXPECT_EQ(img[kFinestra + delta], 255);
        EXPECT_EQ(img[kFinestra + delta + 1], 255);
    }
}

// Default on row 2 clears pair 3 on the copy only: the image keeps output 1 at kUscite + 4 until
// conferma, and pair 4 keeps its 10 seconds. Default tutto runs with row -1 and, once confirmed,
// empties every pair, so the window stays at 255.
TEST(Noctavia, DefaultAndDefaultAllClearPairsOnTheCopy) {
    auto doc = nuovoDocumento(false);
    auto& k = doc->progKorval;
    for (int i = 0; i < 16; ++i) {
        k.scrivi16(kUscite + 2 * i, 1);
        k.scrivi16(kSecondi + 2 * i, 10);
    }
    auto m = apriNoctavia(*doc, nullptr);
    test::RecordingChannel canale;
    const DefRighe& r = coppie(*m);
    EXPECT_EQ(r.nessunaSelezione, "Nessun abbinamento tempo-uscita è stato selezionato");
    ASSERT_TRUE(r.azioni[1].esegui(*m, 2, canale));
    EXPECT_EQ(r.riga(*m, 2), "3\t0 secondi su output assente");
    EXPECT_EQ(k.leggi16(kUscite + 4), 1);
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(k.leggi16(kUscite + 4), 0);
    EXPECT_EQ(k.leggi16(kSecondi + 6), 10);

    auto n = apriNoctavia(*doc, nullptr);
    EXPECT_EQ(coppie(*n).azioni[2].conferma,
              "Richiesta reinizializzazione totale uscite e tempi. Proseguo?");
    ASSERT_TRUE(coppie(*n).azioni[2].esegui(*n, -1, canale));
    ASSERT_FALSE(n->conferma());
    EXPECT_EQ(k.leggi16(kSecondi + 30), 0);
    EXPECT_EQ(k.leggi8(kFinestra), 255);
}

// Pair 16 is the last one, and its seconds and output sit at offset 30 of the Vestra tables. The
// value 65536 is refused, and asking for pair 17 throws std::out_of_range.
TEST(Noctavia, PairSectionStoresOnePairAndMarksTheDocument) {
    auto doc = nuovoDocumento(true);
    int modificato = 0;
    auto m = apriOutputNoctavia(*doc, 16, [&] { ++modificato; });
    m->impostaTesto("secondi", "65535");
    m->rispostaScelta("uscita", 0x8F00);
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(modificato, 1);
    EXPECT_EQ(doc->progVestra.leggi16(111796 + 30), 65535);
    EXPECT_EQ(doc->progVestra.leggi16(111764 + 30), 0x8F00);
    m->impostaTesto("secondi", "65536");
    EXPECT_TRUE(m->conferma());
    EXPECT_THROW(apriOutputNoctavia(*doc, 17, nullptr), std::out_of_range);
}

}  // namespace
}  // namespace talven::editors

// The group editors and summaries on real documents of both panels: where every field lives
// (record, tables beside it), the numbers groups are shown with, the OR/AND mode and the minimum
// count, the row lists, Default, the summary rows, and the automatic groups.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "RecordingChannel.h"
#include "editors/pattern/Righe.h"
#include "editors/security/Gruppi.h"
#include "model/DocumentoTalven.h"

namespace talven::editors {
namespace {

using test::nuovoDocumento;

// Drives the group editor, the group summary and the automatic-group editor and summary on new
// Korval and Vestra documents, then reads the raw program image to check where each value lands.
// PosizioniGruppi holds, per panel, the base of the 68-byte group records and of the tables beside
// them: a 2-byte reactivation time per group, 16 bytes of alarm outputs per group, and 8 bytes per
// automatic-group set. The looped tests run every check once with kGruppiKorval and once with
// kGruppiVestra. Editor changes reach the image on conferma, which returns no error (false) on
// success.
struct PosizioniGruppi {
    bool vestra;
    size_t gruppi, autoriattivazione, uscite, automatici;
};
constexpr PosizioniGruppi kGruppiKorval{false, 5428, 11788, 11852, 10232};
constexpr PosizioniGruppi kGruppiVestra{true, 81428, 121276, 121340, 111832};

// Reads 1, 2 or, for any other width, 4 bytes at offset o from the image of the document's own
// panel, so one check serves both panels.
uint32_t leggi(DocumentoTalven& d, size_t o, int larghezza) {
    if (d.eVestra())
        return larghezza == 1   ? d.progVestra.leggi8(o)
               : larghezza == 2 ? d.progVestra.leggi16(o)
                                : d.progVestra.leggi32(o);
    return larghezza == 1   ? d.progKorval.leggi8(o)
           : larghezza == 2 ? d.progKorval.leggi16(o)
                            : d.progKorval.leggi32(o);
}

// k is the action's position in the list's action vector: 0 answers a chosen row, and 2 is the
// whole-list reset used below.
const AzioneRighe& azione(ModelloEditore& m, const char* lista, int k) {
    return defRighe(m.campo(lista))->azioni[size_t(k)];
}

TEST(Gruppi, StoresEveryFieldAtItsOffsetOnBothPanels) {
    for (const PosizioniGruppi& p : {kGruppiKorval, kGruppiVestra}) {
        SCOPED_TRACE(p.vestra ? "Vestra" : "Korval");
        auto doc = nuovoDocumento(p.vestra);
        // Group index 5 counts from 0, so its record starts at gruppi + 5 * 68, which is 5768 on
        // Korval.
        const int k = 5;
        auto m = apriGruppo(*doc, k, {});
        m->impostaTesto("nome", "Magazzino");
        m->impostaNumero("modo", 3);
        // cambiato runs the mode's change handling before minimoAnd is typed, as a dialog would;
        // without it the minimum field may still be disabled.
        m->cambiato("modo");
        m->impostaTesto("minimoAnd", "4");
        m->impostaTesto("tempoAnd", "90");
        m->rispostaScelta("outAllarme", 0x05);
        m->impostaTesto("autoriattivazione", "600");
        m->impostaNumero("sireneGruppo", 0x81);
        test::RecordingChannel canale;
        // Row 7 is the last of the group's eight 2-byte output slots, so it lands at uscite + 16 *
        // 5 + 14.
        ASSERT_TRUE(azione(*m, "usciteAllarme", 0).sceltaFatta(*m, 7, 0x2203));
        // OR/AND lines are 2-byte slots from r + 34, so row 15 is at r + 64 and row 0 is at r +
        // 34.
        ASSERT_TRUE(azione(*m, "lineeOrAnd", 0).sceltaFatta(*m, 15, 0x8102));
        ASSERT_TRUE(azione(*m, "lineeOrAnd", 0).sceltaFatta(*m, 0, 12));
        ASSERT_FALSE(m->conferma());

        const size_t r = p.gruppi + k * 68;
        EXPECT_EQ(doc->eVestra() ? doc->progVestra.testo(r, 9) : doc->progKorval.testo(r, 9),
                  "Magazzino");
        // The mode sits in the low nibble and the minimum count in the high nibble: mode 3 and
        // minimum 4 give 0x43.
        EXPECT_EQ(leggi(*doc, r + 32, 1), 0x43u);
        EXPECT_EQ(leggi(*doc, r + 33, 1), 0x05u);
        EXPECT_EQ(leggi(*doc, r + 34, 2), 12u);
        EXPECT_EQ(leggi(*doc, r + 34 + 30, 2), 0x8102u);
        EXPECT_EQ(leggi(*doc, r + 66, 2), 90u);
        EXPECT_EQ(leggi(*doc, p.autoriattivazione + 2 * k, 2), 600u);
        EXPECT_EQ(leggi(*doc, p.uscite + 16 * k + 14, 2), 0x2203u);
        // Row 7 ends the group's 16 bytes, so the next group's first slot at uscite + 16 * 6 must
        // stay untouched.
        EXPECT_EQ(leggi(*doc, p.uscite + 16 * (k + 1), 2), 0u) << "the next group's outputs";
        EXPECT_EQ(doc->progKorval.leggi8(15699 + k), p.vestra ? 0 : 0x81)
            << "the sirens are stored on Korval only";
        // A fresh editor reads the image back, and list rows show a 1-based number: row 15 shows
        // as 16.
        auto letto = apriGruppo(*doc, k, {});
        EXPECT_EQ(defRighe(letto->campo("lineeOrAnd"))->riga(*letto, 15), "16\tIbo 3 Input 2");
        EXPECT_EQ(defRighe(letto->campo("usciteAllarme"))->riga(*letto, 7),
                  p.vestra ? "8\tIbo/Ibra 4 Out 3" : "8\tIbo 4 Out 3");
        EXPECT_EQ(letto->riquadroAbilitato("Sirene"), !p.vestra);
    }
}

TEST(Gruppi, MinimumCountFollowsTheModeAndIsKeptWhenDisabled) {
    auto doc = nuovoDocumento(false);
    // Mode byte of group 2: 5428 + 136 + 32 = 5596.
    const size_t logica = 5428 + 2 * 68 + 32;
    doc->progKorval.scrivi8(logica, 0x73);  // minimum 7, "AND numero minimo"
    auto m = apriGruppo(*doc, 2, {});
    EXPECT_TRUE(m->abilitato(m->campo("minimoAnd")));
    m->impostaNumero("modo", 1);
    m->cambiato("modo");
    // Mode 1 disables the minimum, yet conferma keeps the stored count, so 0x73 becomes 0x71 and
    // only the low nibble changes.
    EXPECT_FALSE(m->abilitato(m->campo("minimoAnd")));
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(doc->progKorval.leggi8(logica), 0x71);

    // A mode no button has shows none and is written back as it is.
    doc->progKorval.scrivi8(logica, 0x29);
    auto n = apriGruppo(*doc, 2, {});
    EXPECT_FALSE(n->codiceMostrato("modo"));
    EXPECT_FALSE(n->abilitato(n->campo("minimoAnd")));
    ASSERT_FALSE(n->conferma());
    EXPECT_EQ(doc->progKorval.leggi8(logica), 0x29);
}

TEST(Gruppi, ResetAllOfAListAsksFirstAndWaitsForOk) {
    auto doc = nuovoDocumento(true);
    // Output slots of group 3 on Vestra: 121340 + 48, eight 16-bit values.
    const size_t uscite = 121340 + 16 * 3;
    for (int i = 0; i < 8; ++i) doc->progVestra.scrivi16(uscite + 2 * i, uint16_t(0x8000 + i));
    auto m = apriGruppo(*doc, 3, {});
    const AzioneRighe& tutto = azione(*m, "usciteAllarme", 2);
    EXPECT_EQ(tutto.conferma, "Richiesto annullamento totale abbinamento outputs. Proseguo?");
    EXPECT_EQ(defRighe(m->campo("usciteAllarme"))->nessunaSelezione,
              "Nessun output é stato selezionato");
    test::RecordingChannel canale;
    // Row -1 means no row is selected; this action works on the whole list.
    ASSERT_TRUE(tutto.esegui(*m, -1, canale));
    EXPECT_EQ(doc->progVestra.leggi16(uscite + 14), 0x8007) << "the image waits for OK";
    ASSERT_FALSE(m->conferma());
    // After OK all eight slots read 0, including the last one at +14.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(doc->progVestra.leggi16(uscite + 2 * i), 0);
}

TEST(Gruppi, SummaryRowsNumbersAndDefault) {
    for (const PosizioniGruppi& p : {kGruppiKorval, kGruppiVestra}) {
        SCOPED_TRACE(p.vestra ? "Vestra" : "Korval");
        auto doc = nuovoDocumento(p.vestra);
        test::RecordingChannel canale;
        int modificato = 0;
        auto r = apriRiassuntoGruppi(*doc, canale, [&] { ++modificato; });
        // Both panels list 32 groups; Korval numbers them from 0 and Vestra from 1, as rows 0 and
        // 31 show.
        ASSERT_EQ(r->numeroVoci(), 32);
        EXPECT_EQ(r->riga(0), std::string(p.vestra ? "1" : "0") + "\t(0)\tsettore " +
                                  std::string(32, '?') + "\tsolo raggruppamento");
        EXPECT_EQ(r->riga(31).substr(0, 6), p.vestra ? "32\t(Z)" : "31\t(Z)");
        auto scrivi = [&](size_t o, uint16_t v) {
            p.vestra ? doc->progVestra.scrivi16(o, v) : doc->progKorval.scrivi16(o, v);
        };
        // Record of group 10, whose side-table slots are autoriattivazione + 20 and uscite + 160.
        const size_t g = p.gruppi + 10 * 68;
        scrivi(g + 32, 0x0E);  // an unknown mode
        // A mode code with no known text leaves the mode column empty after its tab.
        EXPECT_EQ(r->riga(10), std::string(p.vestra ? "11" : "10") + "\t(A)\tsettore " +
                                   std::string(32, '?') + "\t");
        scrivi(g + 66, 5);
        scrivi(p.autoriattivazione + 20, 300);
        scrivi(p.uscite + 160, 0x0003);
        // Default rewrites the record: mode byte 0x20 (minimum 2, mode 0) and time 60. It leaves
        // the reactivation time and the outputs alone and calls the change callback once.
        ASSERT_TRUE(r->ripristina(10));
        EXPECT_EQ(leggi(*doc, g + 32, 1), 0x20u);
        EXPECT_EQ(leggi(*doc, g + 66, 2), 60u);
        EXPECT_EQ(leggi(*doc, p.autoriattivazione + 20, 2), 300u) << "kept by Default";
        EXPECT_EQ(leggi(*doc, p.uscite + 160, 2), 3u) << "kept by Default";
        EXPECT_EQ(modificato, 1);
        // With no row selected, programma fails and the channel records the message.
        EXPECT_FALSE(r->programma(-1));
        EXPECT_EQ(canale.messaggi.back().testo, "Nessun gruppo é stato selezionato");
        // No answer is queued on the channel, and the test expects the reset-all question to be
        // asked and to return false.
        EXPECT_FALSE(r->ripristinaTutto());
        EXPECT_EQ(canale.domande.back().testo,
                  "Richiesta reinizializzazione totale gruppi. Proseguo?");
    }
}

TEST(GruppiAutomatici, BothSetsAreEditedAndTheSummaryListsThem) {
    for (const PosizioniGruppi& p : {kGruppiKorval, kGruppiVestra}) {
        SCOPED_TRACE(p.vestra ? "Vestra" : "Korval");
        auto doc = nuovoDocumento(p.vestra);
        // The editor number counts from 1: set 8 is at automatici + 7 * 8 = +56, with the pilot
        // word first and the slave word 4 bytes later.
        auto m = apriGruppiAutomatici(*doc, 8, {});
        EXPECT_TRUE(m->abilitato(m->campo("pilota")));
        EXPECT_TRUE(m->abilitato(m->campo("servi")));
        // Each character names a bit: '0' gives bit 0 and 'a' gives bit 10, so lowercase is
        // accepted; "Z" below gives bit 31.
        m->impostaTesto("pilota", "0a");
        m->impostaTesto("servi", "Z");
        ASSERT_FALSE(m->conferma());
        EXPECT_EQ(leggi(*doc, p.automatici + 56, 4), 1u | (1u << 10));
        EXPECT_EQ(leggi(*doc, p.automatici + 60, 4), 1u << 31);

        test::RecordingChannel canale;
        auto r = apriRiassuntoGruppiAutomatici(*doc, canale, {});
        ASSERT_EQ(r->numeroVoci(), 8);
        // The row shows one character per bit of each 32-bit word, with '-' for clear bits and
        // letters in uppercase.
        EXPECT_EQ(r->riga(7),
                  "8\ti gruppi pilota sono 0---------A---------------------"
                  " ed i gruppi servi sono -------------------------------Z");
        ASSERT_TRUE(r->ripristina(7));
        EXPECT_EQ(leggi(*doc, p.automatici + 56, 4), 0u);
        EXPECT_EQ(leggi(*doc, p.automatici + 60, 4), 0u);
        // Row -1 means nothing is selected: the call returns false and the message is recorded.
        EXPECT_FALSE(r->ripristina(-1));
        EXPECT_EQ(canale.messaggi.back().testo, "Nessuna impostazione é stata selezionata");
        // With a true answer queued, the whole-reset question is answered yes.
        canale.risposte.push_back(true);
        EXPECT_TRUE(r->ripristinaTutto());
        EXPECT_EQ(canale.domande.back().testo,
                  "Richiesta reinizializzazione totale impostazioni. Proseguo?");
    }
}

}  // namespace
}  // namespace talven::editors

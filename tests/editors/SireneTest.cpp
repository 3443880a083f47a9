// The network siren editors: what a new siren shows, where every field lives, the flags changed
// in bit 0 only, the byte rebuilt from its boxes, the periodic flashing rules and the period that
// counts only while enabled, Korval lite's two sirens, and the management editor.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "editors/security/Sirene.h"

namespace talven::editors {
namespace {

using test::nuovoDocumento;

TEST(Sirena, NewSirenShowsTheFactorySettings) {
    auto doc = nuovoDocumento(false);
    auto m = apriSirena(*doc, 1, nullptr);
    EXPECT_EQ(m->testoCampo("tono"), "sale-scende");
    EXPECT_EQ(m->testoCampo("tipoSirena"), "BUCINA");
    EXPECT_EQ(m->testoCampo("sensoreAvvicinamento"), "media sensibilità");
    EXPECT_EQ(m->testoCampo("ledAusiliario"), "sistema acceso");
    EXPECT_EQ(m->testoCampo("tempoAllarme"), "180");
    EXPECT_EQ(m->testoCampo("maxAllarmi"), "6");
    EXPECT_EQ(m->testoCampo("checkBatteria"), "56");
    EXPECT_EQ(m->testoCampo("frequenzaLampeggi"), "60");
    EXPECT_EQ(m->numero("antiavvicinamentoAcceso"), 1);
    EXPECT_EQ(m->testoCampo("lampeggioPeriodico"), "50");
    EXPECT_FALSE(m->abilitato(m->campo("lampeggioPeriodico")));
    EXPECT_EQ(m->testoCampo("gruppi"), "0123456789ABCDEFGHILMNOPQRSTUVXZ");
}

// Offsets 10 to 14, 21 and 25 are preloaded with 0xF0, so the expected 0xF1 or 0xF0 afterwards
// shows that only bit 0 of each flag byte is written and bits 4 to 7 survive.
TEST(Sirena, FieldsOfTheRecordAndFlagsInBitZeroOnly) {
    auto doc = nuovoDocumento(false);
    auto& s = doc->sirene[4];
    for (size_t o : {10, 11, 12, 13, 14, 21, 25}) s.scrivi8(o, 0xF0);
    // Byte 22 starts at 0xF8 and must come back as 0x06: it is rebuilt from its boxes rather than
    // merged into the old value, so its upper bits end as 0.
    s.scrivi8(22, 0xF8);
    s.scrivi8(26, 0x5A);  // not edited
    // Counts calls of the change callback; a successful conferma must call it exactly once.
    int modificato = 0;
    // Siren number 5 opens sirene[4], because numbers start at 1.
    auto m = apriSirena(*doc, 5, [&] { ++modificato; });
    // 65535 is the top of the 16-bit word at offset 2.
    m->impostaTesto("tempoAllarme", "65535");
    m->impostaTesto("maxAllarmi", "255");
    m->impostaTesto("tono", "continuo");
    m->impostaTesto("checkBatteria", "7");
    m->impostaTesto("assenzaCentrale", "9");
    m->impostaTesto("sensoreAvvicinamento", "alta sensibilità");
    m->impostaTesto("frequenzaLampeggi", "20");
    m->impostaTesto("tipoSirena", "AULOS");
    // Each character of the gruppi text picks the bit at its position in the factory string: '1'
    // is at index 1 and 'A' at index 10, giving bits 1 and 10 at offset 16.
    m->impostaTesto("gruppi", "1A");
    m->impostaTesto("ledAusiliario", "nessuna");
    for (const char* k :
         {"allarmiBloccati", "lampeggioPeriodicoContinuo", "lampeggioVariazione", "tonoVariazione",
          "lampeggioMemoria", "esclusioneTamper", "tamperAcceso", "allarmeTensioneCarica"})
        m->impostaNumero(k, 1);
    // This is the one flag that goes from 1 to 0 in this test.
    m->impostaNumero("antiavvicinamentoAcceso", 0);
    m->impostaTesto("lampeggioPeriodico", "250");
    // conferma returns nothing when every field is accepted and stored, and an error with chiave
    // and messaggio when a value is refused.
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(modificato, 1);
    EXPECT_EQ(s.leggi16(2), 65535);
    EXPECT_EQ(s.leggi8(4), 255);
    EXPECT_EQ(s.leggi8(5), 6);
    EXPECT_EQ(s.leggi8(6), 7);
    EXPECT_EQ(s.leggi8(7), 9);
    EXPECT_EQ(s.leggi8(8), 3);
    EXPECT_EQ(s.leggi8(9), 20);
    // Offset 15 is written as 0, not left at its preset, with this test's texts.
    EXPECT_EQ(s.leggi8(15), 0);
    EXPECT_EQ(s.leggi32(16), (1u << 1) | (1u << 10));
    EXPECT_EQ(s.leggi8(20), 3);
    for (size_t o : {10, 12, 13, 14, 21, 25}) EXPECT_EQ(s.leggi8(o), 0xF1) << o;
    // Byte 11 stays 0xF0 because no box set here writes bit 0 of byte 11.
    EXPECT_EQ(s.leggi8(11), 0xF0);
    EXPECT_EQ(s.leggi8(22), 0x06) << "bits 3..7 written as 0";
    EXPECT_EQ(s.leggi8(24), 250);
    // Byte 26 belongs to no field, so it keeps its preset 0x5A.
    EXPECT_EQ(s.leggi8(26), 0x5A);
    // sirene[3] is siren 4 and still holds the factory 180 at offset 2, so the writes stayed
    // inside sirene[4].
    EXPECT_EQ(doc->sirene[3].leggi16(2), 180) << "the neighbouring siren untouched";
}

TEST(Sirena, PeriodicFlashingModesExcludeEachOtherAndEnableThePeriod) {
    auto doc = nuovoDocumento(false);
    // Bit 0 of byte 11 is the lampeggioPeriodicoAcceso box, so setting it makes the period open
    // enabled.
    doc->sirene[0].scrivi8(11, 1);
    auto m = apriSirena(*doc, 1, nullptr);
    EXPECT_TRUE(m->abilitato(m->campo("lampeggioPeriodico")));
    m->impostaNumero("lampeggioPeriodicoContinuo", 1);
    // cambiato runs the editor's reaction to the box change. Here, turning continuous mode on
    // clears lampeggioPeriodicoAcceso.
    m->cambiato("lampeggioPeriodicoContinuo");
    EXPECT_EQ(m->numero("lampeggioPeriodicoAcceso"), 0);
    // Continuous mode alone keeps the period enabled, even with the periodic box cleared.
    EXPECT_TRUE(m->abilitato(m->campo("lampeggioPeriodico")));
    m->impostaNumero("lampeggioPeriodicoContinuo", 0);
    m->cambiato("lampeggioPeriodicoContinuo");
    // With both modes off, nothing enables the period.
    EXPECT_FALSE(m->abilitato(m->campo("lampeggioPeriodico")));
}

TEST(Sirena, PeriodOutOfRangeBlocksOkOnlyWhileEnabled) {
    auto doc = nuovoDocumento(false);
    auto& s = doc->sirene[1];
    s.scrivi8(24, 7);  // below 10
    auto m = apriSirena(*doc, 2, nullptr);
    // While the period is disabled, its out-of-range 7 is not checked, and OK stores without
    // touching it.
    ASSERT_FALSE(m->conferma()) << "disabled: the stored value does not stop OK";
    EXPECT_EQ(s.leggi8(24), 7);
    m->impostaNumero("lampeggioPeriodicoAcceso", 1);
    // Turning the box on brings the 10 to 250 check into force, and the stored 7 now fails it.
    auto errore = m->conferma();
    ASSERT_TRUE(errore);
    EXPECT_EQ(errore->chiave, "lampeggioPeriodico");
    EXPECT_EQ(errore->messaggio, "Immettere un valore integer compreso tra 10 e 250.");
    // Byte 11 is still 0: a refused conferma stores nothing, not even the box that was just set.
    EXPECT_EQ(s.leggi8(11), 0) << "nothing stored";
}

TEST(Sirena, RangesOfTheNumbers) {
    auto doc = nuovoDocumento(false);
    struct Caso {
        const char* chiave;
        const char* valore;
        bool accettato;
    } casi[] = {
        {"tempoAllarme", "0", false},       {"tempoAllarme", "1", true},
        {"frequenzaLampeggi", "19", false}, {"frequenzaLampeggi", "255", true},
        {"maxAllarmi", "256", false},       {"assenzaCentrale", "0", true},
    };
    // Each case opens a fresh editor, so a refused value from an earlier case cannot carry over.
    // The limits traced are: tempoAllarme from 1, frequenzaLampeggi from 20 to 255, maxAllarmi at
    // most 255, and assenzaCentrale accepting 0.
    for (const Caso& c : casi) {
        auto m = apriSirena(*doc, 3, nullptr);
        m->impostaTesto(c.chiave, c.valore);
        // !conferma() is true exactly when no error came back, which is what accettato expects.
        EXPECT_EQ(!m->conferma(), c.accettato) << c.chiave << " " << c.valore;
    }
}

TEST(Sirena, KorvalLiteHasTwoSirens) {
    // The second flag of nuovoDocumento makes a lite document. It takes sirens 1 and 2, while
    // Korval takes 1 to 8; any number outside that range throws std::out_of_range, and so does 0.
    auto lite = nuovoDocumento(false, true);
    EXPECT_NO_THROW(apriSirena(*lite, 2, nullptr));
    EXPECT_THROW(apriSirena(*lite, 3, nullptr), std::out_of_range);
    auto korval = nuovoDocumento(false);
    EXPECT_NO_THROW(apriSirena(*korval, 8, nullptr));
    EXPECT_THROW(apriSirena(*korval, 9, nullptr), std::out_of_range);
    EXPECT_THROW(apriSirena(*korval, 0, nullptr), std::out_of_range);
}

TEST(GestioneSirene, TroubleOutputsAndTheOptionWordWrittenWhole) {
    auto doc = nuovoDocumento(false);
    auto& k = doc->progKorval;
    // The option word at 14950 starts at 0xFF00 so the expected 0x0002 proves it is written whole,
    // with its old bits cleared.
    k.scrivi16(14950, 0xFF00);
    int modificato = 0;
    auto m = apriGestioneSirene(*doc, [&] { ++modificato; });
    struct Caso {
        const char* chiave;
        size_t offset;
    } casi[] = {{"outTamperSirene1", 14938},        {"outTamperSirene2", 14940},
                {"outGuastiSirene1", 14942},        {"outGuastiSirene2", 14944},
                {"outBatteriaSirene1", 14946},      {"outBatteriaSirene2", 14948},
                {"outAvvicinamentoSirene1", 14968}, {"outAvvicinamentoSirene2", 14970}};
    uint16_t v = 0x4001;
    // Each output field receives a code as if chosen in the output chooser, in order from 0x4001
    // to 0x4008.
    for (const Caso& c : casi) m->rispostaScelta(c.chiave, v++);
    // richiestaScelta describes the chooser the field asks for: its kind and the code mask passed
    // to it.
    EXPECT_EQ(m->richiestaScelta("outTamperSirene1")->tipo, "outputPanel");
    EXPECT_EQ(m->richiestaScelta("outTamperSirene1")->maschera, 0xF03Fu);
    // allarmaTamper is bit 1 of the option word, so alone it gives 0x0002.
    m->impostaNumero("allarmaTamper", 1);
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(modificato, 1);
    v = 0x4001;
    for (const Caso& c : casi) EXPECT_EQ(k.leggi16(c.offset), v++) << c.chiave;
    EXPECT_EQ(k.leggi16(14950), 0x0002);
}

}  // namespace
}  // namespace talven::editors

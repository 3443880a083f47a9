// The panel-wide terminal settings: groups each terminal activates and shows, the system state
// display, the display strings, the output tied to each terminal and the terminals enabled under
// code, each list as long as its table on the panel.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "SezioniTestSupport.h"
#include "editors/pattern/CampiNominati.h"
#include "model/DocumentoTalven.h"

namespace talven::editors {
namespace {

using test::apriSezione;
using test::nuovoDocumento;
using test::premiRiga;
using test::righeDi;

// Each case gives the row count of the three lists: 32 on Korval, 4 on Korval lite, and 64 and 256
// on Vestra. The state-display list has rows and is enabled only on Vestra.
TEST(StatoSistemaTerminali, ListsAsLongAsTheirTablesOnEachPanel) {
    struct Caso {
        bool vestra, lite;
        size_t attivabili, evidenziabili, evidenziazione;
    } casi[] = {{false, false, 32, 32, 0}, {false, true, 4, 4, 0}, {true, false, 64, 256, 256}};
    for (const Caso& c : casi) {
        auto doc = nuovoDocumento(c.vestra, c.lite);
        auto m = apriSezione(*doc, "terminal-system-state");
        EXPECT_EQ(righeDi(*m, "attivabili").size(), c.attivabili);
        EXPECT_EQ(righeDi(*m, "evidenziabili").size(), c.evidenziabili);
        EXPECT_EQ(righeDi(*m, "evidenziazioneStato").size(), c.evidenziazione);
        EXPECT_EQ(m->abilitato(m->campo("evidenziazioneStato")), c.vestra);
    }
}

// Vestra keeps 64 activable-group sets and the display string right after them: the 65th
// terminal has no row, so setting every row never reaches the string.
TEST(StatoSistemaTerminali, TheSixtyFifthTerminalNeverReachesTheImage) {
    // Answering all 64 rows writes the words from 121856 to 121856 + 63*4. The string at 122112 =
    // 121856 + 64*4 sits right after them and keeps its default.
    auto doc = nuovoDocumento(true);
    auto& v = doc->progVestra;
    auto m = apriSezione(*doc, "terminal-system-state");
    EXPECT_FALSE(m->presente("gruppiAttivabili65"));
    for (int t = 1; t <= 64; ++t) m->rispostaScelta("gruppiAttivabili" + std::to_string(t), 0x5);
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(v.leggi32(121856), 0x5u);
    EXPECT_EQ(v.leggi32(121856 + 63 * 4), 0x5u);
    EXPECT_EQ(v.testo(122112, 20), "** VESTRA  VESTRA **");
    // The value 0x5 has bits 0 and 2 set, so the row shows '0' and '2' in those places and dashes
    // in the other 30.
    EXPECT_EQ(righeDi(*m, "attivabili")[63], "Terminale nr.64\t0-2" + std::string(29, '-'));
}

// The byte starts at 0xF0, with bit 0 clear, which reads as under code. Varia changes only the
// editor's copy, and OK writes 0xF1, keeping the upper bits.
TEST(StatoSistemaTerminali, VestraSystemStateDisplayTurnsOverBitZeroOnly) {
    auto doc = nuovoDocumento(true);
    auto& v = doc->progVestra;
    v.scrivi8(112588 + 11, 0xF0);
    auto m = apriSezione(*doc, "terminal-system-state");
    EXPECT_EQ(righeDi(*m, "evidenziazioneStato")[11],
              "Terminale nr.12\tEvidenziazione stato sistema SOTTO CODICE");
    test::RecordingChannel canale;
    // A row index of -1 means no selection: Varia does nothing, returns false and sends one
    // message to the channel.
    EXPECT_FALSE(premiRiga(*m, "evidenziazioneStato", "Varia", -1, &canale));
    ASSERT_EQ(canale.messaggi.size(), 1u);
    EXPECT_EQ(canale.messaggi[0].testo, "Nessun terminale é stato selezionato");
    ASSERT_TRUE(premiRiga(*m, "evidenziazioneStato", "Varia", 11));
    EXPECT_EQ(righeDi(*m, "evidenziazioneStato")[11],
              "Terminale nr.12\tEvidenziazione PERMANENTE stato sistema");
    EXPECT_EQ(v.leggi8(112588 + 11), 0xF0) << "nothing before OK";
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(v.leggi8(112588 + 11), 0xF1);
}

TEST(StatoSistemaTerminali, KorvalStringsAndOptionBits) {
    auto doc = nuovoDocumento(false);
    auto& k = doc->progKorval;
    // Bit 0x40 of byte 10399 is the highlight flag, which reads as 1. Setting it to 0 leaves 0x04.
    k.scrivi8(10399, 0x44);
    k.scrivi8(15526, 0x81);
    auto m = apriSezione(*doc, "terminal-system-state");
    EXPECT_EQ(m->testoCampo("stringaService"), "RICHIESTA ASSISTENZA TECNICA PERIODICA  ");
    EXPECT_EQ(m->testoCampo("giorni"), "--");
    EXPECT_EQ(m->numero("stringaInEvidenziazione"), 1);
    // No stored place is known for the days: the field cannot be set.
    EXPECT_TRUE(impostaCampi(*m, {{"giorni", "30"}}, false, nullptr));
    ASSERT_FALSE(impostaCampi(*m,
                              {{"stringaDisplay", "Casa Rossi"},
                               {"stringaService", "Chiamare"},
                               {"stringaInEvidenziazione", "0"},
                               {"ledControlloIngressi", "1"},
                               {"ledControlloEsclusioni", "1"},
                               {"gruppiTerminale32", "Z"}},
                              false, nullptr));
    EXPECT_EQ(k.testo(12496, 20), "Casa Rossi          ");
    // Both strings are padded with spaces, to 20 and to 40 characters.
    EXPECT_EQ(k.testo(15478, 40), "Chiamare" + std::string(32, ' '));
    EXPECT_EQ(k.leggi8(10399), 0x04);
    // The two LED flags add the bits 0x02 and 0x40 to the starting value 0x81.
    EXPECT_EQ(k.leggi8(15526), 0xC3);
    // For terminal 32, the text "Z" is stored as bit 31 alone in the word at 11260 + 31*4.
    EXPECT_EQ(k.leggi32(11260 + 31 * 4), 0x80000000u);

    // On Vestra, the service string, its box and the input LED field are disabled.
    auto v = nuovoDocumento(true);
    m = apriSezione(*v, "terminal-system-state");
    EXPECT_FALSE(m->abilitato(m->campo("stringaService")));
    EXPECT_FALSE(m->riquadroAbilitato("Service"));
    EXPECT_FALSE(m->abilitato(m->campo("ledControlloIngressi")));
}

// One row per terminal: 32 on Korval, 4 on Korval lite, 256 on Vestra. A row with no output reads
// "assente", and the chooser's mask differs between Korval and Vestra.
TEST(OutputsTerminali, OneRowPerTerminalWithThePanelsOutputs) {
    struct Caso {
        bool vestra, lite;
        size_t righe;
        uint32_t maschera;
    } casi[] = {{false, false, 32, 0xB03F}, {false, true, 4, 0xB03F}, {true, false, 256, 0x803F}};
    for (const Caso& c : casi) {
        auto doc = nuovoDocumento(c.vestra, c.lite);
        auto m = apriSezione(*doc, "terminal-matched-outputs");
        auto righe = righeDi(*m, "uscite");
        ASSERT_EQ(righe.size(), c.righe);
        EXPECT_EQ(righe[0], "Term nr.1\tOutput abbinato: assente");
        auto richiesta = m->richiestaScelta("uscitaTerminale1");
        ASSERT_TRUE(richiesta);
        EXPECT_EQ(richiesta->tipo, "outputPanel");
        EXPECT_EQ(richiesta->maschera, c.maschera);
    }
}

// Vestra keeps each terminal's output as a 32-bit word at 117160 + index*4, so terminal 256 is at
// index 255.
TEST(OutputsTerminali, VestraOutputsAreWordsAndResetsClearTheCopy) {
    auto doc = nuovoDocumento(true);
    auto& v = doc->progVestra;
    auto m = apriSezione(*doc, "terminal-matched-outputs");
    m->rispostaScelta("uscitaTerminale256", 0x8203);
    m->rispostaScelta("uscitaTerminale2", 0x0005);
    EXPECT_EQ(righeDi(*m, "uscite")[255], "Term nr.256\tOutput abbinato: Uto/Utra 4 Out 3");
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(v.leggi32(117160 + 255 * 4), 0x8203u);
    EXPECT_EQ(v.leggi32(117160 + 4), 0x5u);

    m = apriSezione(*doc, "terminal-matched-outputs");
    test::RecordingChannel canale;
    // Reset with no row selected returns false and sends the message.
    EXPECT_FALSE(premiRiga(*m, "uscite", "Reset", -1, &canale));
    EXPECT_EQ(canale.messaggi.at(0).testo, "Nessun abbinamento é stato selezionato");
    // Reset on row 1 clears only terminal 2. Reset totale then clears every row of the editor's
    // copy.
    ASSERT_TRUE(premiRiga(*m, "uscite", "Reset", 1));
    EXPECT_EQ(m->numero("uscitaTerminale2"), 0);
    EXPECT_EQ(m->numero("uscitaTerminale256"), 0x8203);
    ASSERT_TRUE(premiRiga(*m, "uscite", "Reset totale", -1));
    EXPECT_EQ(m->numero("uscitaTerminale256"), 0);
    // No conferma follows the resets, so the stored word keeps 0x8203.
    EXPECT_EQ(v.leggi32(117160 + 255 * 4), 0x8203u) << "Cancel would keep the image";
}

// The terminal list "1,9,32" sets bit 0 of byte 0, bit 0 of byte 1 and bit 7 of byte 3, all at
// different offsets on each panel. codiciConsecutivi adds 0x10 to an option byte that starts at
// 0x01, keeping that bit.
TEST(TerminaliSottoCodice, TerminalBitsAndTheConsecutiveCodesBox) {
    for (bool vestra : {false, true}) {
        auto doc = nuovoDocumento(vestra);
        size_t terminali = vestra ? 121852 : 12364, opzioni = vestra ? 112091 : 10399;
        uint8_t* img = vestra ? doc->progVestra.dati() : doc->progKorval.dati();
        img[opzioni] = 0x01;
        auto m = apriSezione(*doc, "terminals-under-code");
        ASSERT_FALSE(impostaCampi(*m, {{"terminali", "1,9,32"}, {"codiciConsecutivi", "1"}}, false,
                                  nullptr));
        EXPECT_EQ(img[terminali], 0x01);
        EXPECT_EQ(img[terminali + 1], 0x01) << "terminal 9";
        EXPECT_EQ(img[terminali + 3], 0x80);
        EXPECT_EQ(img[opzioni], 0x11);
    }
}

TEST(StatoSistemaTerminali, EnglishFromTheCatalogue) {
    // For the rest of this test the interface language is English, so the titles, row texts and
    // labels come from the catalogue.
    test::Lingua inglese(1);
    auto doc = nuovoDocumento(true);
    auto m = apriSezione(*doc, "terminal-system-state");
    EXPECT_EQ(m->titolo(), "System state on terminals");
    EXPECT_EQ(righeDi(*m, "evidenziazioneStato")[0],
              "Terminal nr.1\tSystem state display UNDER CODE");
    EXPECT_EQ(m->etichetta(m->campo("stringaDisplay")), "Display string (hidden system state)");
    EXPECT_EQ(apriSezione(*doc, "access-control")->titolo(), "Access control functions");
    // terminal-display is opened with the extra argument {1}, and its title is also taken from the
    // catalogue.
    EXPECT_EQ(apriSezione(*doc, "terminal-display", {1})->titolo(),
              "Keyboard display characteristics");
}

}  // namespace
}  // namespace talven::editors

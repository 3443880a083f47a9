// The patrol and robbery triggers on real documents of both panels: where the three elements of
// each trigger live, the code number's range by panel, the two lists of the summary with the
// names they read (and "sconosciuto" where a table has none), and the resets of each kind.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "RecordingChannel.h"
#include "editors/security/RondaRapina.h"
#include "model/DocumentoTalven.h"

namespace talven::editors {
namespace {

using test::nuovoDocumento;

// Reads and writes the patrol table directly in the program image of the document's panel, so the
// tests check the bytes the editors store. Six arrays of 64 bytes follow the base, and each holds
// 32 two-byte entries for triggers 1 to 32.
struct TabellaRonda {
    DocumentoTalven& d;
    // The table starts at a different place in each panel's program image; the UI test reads the
    // same Korval base directly.
    size_t base() const { return d.eVestra() ? 112174 : 10464; }
    uint16_t leggi(size_t array, int k) const {
        // Entry k of an array lies 2*(k-1) bytes into it. For example, Korval array 64, trigger 3,
        // is at 10464 + 64 + 4 = 10532.
        size_t o = base() + array + 2 * size_t(k - 1);
        return d.eVestra() ? d.progVestra.leggi16(o) : d.progKorval.leggi16(o);
    }
    void scrivi(size_t array, int k, uint16_t v) {
        size_t o = base() + array + 2 * size_t(k - 1);
        d.eVestra() ? d.progVestra.scrivi16(o, v) : d.progKorval.scrivi16(o, v);
    }
};

TEST(RondaRapina, StoresEachTriggerAtItsOffsetsAndTheCodeRangeFollowsThePanel) {
    for (bool vestra : {false, true}) {
        SCOPED_TRACE(vestra ? "Vestra" : "Korval");
        auto doc = nuovoDocumento(vestra);
        TabellaRonda t{*doc};
        // Opens code trigger 3. A Korval takes codes only up to its 100 users and a Vestra takes
        // 2000, so on a Korval the refused confirm stores nothing.
        auto c = apriRondaDaCodice(*doc, 3, {});
        c->impostaTesto("codiciRonda", vestra ? "2000" : "101");
        auto errore = c->conferma();
        if (vestra) {
            EXPECT_FALSE(errore);
        } else {
            ASSERT_TRUE(errore);
            EXPECT_EQ(errore->messaggio, "Immettere un valore integer compreso tra 0 e 100.");
            EXPECT_EQ(t.leggi(0, 3), 0) << "nothing stored";
        }
        c->impostaTesto("codiciRonda", "100");
        c->impostaTesto("riattivazioneCodici", "65535");
        // The output field takes a chooser's answer as a reference; the chooser tests read 0x8203
        // as Utra 4, output 3.
        c->rispostaScelta("outCodici", 0x8203);
        ASSERT_FALSE(c->conferma());
        EXPECT_EQ(t.leggi(0, 3), 100);
        EXPECT_EQ(t.leggi(64, 3), 65535);
        EXPECT_EQ(t.leggi(128, 3), 0x8203);

        // Input trigger 32 fills the last entries of arrays 192, 256 and 320, which come after the
        // three code-trigger arrays.
        auto i = apriRondaDaInput(*doc, 32, {});
        i->rispostaScelta("inputsRonda", 0x8301);
        i->impostaTesto("riattivazioneInputs", "30");
        i->rispostaScelta("outInputs", 0x0021);
        ASSERT_FALSE(i->conferma());
        EXPECT_EQ(t.leggi(192, 32), 0x8301);
        EXPECT_EQ(t.leggi(256, 32), 30);
        EXPECT_EQ(t.leggi(320, 32), 0x0021);
        EXPECT_EQ(t.leggi(0, 32), 0) << "the code triggers are apart";
    }
}

TEST(RondaRapina, SummaryRowsReadTheNamesWithinTheirTables) {
    auto doc = nuovoDocumento(false);
    TabellaRonda t{*doc};
    test::RecordingChannel canale;
    auto codici = apriRiassuntoRonda(RiassuntoRonda::DaCodice, *doc, canale, {});
    auto inputs = apriRiassuntoRonda(RiassuntoRonda::DaInput, *doc, canale, {});
    // While the table is empty, every one of the 32 rows of both lists says no trigger is set.
    for (int k = 0; k < 32; ++k) {
        EXPECT_EQ(codici->riga(k), std::to_string(k + 1) + "\tnessun abbinamento");
        EXPECT_EQ(inputs->riga(k), std::to_string(k + 1) + "\tnessun abbinamento");
    }
    // Writes the 16-character name that the row of code 5 reads. The expected text shows it padded
    // with spaces to the field width.
    doc->progKorval.scriviTesto(84 + 4 * 40 + 24, 16, "Guardia notte");
    t.scrivi(0, 3, 5);
    EXPECT_EQ(codici->riga(2), "3\tabbinamento al codice nr.5  appartenente a Guardia notte   ");
    // The table has no name for a code above 100, so the row falls back to "sconosciuto".
    t.scrivi(0, 4, 150);  // beyond the 100 users of a Korval
    EXPECT_EQ(codici->riga(3), "4\tabbinamento al codice nr.150  appartenente a sconosciuto");

    doc->progKorval.scriviTesto(4084 + 4 * 84 + 8, 32, "Porta cantina");
    t.scrivi(192, 1, 5);
    EXPECT_EQ(inputs->riga(0),
              "1\tabbinamento all'input Kr input 5  Porta cantina" + std::string(19, ' '));
    // A reference keeps input-1 in bits 8 to 11 and expansion-1 in the low byte, so 0x820F is
    // expansion 16, input 3. Its name lies at 96 + 2*32 in the expansion table at index 15.
    doc->espansioniInputKorval[15].scriviTesto(96 + 2 * 32, 32, "Finestra");
    t.scrivi(192, 2, 0x820F);  // expansion 16, input 3
    // Only the first 48 characters are compared, which leaves out the padding after the name.
    EXPECT_EQ(inputs->riga(1).substr(0, 48), "2\tabbinamento all'input Ibo 16 Input 3  Finestra");
    t.scrivi(192, 3, 0x8214);  // expansion 21: a Korval has 16
    EXPECT_EQ(inputs->riga(2), "3\tabbinamento all'input Ibo 21 Input 3  sconosciuto");
    t.scrivi(192, 4, 0x4002);  // an Arc module is no input of a table
    EXPECT_EQ(inputs->riga(3).substr(inputs->riga(3).size() - 11), "sconosciuto");
}

TEST(RondaRapina, VestraInputOfTheSecondExpansion) {
    auto doc = nuovoDocumento(true);
    TabellaRonda t{*doc};
    doc->espansioniInputVestra[1].scriviTesto(96 + 3 * 32, 32, "Vetrata");
    t.scrivi(192, 7, 0x8301);  // expansion 2, input 4
    test::RecordingChannel canale;
    auto inputs = apriRiassuntoRonda(RiassuntoRonda::DaInput, *doc, canale, {});
    EXPECT_EQ(inputs->riga(6).substr(0, 46), "7\tabbinamento all'input Ibo 2 Input 4  Vetrata");
}

TEST(RondaRapina, ResetsClearOneKindOnly) {
    auto doc = nuovoDocumento(false);
    TabellaRonda t{*doc};
    // Sets entry 3 of all six arrays, so each reset shows which arrays it clears.
    for (size_t array : {0, 64, 128, 192, 256, 320}) t.scrivi(array, 3, 7);
    test::RecordingChannel canale;
    int modificato = 0;
    auto codici = apriRiassuntoRonda(RiassuntoRonda::DaCodice, *doc, canale, [&] { ++modificato; });
    auto inputs = apriRiassuntoRonda(RiassuntoRonda::DaInput, *doc, canale, [&] { ++modificato; });
    // Row 2 is trigger 3. The code reset clears its three code arrays and leaves the input arrays
    // as they were.
    ASSERT_TRUE(codici->ripristina(2));
    EXPECT_EQ(t.leggi(0, 3), 0);
    EXPECT_EQ(t.leggi(64, 3), 0);
    EXPECT_EQ(t.leggi(128, 3), 0);
    EXPECT_EQ(t.leggi(192, 3), 7) << "the input triggers are unchanged";
    EXPECT_EQ(t.leggi(320, 3), 7);

    // Row -1 means nothing is selected, so the call refuses and tells the user through the
    // channel.
    EXPECT_FALSE(inputs->ripristina(-1));
    EXPECT_EQ(canale.messaggi.back().testo, "Nessun input abbinato è stato selezionato");
    EXPECT_FALSE(codici->programma(-1));
    EXPECT_EQ(canale.messaggi.back().testo, "Nessuna programmazione è stata selezionata");
    // A full reset asks first. With no answer queued on the channel it is refused, and the entry
    // stays 7.
    EXPECT_FALSE(inputs->ripristinaTutto());
    EXPECT_EQ(canale.domande.back().testo,
              "Richiesta reinizializzazione totale abbinamenti agli inputs. Proseguo?");
    EXPECT_EQ(t.leggi(256, 3), 7);
    canale.risposte.push_back(true);
    ASSERT_TRUE(inputs->ripristinaTutto());
    EXPECT_EQ(t.leggi(256, 3), 0);
    // The change callback ran once for the single-row reset and once for the confirmed full reset;
    // the refused calls were not counted.
    EXPECT_EQ(modificato, 2);
}

}  // namespace
}  // namespace talven::editors

// Access control and the reader properties: the users' list as long as the table that holds it,
// "Reset tutto" with the values a new document has (the readers' with no groups), and the groups of
// each terminal as one table that the terminal, access-control, reader and man-present editors all
// edit.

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

// Vestra holds 500 user entries (2000 users): the 501st user has no row and never reaches the
// image, whatever the list does.
TEST(ControlloAccessi, TheFiveHundredAndFirstVestraUserNeverReachesTheImage) {
    auto doc = nuovoDocumento(true);
    auto& v = doc->progVestra;
    // Each of the 500 user entries is 32 bits wide, so the table runs 2000 bytes from 119276; 0x1
    // sets bit 0 alone, which row 499 shows as "terminali .1".
    for (size_t k = 0; k < 500; ++k) v.scrivi32(119276 + 4 * k, 0x1);
    // A copy taken before the editor opens, so the bytes after the table can be checked against it
    // once OK has written.
    auto prima = std::make_unique<DocumentoTalven>(*doc);
    auto m = apriSezione(*doc, "access-control");
    auto righe = righeDi(*m, "utenti");
    ASSERT_EQ(righe.size(), 500u);
    EXPECT_EQ(righe[499], "500\tterminali .1");
    // No field exists for user 501, and impostaCampi returns an error for it (the truthy result
    // checked on the next line) rather than writing past the table.
    EXPECT_FALSE(m->presente("terminaliUtente501"));
    EXPECT_TRUE(impostaCampi(*m, {{"terminaliUtente501", "1"}}, false, nullptr));

    // Reset tutto acts on the whole list, so -1 passes no row.
    ASSERT_TRUE(premiRiga(*m, "utenti", "Reset tutto", -1));
    EXPECT_EQ(righeDi(*m, "utenti")[0], "1\tterminali TUTTI");
    // conferma returns nothing on success; only then do the list's values reach the image.
    ASSERT_FALSE(m->conferma());
    // After the reset every user holds every terminal: 0xFFFFFFFF in the first entry and in the
    // last, at 119276 + 1996.
    EXPECT_EQ(v.leggi32(119276), 0xFFFFFFFFu);
    EXPECT_EQ(v.leggi32(119276 + 499 * 4), 0xFFFFFFFFu);
    // Everything past the table is as it was.
    for (size_t k = 119276 + 2000; k < v.dimensione(); ++k)
        ASSERT_EQ(v.leggi8(k), prima->progVestra.leggi8(k)) << k;
}

TEST(ControlloAccessi, ResetTuttoGivesWhatANewDocumentHas) {
    for (bool vestra : {false, true}) {
        SCOPED_TRACE(vestra ? "Vestra" : "Korval");
        // Two new documents: `nuovo` stays untouched as the reference, `doc` is changed, reset and
        // then compared with it whole.
        auto nuovo = nuovoDocumento(vestra);
        auto doc = nuovoDocumento(vestra);
        uint8_t* img = vestra ? doc->progVestra.dati() : doc->progKorval.dati();
        // Offsets of the terminal-groups table and of the Tagra terminals, which differ between
        // the panels.
        const size_t gruppi = vestra ? 118252 : 11260, tagra = vestra ? 118247 : 11254;
        // Entry +4 is terminal 2's groups; 0x12 makes it differ from a new document so its Reset
        // tutto has work to do.
        scriviLE32(img + gruppi + 4, 0x12);
        // 0x9 sets bits 0 and 3, that is terminals 1 and 4: the edit shows ".1.4", row 3 (terminal
        // 4) allows registration and row 4 does not.
        scriviLE32(img + tagra, 0x9);
        // Korval only: 0x30 sets bits 4 and 5, so row 4 (terminal 5) shows as paired with access
        // control on the PC.
        if (!vestra) scriviLE32(img + 15532, 0x30);
        auto m = apriSezione(*doc, "access-control");
        EXPECT_EQ(m->testoCampo("terminaliTagra"), ".1.4");
        EXPECT_EQ(righeDi(*m, "registrazione")[3], "Terminale nr.4\tREGISTRAZIONE CONSENTITA");
        EXPECT_EQ(righeDi(*m, "registrazione")[4], "Terminale nr.5\t--");
        ASSERT_TRUE(premiRiga(*m, "gruppi", "Reset tutto", -1));
        ASSERT_TRUE(premiRiga(*m, "registrazione", "Reset tutto", -1));
        if (!vestra) {
            EXPECT_EQ(righeDi(*m, "esterni")[4],
                      "Terminale nr.5\tABBINATO A CONTROLLO ACCESSI SU PC");
            // Varia on row 0 turns terminal 1 paired as well; Reset tutto must undo this too.
            ASSERT_TRUE(premiRiga(*m, "esterni", "Varia", 0));
            EXPECT_EQ(righeDi(*m, "esterni")[0],
                      "Terminale nr.1\tABBINATO A CONTROLLO ACCESSI SU PC");
            ASSERT_TRUE(premiRiga(*m, "esterni", "Reset tutto", -1));
        } else {
            // Vestra has no external list, and its control is disabled.
            EXPECT_TRUE(righeDi(*m, "esterni").empty());
            EXPECT_FALSE(m->abilitato(m->campo("esterni")));
        }
        ASSERT_FALSE(m->conferma());
        // Every byte equals a new document's, so the three resets restore what the changes above
        // altered.
        EXPECT_TRUE(*doc == *nuovo);
    }
}

TEST(ControlloAccessi, TheEnableBitAloneOfTheOptionByte) {
    auto doc = nuovoDocumento(false);
    auto m = apriSezione(*doc, "access-control");
    EXPECT_EQ(m->numero("controlloAccessi"), 0);
    ASSERT_FALSE(impostaCampi(*m, {{"controlloAccessi", "1"}}, false, nullptr));
    // The option byte is 68 in a new document; the field sets bit 0x08 alone and keeps the rest,
    // giving 76.
    EXPECT_EQ(doc->progKorval.leggi8(10399), 68 | 0x08);
}

// The groups of each terminal: changed in one editor, shown by the others.
TEST(ControlloAccessi, TheGroupsOfATerminalAreOneTableForEveryEditor) {
    auto korval = nuovoDocumento(false);
    auto m = apriSezione(*korval, "access-control");
    ASSERT_FALSE(impostaCampi(*m, {{"gruppiTerminale5", "AB"}}, false, nullptr));
    // Terminal 5's groups sit at 11260 + 16; "AB" sets bits 10 and 11 (0xC00), shown as A and B at
    // positions 10 and 11 of 32.
    EXPECT_EQ(korval->progKorval.leggi32(11260 + 16), 0xC00u);
    auto onoff = apriSezione(*korval, "terminal-system-state");
    EXPECT_EQ(righeDi(*onoff, "evidenziabili")[4],
              "Terminale nr.5\t" + std::string(10, '-') + "AB" + std::string(20, '-'));
    // Group "0" is bit 0, so the readers' editor below reads 1.
    ASSERT_FALSE(impostaCampi(*onoff, {{"gruppiTerminale5", "0"}}, false, nullptr));
    auto lettori = apriSezione(*korval, "minilector-lyra");
    EXPECT_EQ(lettori->numero("gruppiTerminale5"), 1);
    // The readers' Reset tutto clears the sets of all terminals, not just the rows it lists.
    ASSERT_TRUE(premiRiga(*lettori, "lettori", "Reset tutto", -1));
    ASSERT_FALSE(lettori->conferma());
    EXPECT_EQ(apriSezione(*korval, "access-control")->numero("gruppiTerminale5"), 0)
        << "the readers' \"Reset tutto\" clears every set";

    auto vestra = nuovoDocumento(true);
    m = apriSezione(*vestra, "access-control");
    ASSERT_FALSE(impostaCampi(*m, {{"gruppiTerminale200", "Z"}}, false, nullptr));
    auto uomo = apriSezione(*vestra, "man-present");
    // Group Z is bit 31, so "Z" reads back as 0x80000000 in the man-present editor.
    EXPECT_EQ(uomo->numero("gruppiDisattivazione200"), 0x80000000);
    ASSERT_FALSE(impostaCampi(*uomo, {{"gruppiDisattivazione200", "0"}}, false, nullptr));
    EXPECT_EQ(apriSezione(*vestra, "terminal-system-state")->numero("gruppiTerminale200"), 1);
}

TEST(LettoriMinilectorLyra, GroupChooserAndPartialisationBoxes) {
    auto doc = nuovoDocumento(false);
    auto m = apriSezione(*doc, "minilector-lyra");
    // Korval lists 32 readers; the lite model lists 4.
    ASSERT_EQ(righeDi(*m, "lettori").size(), 32u);
    EXPECT_EQ(m->richiestaScelta("gruppiTerminale1")->tipo, "gruppi");
    ASSERT_FALSE(impostaCampi(*m, {{"parzializzazione", "2,32"}}, false, nullptr));
    // "2,32" sets bits 1 and 31 of the partialisation word at 13414.
    EXPECT_EQ(doc->progKorval.leggi32(13414), 0x80000002u);
    auto lite = nuovoDocumento(false, true);
    EXPECT_EQ(righeDi(*apriSezione(*lite, "minilector-lyra"), "lettori").size(), 4u);
}

}  // namespace
}  // namespace talven::editors

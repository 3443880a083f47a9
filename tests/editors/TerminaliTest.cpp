// The editors of one terminal's record: display, keypad, outputs and options, on the terminal the
// main view chose, with the Prisma controls of Korval and the values stored in their own form.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "SezioniTestSupport.h"
#include "editors/pattern/CampiNominati.h"
#include "model/DocumentoTalven.h"

namespace talven::editors {
namespace {

using test::apriSezione;
using test::nuovoDocumento;

// Sets the fields as the dialog would and presses OK; the error, if any.
std::optional<std::string> impostaNelModello(ModelloEditore& m,
                                             const std::vector<Assegnazione>& valori) {
    // The optional is empty when every value was accepted and OK went through; otherwise it holds
    // the refusal text, which the tests search for the range message.
    return impostaCampi(m, valori, false, nullptr);
}

// Each case opens one section on terminal 3, sets one field and checks that field's bytes in the
// record. List texts store their list codes, and group texts store bit sets: "0A" sets bits 0 and
// 10, giving 0x401, and "01" on statoSettori gives 3.
TEST(Terminali, EveryFieldGoesToItsByteOfTheChosenTerminalOnly) {
    struct Caso {
        const char* sezione;
        const char* campo;
        const char* valore;
        // Byte offset of the field within the terminal's record.
        size_t offset;
        // Number of bytes read at the offset: 1, 2 or 4.
        int larghezza;
        uint32_t atteso;
    } casi[] = {
        {"terminal-display", "tempoLuceDisplay", "200", 3, 1, 200},
        {"terminal-display", "illuminamento", "Alta intensità", 2, 1, 2},
        {"terminal-display", "illuminamentoContinuo", "Media intensità", 4, 1, 2},
        {"terminal-display", "contrasto", "30", 20, 1, 30},
        {"terminal-keypad", "tempoLuceTastiera", "255", 5, 1, 255},
        {"terminal-keypad", "tempoBeep", "20", 6, 1, 20},
        {"terminal-keypad", "intensitaBeep", "Alta", 7, 1, 1},
        {"terminal-keypad", "tipoBeep", "Discendente", 8, 1, 4},
        {"terminal-keypad", "antirimbalzo", "1", 9, 1, 1},
        {"terminal-keypad", "codiceProgrammazione", "9999", 22, 2, 9999},
        {"terminal-keypad", "primaPresentazione3", "gas", 24, 1, 15},
        {"terminal-keypad", "primaPresentazione7", "cortesia", 28, 1, 30},
        {"terminal-keypad", "secondaPresentazione3", "memo", 66, 1, 4},
        {"terminal-keypad", "terzaPresentazione7", "gsm", 75, 1, 26},
        {"terminal-keypad", "gruppiDiurno1", "0A", 36, 4, 0x401},
        {"terminal-keypad", "gruppiNotturno3", "Z", 56, 4, 0x80000000},
        {"terminal-keypad", "lineaAllarme", "16", 60, 1, 16},
        {"terminal-keypad", "lineaRapina", "3", 65, 1, 3},
        {"terminal-outputs", "out1", "Comando porta", 11, 1, 6},
        {"terminal-outputs", "out2", "Ripetizione di bus", 12, 1, 4},
        {"terminal-outputs", "statoSettori", "01", 32, 4, 3},
        {"terminal-options", "volume", "MIN", 15, 1, 7},
        {"terminal-options", "lingua", "francais", 16, 1, 2},
        {"terminal-options", "incremento", "5", 17, 1, 5},
        {"terminal-options", "decremento", "4", 18, 1, 4},
    };
    // Every case starts from a fresh document and its own copy, so no case sees another case's
    // writes.
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.sezione) + " " + c.campo);
        auto doc = nuovoDocumento(false);
        auto prima = std::make_unique<DocumentoTalven>(*doc);
        int segnato = 0;
        // Item {3} is terminal 3; the callback counts each time the editor marks the document
        // changed, and one accepted OK must count exactly once.
        auto m = apriSezione(*doc, c.sezione, {3}, [&] { ++segnato; });
        ASSERT_FALSE(impostaNelModello(*m, {{c.campo, c.valore}}));
        EXPECT_EQ(segnato, 1);
        // Terminal numbers start at 1 and the array at 0, so terminal 3 is terminali[2].
        EXPECT_EQ(doc->terminali[2].leggi(c.offset, c.larghezza), c.atteso);
        // Nothing else of the record, and no other terminal.
        doc->terminali[2].scrivi(c.offset, c.larghezza,
                                 prima->terminali[2].leggi(c.offset, c.larghezza));
        // With the field's own bytes written back from the copy, the whole terminal array must
        // match it: any other byte written, in this record or in another terminal's, fails here.
        EXPECT_TRUE(doc->terminali == prima->terminali);
    }
}

// On a Korval document, stored bytes that no list or range can show open as a value it can show:
// contrast 255 shows 12, icon 255 shows no icon, and volume 0 shows MAX.
TEST(Terminali, StoredValuesTheListsCannotShow) {
    auto doc = nuovoDocumento(false);
    auto& t = doc->terminali[0];
    t.scrivi8(20, 255);  // contrast not set
    t.scrivi8(24, 255);  // icon not set
    t.scrivi8(25, 77);   // a code no icon has
    t.scrivi8(15, 0);    // volume MAX
    auto m = apriSezione(*doc, "terminal-display", {1});
    EXPECT_EQ(m->testoCampo("contrasto"), "12");
    // OK stores the shown value, so the 255 becomes 12.
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(t.leggi8(20), 12);

    auto k = apriSezione(*doc, "terminal-keypad", {1});
    EXPECT_EQ(k->testoCampo("primaPresentazione3"), "nessuna icona");
    // Code 77 matches no icon, so the list shows an empty text, yet OK below leaves the 77 in
    // place.
    EXPECT_EQ(k->testoCampo("primaPresentazione4"), "");
    ASSERT_FALSE(k->conferma());
    EXPECT_EQ(t.leggi8(24), 0) << "255 opens as no icon and is stored so";
    EXPECT_EQ(t.leggi8(25), 77) << "an unknown code is kept";

    auto v = apriSezione(*doc, "terminal-options", {1});
    EXPECT_EQ(v->testoCampo("volume"), "MAX");
    v->impostaTesto("volume", "MIN");
    // MIN stores 7 although volume 0 opened as MAX, so the stored codes do not follow list
    // positions.
    ASSERT_FALSE(v->conferma());
    EXPECT_EQ(t.leggi8(15), 7) << "the first position stores 7";
}

// Each value is one past a bound; the error must name the range, and since nothing is accepted the
// whole document, not only the terminals, must equal the copy.
TEST(Terminali, RangesRefuseAndStoreNothing) {
    auto doc = nuovoDocumento(false);
    auto prima = std::make_unique<DocumentoTalven>(*doc);
    struct Caso {
        const char* sezione;
        const char* campo;
        const char* valore;
        const char* messaggio;
    } casi[] = {
        {"terminal-display", "tempoLuceDisplay", "0", "tra 1 e 255"},
        {"terminal-display", "contrasto", "31", "tra 0 e 30"},
        {"terminal-keypad", "tempoBeep", "21", "tra 1 e 20"},
        {"terminal-keypad", "codiceProgrammazione", "10000", "tra 0 e 9999"},
        {"terminal-keypad", "lineaGas", "17", "tra 0 e 16"},
        {"terminal-options", "incremento", "6", "tra 0 e 5"},
    };
    for (const Caso& c : casi) {
        // All cases use terminal 1 of the same document, so any value stored despite a refusal
        // would show in the final comparison.
        auto m = apriSezione(*doc, c.sezione, {1});
        auto errore = impostaNelModello(*m, {{c.campo, c.valore}});
        ASSERT_TRUE(errore) << c.campo;
        EXPECT_NE(errore->find(c.messaggio), std::string::npos) << *errore;
    }
    EXPECT_TRUE(*doc == *prima);
}

// On Vestra the Prisma controls of terminal 200 are disabled and refuse values, while the option
// byte 10 takes the tamper bit without losing the bit the terminal set. On Korval the same byte
// gains and loses bits around what is already there.
TEST(Terminali, PrismaControlsAreKorvalOnlyAndTheOptionByteKeepsItsOtherBits) {
    auto doc = nuovoDocumento(true);
    // Terminal 200 is index 199; a Vestra panel has 256 terminals.
    auto& t = doc->terminali[199];
    t.scrivi8(10, 0x04);  // Calidra emulation, set by the terminal
    t.scrivi8(17, 9);
    t.scrivi8(20, 255);
    auto m = apriSezione(*doc, "terminal-keypad", {200});
    EXPECT_FALSE(m->abilitato(m->campo("codiceProgrammazione")));
    EXPECT_FALSE(m->abilitato(m->campo("bloccoTastiera")));
    EXPECT_FALSE(m->abilitato(m->campo("primaPresentazione3")));
    // A disabled field refuses the value, so the optional holds an error.
    EXPECT_TRUE(impostaNelModello(*m, {{"bloccoTastiera", "1"}}));
    m = apriSezione(*doc, "terminal-options", {200});
    ASSERT_FALSE(impostaNelModello(*m, {{"tamperAntiapertura", "Abilitato"}}));
    // Tamper Abilitato adds 0x01 to the 0x04 already there, giving 0x05.
    EXPECT_EQ(t.leggi8(10), 0x05);
    EXPECT_EQ(t.leggi8(17), 9) << "the Prisma correction is not stored on Vestra";
    m = apriSezione(*doc, "terminal-display", {200});
    ASSERT_FALSE(m->conferma());
    // On Vestra the contrast 255 is kept on OK, where a Korval document stores 12.
    EXPECT_EQ(t.leggi8(20), 255);

    auto k = nuovoDocumento(false);
    k->terminali[0].scrivi8(10, 0x05);
    m = apriSezione(*k, "terminal-keypad", {1});
    ASSERT_FALSE(impostaNelModello(*m, {{"bloccoTastiera", "1"}, {"spegniLedPower", "1"}}));
    // The two checkboxes add 0xC0 to 0x05, giving 0xC5, with the low bits untouched.
    EXPECT_EQ(k->terminali[0].leggi8(10), 0xC5);
    m = apriSezione(*k, "terminal-options", {1});
    ASSERT_FALSE(impostaNelModello(*m, {{"tamperAntiapertura", "Disabilitato"}}));
    // Tamper Disabilitato clears only 0x01: 0xC5 becomes 0xC4.
    EXPECT_EQ(k->terminali[0].leggi8(10), 0xC4);
}

// Increment (byte 17) and decrement (byte 18) exclude each other: a nonzero value in one clears
// the other, while a zero clears nothing. The Calidra address shows only when bit 0x04 of byte 10
// is set, and it cannot be set from here.
TEST(Terminali, OneTemperatureCorrectionClearsTheOtherAndCalidraIsShownOnly) {
    auto doc = nuovoDocumento(false);
    auto& t = doc->terminali[4];
    t.scrivi8(18, 3);
    auto m = apriSezione(*doc, "terminal-options", {5});
    EXPECT_EQ(m->testoCampo("indirizzoCalidra"), "--");
    m->impostaTesto("incremento", "2");
    // cambiato follows each impostaTesto so the field's change reaction runs before the other
    // field is read.
    m->cambiato("incremento");
    EXPECT_EQ(m->numero("decremento"), 0);
    m->impostaTesto("decremento", "0");
    m->cambiato("decremento");
    EXPECT_EQ(m->numero("incremento"), 2) << "entering 0 clears nothing";
    ASSERT_FALSE(m->conferma());
    // OK stores the 2 and the cleared 0, replacing the 3 set at the start.
    EXPECT_EQ(t.leggi8(17), 2);
    EXPECT_EQ(t.leggi8(18), 0);

    t.scrivi8(10, 0x04);
    t.scrivi8(19, 6);
    m = apriSezione(*doc, "terminal-options", {5});
    // With bit 0x04 set, a stored 6 in byte 19 shows as 7.
    EXPECT_EQ(m->testoCampo("indirizzoCalidra"), "7");
    // The shown address is read-only: setting it is refused.
    EXPECT_TRUE(impostaNelModello(*m, {{"indirizzoCalidra", "3"}}));
}

// The item ranges of the four terminal sections per panel: Korval has 32 terminals, the {false,
// true} panel 4, and Vestra 256.
TEST(Terminali, OneItemPerTerminalThePanelTakes) {
    for (const char* nome :
         {"terminal-display", "terminal-keypad", "terminal-outputs", "terminal-options"}) {
        const Sezione* s = trovaSezione(nome);
        ASSERT_TRUE(s) << nome;
        EXPECT_EQ(intervalloVoci(*s, {false, false}), "1-32");
        EXPECT_EQ(intervalloVoci(*s, {false, true}), "1-4");
        EXPECT_EQ(intervalloVoci(*s, {true, false}), "1-256");
    }
}

}  // namespace
}  // namespace talven::editors

// The user code editor and summary on real documents of both panels: where every field lives,
// the access levels by panel and the bits no box stands for, the code as typed, the refusal of a
// code another user has, the time-lock fields, the day boxes, Default and Copy, and the rows.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "RecordingChannel.h"
#include "editors/security/Codici.h"
#include "model/DocumentoTalven.h"

namespace talven::editors {
namespace {

using test::nuovoDocumento;

// Record of user `n` (1-based): both images keep the table at 84, 40 bytes a user.
struct Utente {
    DocumentoTalven& d;
    int n;
    // Worked example: user 7 starts at 84 + 6 * 40 = 324.
    size_t base() const { return 84 + size_t(n - 1) * 40; }
    uint32_t leggi32(size_t o) const {
        // The record's offsets are the same in both images, so only the choice of image depends on
        // the panel.
        return d.eVestra() ? d.progVestra.leggi32(base() + o) : d.progKorval.leggi32(base() + o);
    }
    uint8_t leggi8(size_t o) const {
        return d.eVestra() ? d.progVestra.leggi8(base() + o) : d.progKorval.leggi8(base() + o);
    }
    void scrivi32(size_t o, uint32_t v) {
        d.eVestra() ? d.progVestra.scrivi32(base() + o, v) : d.progKorval.scrivi32(base() + o, v);
    }
    // The code is the 32-bit word at offset 0 of the record, and the levels are the word at offset
    // 4.
    uint32_t codice() const { return leggi32(0); }
    uint32_t livelli() const { return leggi32(4); }
};

TEST(Codici, StoresEveryFieldAtItsOffset) {
    auto doc = nuovoDocumento(false);
    int modificato = 0;
    // The callback counts the stores. One confirm must call it exactly once.
    auto m = apriCodice(*doc, 7, [&] { ++modificato; });
    m->impostaTesto("nome", "Mario Rossi");
    // Digits are packed as nibbles from the top and the dash is skipped; nibbles left unused stay
    // F, giving 0x123456FF.
    m->impostaTesto("codice", "1234-56");
    m->impostaTesto("gruppi", "0Z");
    m->impostaTesto("tastiParziale1", "A");
    m->impostaTesto("tastiParziale2", "1");
    m->impostaNumero("autovariazione", 0x0A);  // "Giorno", "Mese"
    m->impostaNumero("programmazione", 1);
    m->impostaNumero("funzioniDomotiche", 1);
    m->impostaNumero("okAccensione", 0);
    m->impostaTesto("bloccoOra", "07:45");
    m->impostaTesto("sbloccoOra", "23:50");
    m->impostaNumero("bloccoTotale", 0x01);
    m->impostaNumero("permessoTotale", 0x40);
    m->rispostaScelta("out1", 0x8203);
    m->rispostaScelta("out2", 0x0021);
    m->impostaNumero("modoUscite", 2);  // "Con blocco"
    m->impostaNumero("soloStopUscite", 1);
    m->impostaNumero("out1Tessel", 1);
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(modificato, 1);

    Utente u{*doc, 7};
    EXPECT_EQ(u.codice(), 0x123456FFu);
    // The new document's levels 0x807, with bits 6 and 16 added by the boxes set above.
    EXPECT_EQ(u.livelli(), 0x00000807u | (1u << 6) | (1u << 16));
    EXPECT_EQ(u.leggi32(8), 1u | (1u << 31));
    EXPECT_EQ(doc->progKorval.leggi16(u.base() + 12), 0x8203);
    EXPECT_EQ(doc->progKorval.leggi16(u.base() + 14), 0x0021);
    EXPECT_EQ(doc->progKorval.leggi16(u.base() + 16), 0x0A);
    EXPECT_EQ(u.leggi8(18), 0x02 | 0x08 | 0x10);
    EXPECT_EQ(u.leggi8(19), 0x01);
    EXPECT_EQ(u.leggi8(20), 0x40);
    EXPECT_EQ(u.leggi8(21), 0);
    // Times are stored in 10-minute steps: 23:50 gives 23 * 6 + 5 = 143, and 07:45 gives 7 * 6 + 4
    // = 46, so it reads back below as 07:40.
    EXPECT_EQ(u.leggi8(22), 143);
    EXPECT_EQ(u.leggi8(23), 46) << "7:45 in 10-minute steps";
    // The name is padded with spaces to the field's 16 characters.
    EXPECT_EQ(doc->progKorval.testo(u.base() + 24, 16), "Mario Rossi     ");
    // The partial keys are stored outside the record, in two tables of one 32-bit word per user
    // (user 7 is index 6). "A" gives bit 10 and "1" gives bit 1.
    EXPECT_EQ(doc->progKorval.leggi32(12604 + 6 * 4), 1u << 10);
    EXPECT_EQ(doc->progKorval.leggi32(13004 + 6 * 4), 1u << 1);
    EXPECT_EQ(apriCodice(*doc, 7, {})->testoCampo("bloccoOra"), "07:40");
    // Users 6 and 8 are as a new document has them.
    auto nuovo = nuovoDocumento(false);
    // Offsets 284 to 403 cover users 6 to 8. Every byte outside user 7's 40 bytes must equal a
    // fresh document's, so the editor writes only its own record.
    for (size_t o = 84 + 5 * 40; o < 84 + 8 * 40; ++o)
        if (o < u.base() || o >= u.base() + 40) {
            ASSERT_EQ(doc->progKorval.leggi8(o), nuovo->progKorval.leggi8(o)) << o;
        }
}

TEST(Codici, LevelsByPanelKeepTheBitsNoBoxStandsFor) {
    for (bool vestra : {false, true}) {
        SCOPED_TRACE(vestra ? "Vestra" : "Korval");
        auto doc = nuovoDocumento(vestra);
        auto m = apriCodice(*doc, 1, {});
        // Some fields exist on one panel only. On the other panel the editor shows them disabled.
        EXPECT_EQ(m->abilitato(m->campo("bypassFiltroSettori")), !vestra);
        EXPECT_EQ(m->abilitato(m->campo("funzioniDomotiche")), !vestra);
        EXPECT_EQ(m->abilitato(m->campo("gestioneUomoPresente")), vestra);
        EXPECT_EQ(m->abilitato(m->campo("out1Tessel")), !vestra);
        EXPECT_EQ(m->riquadroAbilitato("Tasti parziale TESSEL"), !vestra);
        // The factory user 1 sets bits 17..29 too: OK on it changes nothing.
        Utente u{*doc, 1};
        u.scrivi32(4, 0xFFFFDFFF);  // both keys enrolled as well
        // A full copy of the document, so that an OK with nothing changed can be compared in every
        // byte.
        auto prima = std::make_unique<DocumentoTalven>(*doc);
        ASSERT_FALSE(apriCodice(*doc, 1, {})->conferma());
        EXPECT_TRUE(*doc == *prima);
        // A box cleared clears its own bit only.
        auto n = apriCodice(*doc, 1, {});
        // Clearing the box turns 0xFFFFDFFF into 0xFFFFDF7F: only bit 7 goes, and the bits no box
        // shows stay set.
        n->impostaNumero("visioneMemoria", 0);
        ASSERT_FALSE(n->conferma());
        EXPECT_EQ(u.livelli(), 0xFFFFDF7Fu);
    }
}

TEST(Codici, CodeAsTypedOnBothPanels) {
    // The code user 1 has in a new document.
    constexpr uint32_t kFabbrica = 0x40271593;
    struct Caso {
        const char* testo;
        bool vestra;
        uint32_t codice;
        // Whether storing the code also clears the panel's key bits in the levels word.
        bool chiaviTolte;
    } casi[] = {
        {"12.34", false, 0x1234FFFF, true},
        {"12.34", true, 0x1234FFFF, true},
        {"123", false, kFabbrica, false},
        {"1234 5678", true, kFabbrica, false},  // nine characters
        {"", false, 0xFFFFFFFF, true},
        {"", true, kFabbrica, false},
        {"Tagrakey", false, kFabbrica, false},
    };
    for (const Caso& c : casi) {
        auto doc = nuovoDocumento(c.vestra);
        Utente u{*doc, 1};
        // Both key bits are set, so the code field shows "Tagrakey" rather than digits.
        u.scrivi32(4, 0xC0000807);
        auto m = apriCodice(*doc, 1, {});
        EXPECT_EQ(m->testoCampo("codice"), "Tagrakey");
        m->impostaTesto("codice", c.testo);
        test::RecordingChannel canale;
        ASSERT_FALSE(m->conferma(&canale)) << c.testo;
        // No case raises a message. Text that gives no valid code leaves the old code, and the key
        // bits with it, without a word.
        EXPECT_TRUE(canale.messaggi.empty()) << c.testo;
        EXPECT_EQ(u.codice(), c.codice) << "\"" << c.testo << "\" vestra " << c.vestra;
        // Korval keeps two key bits (30 and 31) and Vestra one (bit 31). An accepted code or an
        // empty Korval field clears exactly those bits.
        uint32_t chiavi = c.vestra ? 0x80000000u : 0xC0000000u;
        EXPECT_EQ(u.livelli(), c.chiaviTolte ? 0xC0000807u & ~chiavi : 0xC0000807u) << c.testo;
    }
}

TEST(Codici, DuplicateCodeIsRefusedAndTheRestStored) {
    for (bool vestra : {false, true}) {
        SCOPED_TRACE(vestra ? "Vestra" : "Korval");
        auto doc = nuovoDocumento(vestra);
        // The other user holding 5555 is the last of the table (100 on Korval, 2000 on Vestra), so
        // the duplicate check must scan every user.
        Utente ultimo{*doc, vestra ? 2000 : 100};
        ultimo.scrivi32(0, 0x5555FFFF);
        Utente u{*doc, 3};
        // User 3 has no code but has a key in bit 31, which the refusal must keep.
        u.scrivi32(4, 0x80000807);
        auto m = apriCodice(*doc, 3, {});
        m->impostaTesto("codice", "5555");
        m->impostaTesto("nome", "Ospite");
        test::RecordingChannel canale;
        // The refusal raises one message, yet the rest of the record is stored: the name below is
        // saved and padded to 16.
        ASSERT_FALSE(m->conferma(&canale));
        ASSERT_EQ(canale.messaggi.size(), 1u);
        EXPECT_EQ(canale.messaggi[0].titolo, "Registrazione non eseguibile");
        EXPECT_EQ(canale.messaggi[0].testo, "Il codice digitato è già presente");
        EXPECT_EQ(u.codice(), 0xFFFFFFFFu) << "the code keeps its old value";
        EXPECT_EQ(u.livelli(), 0x80000807u) << "and so does the key it has";
        EXPECT_EQ(apriCodice(*doc, 3, {})->testoCampo("nome"), "Ospite          ");

        // Typing its own code again is no duplicate; nor is removing a code that many users
        // lack.
        auto stesso = apriCodice(*doc, ultimo.n, {});
        stesso->impostaTesto("codice", "5555");
        canale.messaggi.clear();
        ASSERT_FALSE(stesso->conferma(&canale));
        EXPECT_TRUE(canale.messaggi.empty());
        // On Korval only, emptying user 1's code is accepted even though many users share the
        // empty value.
        if (!vestra) {
            auto togli = apriCodice(*doc, 1, {});
            togli->impostaTesto("codice", "");
            ASSERT_FALSE(togli->conferma(&canale));
            EXPECT_TRUE(canale.messaggi.empty());
            EXPECT_EQ(Utente({*doc, 1}).codice(), 0xFFFFFFFFu);
        }
    }
}

TEST(Codici, DayBoxesExcludeEachOtherDayByDay) {
    auto doc = nuovoDocumento(false);
    Utente u{*doc, 2};
    // Byte 19 holds the blocked days, here the two lowest bits. The permitted days come from the
    // new document as 0x7F, so those two days are set in both.
    doc->progKorval.scrivi8(u.base() + 19, 0x03);  // "Lu" and "Ma" blocked and permitted both
    auto m = apriCodice(*doc, 2, {});
    EXPECT_EQ(m->numero("permessoTotale"), 0x7F);
    m->impostaNumero("permessoTotale", 0x7F | 0x40);  // "Do" was already ticked: nothing new
    // The rule runs only when cambiato reports the change, as the dialog does when a box is
    // ticked. A box already ticked changes nothing.
    m->cambiato("permessoTotale");
    EXPECT_EQ(m->numero("bloccoTotale"), 0x03);
    m->impostaNumero("bloccoTotale", 0x43);  // ticking "Do" in "Blocco totale"
    m->cambiato("bloccoTotale");
    EXPECT_EQ(m->numero("permessoTotale"), 0x3F) << "only the day just ticked is cleared";
    m->impostaNumero("permessoTotale", 0x7F);  // ticking "Do" in "Permesso totale"
    m->cambiato("permessoTotale");
    // Only the newly ticked day, Do, leaves bloccoTotale. Lu and Ma stay blocked though they are
    // permitted too.
    EXPECT_EQ(m->numero("bloccoTotale"), 0x03);
}

TEST(Codici, DefaultCopyAndRows) {
    for (bool vestra : {false, true}) {
        SCOPED_TRACE(vestra ? "Vestra" : "Korval");
        auto doc = nuovoDocumento(vestra);
        test::RecordingChannel canale;
        int modificato = 0;
        auto r = apriRiassuntoCodici(*doc, canale, [&] { ++modificato; });
        // One row per user of the panel's table.
        ASSERT_EQ(r->numeroVoci(), vestra ? 2000 : 100);
        EXPECT_EQ(r->riga(0), "1\tappartenente a ???????????????? - codice presente");
        EXPECT_EQ(r->riga(4), "5\tappartenente a ???????????????? - assente");
        Utente u2{*doc, 2}, u3{*doc, 3};
        // Bit 31 is shown as a TAGRA key on both panels. Bit 30 is shown as TESSEL on Korval only;
        // Vestra shows the code instead.
        u2.scrivi32(0, 0x1111FFFF);
        u2.scrivi32(4, 0x80000000);
        u3.scrivi32(0, 0x2222FFFF);
        u3.scrivi32(4, 0x40000000);
        EXPECT_EQ(r->riga(1), "2\tappartenente a ???????????????? - codice TAGRA");
        EXPECT_EQ(r->riga(2), vestra ? "3\tappartenente a ???????????????? - codice presente"
                                     : "3\tappartenente a ???????????????? - codice TESSEL");

        // Copy moves the whole record, code included, and says the code is now shared.
        if (!vestra) doc->progKorval.scrivi32(12604 + 4 * 4, 0x55);
        // The source is given by user number 1 and the target by row 4, which is user 5. The
        // copied code is user 1's factory code.
        ASSERT_TRUE(r->copia(1, 4));
        EXPECT_EQ(Utente({*doc, 5}).codice(), 0x40271593u);
        // User 5's row must read exactly as user 1's except for its leading number.
        std::string quinta = r->riga(0);
        quinta.replace(0, 1, 1, '5');
        EXPECT_EQ(r->riga(4), quinta);
        ASSERT_EQ(canale.messaggi.size(), 1u);
        EXPECT_EQ(canale.messaggi[0].testo,
                  "Copia eseguita: l'utente 5 ha ora lo stesso codice dell'utente 1.");
        if (!vestra) {
            EXPECT_EQ(doc->progKorval.leggi32(12604 + 4 * 4), 0x55u) << "not in the record";
        }
        // Copying a user without a code says nothing.
        ASSERT_TRUE(r->copia(7, 5));
        EXPECT_EQ(canale.messaggi.size(), 1u);

        // Default: user 1 gets the factory code back, any other user none.
        u2.scrivi32(8, 0x1234);
        // Default on row 1 (user 2) leaves no code, levels 0x807 and a zero word at offset 8.
        ASSERT_TRUE(r->ripristina(1));
        EXPECT_EQ(u2.codice(), 0xFFFFFFFFu);
        EXPECT_EQ(u2.livelli(), 0x00000807u);
        EXPECT_EQ(u2.leggi32(8), 0u);
        Utente u1{*doc, 1};
        u1.scrivi32(0, 0x9999FFFF);
        // Row 0 is user 1, which alone gets the factory code back, with levels 0x3FFFDFFF and key
        // bits 30 and 31 clear.
        ASSERT_TRUE(r->ripristina(0));
        EXPECT_EQ(u1.codice(), 0x40271593u);
        EXPECT_EQ(u1.livelli(), 0x3FFFDFFFu);
        // Two copies and two Defaults, one store each.
        EXPECT_EQ(modificato, 4);
    }
}

TEST(Codici, SummaryMessages) {
    auto doc = nuovoDocumento(false);
    test::RecordingChannel canale;
    auto r = apriRiassuntoCodici(*doc, canale, {});
    // Each call with no valid selection returns false. Index -1 and user 101 on a 100-user Korval
    // count as none, and so does 0 as the source.
    EXPECT_FALSE(r->programma(-1));
    EXPECT_FALSE(r->copia(101, 3));
    EXPECT_FALSE(r->copia(1, -1));
    EXPECT_FALSE(r->copiaSuTutte(0));
    // Resetting everything first asks a question, recorded apart from the messages, and it returns
    // false without storing.
    EXPECT_FALSE(r->ripristinaTutto());
    ASSERT_EQ(canale.messaggi.size(), 4u);
    EXPECT_EQ(canale.messaggi[0].testo, "Nessun codice é stato selezionato");
    EXPECT_EQ(canale.messaggi[1].testo, "Nessun codice campione selezionato");
    EXPECT_EQ(canale.messaggi[2].testo, "Nessun codice in copia selezionato");
    EXPECT_EQ(canale.messaggi[3].testo, "Nessun codice campione selezionato");
    EXPECT_EQ(canale.domande[0].testo, "Richiesta reinizializzazione totale codici. Proseguo?");
}

}  // namespace
}  // namespace talven::editors

// The miscellaneous settings of both panels: the option bit that one box per panel owns, the
// panel-only controls, the code display list, the Telmod transmission time in its three modes,
// and the power origin of an input expansion.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "editors/security/Varie.h"

namespace talven::editors {
namespace {

using test::nuovoDocumento;

// Field offsets of one panel's programming image, one entry per panel, so each test body runs the
// same checks on both models; vestra picks the image that byteDi reads and the box that owns the
// shared option bit.
struct Pannello_ {
    bool vestra;
    size_t opzioni, displayCodici, codiciErrati, usciteErrore, statoSistema;
};
// Korval offsets index progKorval and Vestra offsets index progVestra, so the same setting sits at
// a different offset in each image.
constexpr Pannello_ kVarieKorval{false, 10399, 10460, 10450, 10452, 10462};
constexpr Pannello_ kVarieVestra{true, 112091, 112152, 112142, 112144, 112172};

// Returns a reference rather than a copy, so a test can plant a raw byte before opening the editor
// and read what OK wrote back, in whichever image matches the document's panel.
uint8_t& byteDi(DocumentoTalven& d, size_t offset) {
    return d.eVestra() ? d.progVestra.byte[offset] : d.progKorval.byte[offset];
}

TEST(VarieKV, SharedOptionBitIsOwnedByTheBoxOfTheDocumentsPanel) {
    for (const Pannello_& p : {kVarieKorval, kVarieVestra}) {
        SCOPED_TRACE(p.vestra ? "Vestra" : "Korval");
        const char* mio = p.vestra ? "stopVocaliTelmod" : "codaChiamate";
        const char* altro = p.vestra ? "codaChiamate" : "stopVocaliTelmod";
        for (uint8_t stato : {uint8_t(0x00), uint8_t(0x04)}) {
            auto doc = nuovoDocumento(p.vestra);
            // 0xF9 sets every bit except 0x02 and 0x04, so the equality checks below also prove
            // that OK leaves the other six bits of the option byte as they were loaded.
            byteDi(*doc, p.opzioni) = uint8_t(0xF9 | stato);
            auto m = apriVarieKV(*doc, nullptr);
            EXPECT_TRUE(m->abilitato(m->campo(mio)));
            EXPECT_FALSE(m->abilitato(m->campo(altro)));
            EXPECT_EQ(m->numero(mio), stato ? 1 : 0);
            // OK as loaded keeps the bit whatever the disabled box shows.
            ASSERT_FALSE(m->conferma());
            EXPECT_EQ(byteDi(*doc, p.opzioni), 0xF9 | stato);
            // The box of the panel changes it.
            m->impostaNumero(mio, stato ? 0 : 1);
            ASSERT_FALSE(m->conferma());
            // Worked cases: loaded 0xF9 with the box set to 1 gives 0xFD, and loaded 0xFD with the
            // box set to 0 gives 0xF9.
            EXPECT_EQ(byteDi(*doc, p.opzioni), 0xF9 | (stato ^ 0x04));
        }
    }
}

TEST(VarieKV, FieldsOfEachPanel) {
    for (const Pannello_& p : {kVarieKorval, kVarieVestra}) {
        SCOPED_TRACE(p.vestra ? "Vestra" : "Korval");
        auto doc = nuovoDocumento(p.vestra);
        // Written into the Korval image even for a Vestra document: Vestra must leave it at 0x80,
        // while Korval's variazioneGruppiAutomatici sets its low bit, giving 0x81.
        doc->progKorval.scrivi8(15526, 0x80);
        auto m = apriVarieKV(*doc, nullptr);
        EXPECT_EQ(m->abilitato(m->campo("lingua")), p.vestra);
        EXPECT_EQ(m->riquadroAbilitato("Internazionale"), p.vestra);
        EXPECT_EQ(m->riquadroAbilitato("Trasmissione eventi Telmod"), p.vestra);
        EXPECT_EQ(m->abilitato(m->campo("variazioneGruppiAutomatici")), !p.vestra);
        // The code display is shown as a character and stored as its code, so "$" is expected back
        // as 36.
        EXPECT_EQ(m->testoCampo("displayCodici"), "#");
        m->impostaTesto("displayCodici", "$");
        m->impostaTesto("maxCodiciErrati", "65535");
        m->impostaNumero("programmazioneAttivo", 1);
        // The four answers 0x2001 to 0x2004 must land in consecutive 16-bit words at usciteErrore,
        // usciteErrore + 2, + 4 and + 6.
        for (int k = 1; k <= 4; ++k)
            m->rispostaScelta("outErroreCodice" + std::to_string(k), uint16_t(0x2000 + k));
        m->rispostaScelta("outStatoSistema", 0x8001);
        if (p.vestra) m->impostaTesto("lingua", "francais");
        if (!p.vestra) m->impostaNumero("variazioneGruppiAutomatici", 1);
        ASSERT_FALSE(m->conferma());
        auto leggi16 = [&](size_t o) {
            return p.vestra ? doc->progVestra.leggi16(o) : doc->progKorval.leggi16(o);
        };
        EXPECT_EQ(leggi16(p.displayCodici), 36);
        EXPECT_EQ(leggi16(p.codiciErrati), 65535);
        EXPECT_EQ(byteDi(*doc, p.opzioni) & 0x02, 0x02);
        for (size_t k = 0; k < 4; ++k) EXPECT_EQ(leggi16(p.usciteErrore + 2 * k), 0x2001 + k);
        EXPECT_EQ(leggi16(p.statoSistema), 0x8001);
        // Offset 2 of the image holds the language, and "francais" is expected to be stored as 2
        // there; Korval's offset 2 must stay 0.
        EXPECT_EQ(leggi16(2), p.vestra ? 2 : 0) << "language on Vestra only";
        EXPECT_EQ(doc->progKorval.leggi8(15526), p.vestra ? 0x80 : 0x81);
        EXPECT_EQ(m->richiestaScelta("outErroreCodice1")->tipo, "outputPanel");
        EXPECT_EQ(m->richiestaScelta("outStatoSistema")->tipo, "output");
    }
}

// A stored value with no display character gives an empty code, and OK must write the raw 64 back
// untouched rather than clear it.
TEST(VarieKV, CodeDisplayOfAnUnknownCharacterShowsNothingAndIsKept) {
    auto doc = nuovoDocumento(false);
    doc->progKorval.scrivi16(10460, 64);
    auto m = apriVarieKV(*doc, nullptr);
    EXPECT_FALSE(m->codice("displayCodici").has_value());
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(doc->progKorval.leggi16(10460), 64);
}

TEST(VarieKV, TelmodTimeGoesToTheChooserOfItsModeAndChangesOnlyWithItsAnswer) {
    auto doc = nuovoDocumento(true);
    auto& v = doc->progVestra;
    EXPECT_EQ(v.leggi16(112154), 120);
    auto m = apriVarieKV(*doc, nullptr);
    EXPECT_EQ(m->testoCampo("tempoTrasmissioneTelmod"), "120 minuti");
    auto r = m->richiestaScelta("tempoTrasmissioneTelmod");
    EXPECT_EQ(r->tipo, "ritardoTelmod");
    EXPECT_EQ(r->valore, 120u);
    // massimo is the limit of the plain-minutes mode; 10081 is refused at the end of the test,
    // where conferma returning true reports the error.
    EXPECT_EQ(r->massimo, 10080);

    // The weekly button opens the period chooser on the weekly mode with no time yet.
    auto modi = m->voci("tempoTrasmissioneTelmod");
    ASSERT_EQ(modi.size(), 3u);
    EXPECT_EQ(modi[2].testo, "Trasmissione settimanale");
    Valore prima = m->valore("tempoTrasmissioneTelmod");
    m->impostaNumero("tempoTrasmissioneTelmod", modi[2].codice);
    r = m->richiestaScelta("tempoTrasmissioneTelmod");
    EXPECT_EQ(r->tipo, "periodoTelmod");
    EXPECT_EQ(r->valore, 0x4000u);
    EXPECT_EQ(r->maschera, 0x4000u);
    // Cancel: the dialog puts the value back; OK stores what was there.
    m->impostaValore("tempoTrasmissioneTelmod", prima);
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(v.leggi16(112154), 120);

    // The chooser's answer (Tuesday 00:00) keeps the weekly bit.
    m->impostaNumero("tempoTrasmissioneTelmod", modi[2].codice);
    // 1440 minutes into the week is Tuesday 00:00, so the stored word is 0x4000 | 1440.
    m->rispostaScelta("tempoTrasmissioneTelmod", 1440);
    EXPECT_EQ(m->testoCampo("tempoTrasmissioneTelmod"), "marted\xC3\xAC   00:00");
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(v.leggi16(112154), 0x4000 | 1440);

    // As typed on the command line, and shown back.
    struct Caso {
        const char* testo;
        uint16_t valore;
        const char* mostrato;
    } casi[] = {{"08:30", 0x8000 | 510, "08:30"},
                {"domenica 23:59", 0x4000 | 10079, "domenica   23:59"},
                {"300 minuti", 300, "300 minuti"},
                {"10080", 10080, "10080 minuti"}};
    for (const Caso& c : casi) {
        m->impostaTesto("tempoTrasmissioneTelmod", c.testo);
        ASSERT_FALSE(m->conferma()) << c.testo;
        EXPECT_EQ(v.leggi16(112154), c.valore) << c.testo;
        // A freshly opened editor checks that the display is rebuilt from the stored word and not
        // echoed from the typed text.
        EXPECT_EQ(apriVarieKV(*doc, nullptr)->testoCampo("tempoTrasmissioneTelmod"), c.mostrato);
    }
    m->impostaTesto("tempoTrasmissioneTelmod", "10081");
    EXPECT_TRUE(m->conferma());

    // Korval has no Telmod: the field is neither loaded nor stored.
    auto korval = nuovoDocumento(false);
    auto k = apriVarieKV(*korval, nullptr);
    EXPECT_FALSE(k->abilitato(k->campo("tempoTrasmissioneTelmod")));
}

// Any non-zero power origin is shown as code 0xFF, and OK normalises the byte to 0xFF; only 0 is
// kept as 0.
TEST(VarieIbra, AnyNonZeroPowerOriginIsTheFirstButtonAndIsStoredAs0xFF) {
    auto doc = nuovoDocumento(false);
    auto& e = doc->espansioniInputKorval[0];
    e.scrivi8(1433, 1);
    auto m = apriVarieIbra(*doc, 1, nullptr);
    EXPECT_EQ(m->codiceMostrato("origineAlimentazione"), 0xFF);
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(e.leggi8(1433), 0xFF);
    m->impostaNumero("origineAlimentazione", 0);
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(e.leggi8(1433), 0);
}

}  // namespace
}  // namespace talven::editors

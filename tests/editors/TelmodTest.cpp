// The Telmod editor and its number editor on a Vestra document: the list rows, where every field
// lives, the digit and identifier packing, Reset, "Aggiorna" and the named sections.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "RecordingChannel.h"
#include "editors/Sezioni.h"
#include "editors/pattern/CampiNominati.h"
#include "editors/pattern/Righe.h"
#include "editors/security/Telmod.h"
#include "model/DocumentoTalven.h"
#include "model/MappaImmagine.h"

namespace talven::editors {
namespace {

using test::nuovoDocumento;

// Row text of an unprogrammed number, after its position: twenty dashes for the twenty digits it
// can hold, ten dashes for the enablement boxes (A first, L last, as the filled row below shows)
// and the protocol NOX.
const std::string kVuoto =
    "\tnumero " + std::string(20, '-') + "\tabilitazioni ----------" + "\tprotocollo NOX";

// Row index i is shown with the number i + 1, so index 0 begins "1".
TEST(Telmod, ANewDocumentListsTenEmptyNumbers) {
    auto doc = nuovoDocumento(true);
    Immagine img(*doc);
    for (int i = 0; i < kNumeriTelmod; ++i)
        EXPECT_EQ(rigaNumeroTelmod(img, i), std::to_string(i + 1) + kVuoto);
}

TEST(Telmod, NumberEditorStoresEveryFieldOfItsEntry) {
    auto doc = nuovoDocumento(true);
    // Entry index 2's enablement word: words of two bytes from 120. Its top six bits carry no box,
    // and the test expects them cleared after OK.
    doc->progTelmod.scrivi16(120 + 2 * 2, 0xFC00);  // bits no box stands for
    int modificato = 0;
    // The editor takes the number as shown (3), and its fields land at entry index 2.
    auto m = apriNumeroTelmod(*doc, 3, [&] { ++modificato; });
    EXPECT_EQ(m->definizione().intestazioni.front().valore, "3");
    EXPECT_EQ(m->testoCampo("numero"), "");
    // Non-digits are dropped and the digits 0,2,1,2,3,4,5,6 are packed two to a byte, first digit
    // in the high nibble: 02 12 34 56. The unused nibbles stay F, and the row shows them as
    // dashes.
    m->impostaTesto("numero", "02-123 456");
    m->impostaCodice("protocollo", 3);
    m->impostaNumero("abilitazioneA", 1);
    m->impostaNumero("abilitazioneL", 1);
    m->impostaTesto("attesaRisposta", "30");
    m->impostaTesto("tentativi", "60");
    m->impostaTesto("tempoVocale", "1");
    m->impostaTesto("chiamateVocali", "7");
    ASSERT_FALSE(m->conferma());
    // One OK gives exactly one call of the change callback.
    EXPECT_EQ(modificato, 1);
    const auto& t = doc->progTelmod;
    // Entry index 2's ten number bytes, at 20..29, since each entry takes ten bytes from 0.
    const uint8_t numero[10] = {0x02, 0x12, 0x34, 0x56, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(std::vector<uint8_t>(t.byte.begin() + 20, t.byte.begin() + 30),
              std::vector<uint8_t>(numero, numero + 10));
    // Box A is bit 0 and box L is bit 9. With only those two checked, the word becomes 0x0201, and
    // the 0xFC00 written before is gone.
    EXPECT_EQ(t.leggi16(120 + 2 * 2), 0x0201) << "the whole word is written";
    // The per-entry byte fields sit in their own tables, one byte per entry: 144 waits, 164
    // retries, 154 protocol, 110 voice calls, 100 voice time.
    EXPECT_EQ(t.leggi8(144 + 2), 30);
    EXPECT_EQ(t.leggi8(164 + 2), 60);
    EXPECT_EQ(t.leggi8(154 + 2), 3);
    EXPECT_EQ(t.leggi8(110 + 2), 7);
    EXPECT_EQ(t.leggi8(100 + 2), 1);
    EXPECT_EQ(rigaNumeroTelmod(Immagine(*doc), 2),
              "3\tnumero 02123456------------\tabilitazioni A--------L\tprotocollo DTMF 4-2");
    // The neighbouring entry is left as a new document has it.
    EXPECT_EQ(rigaNumeroTelmod(Immagine(*doc), 1), "2" + kVuoto);
}

TEST(Telmod, NumberEditorRangesAndTheDigitLimit) {
    auto doc = nuovoDocumento(true);
    // A copy of the whole Telmod image, so each refused OK can be shown to have written nothing.
    const auto prima = doc->progTelmod;
    auto m = apriNumeroTelmod(*doc, 1, nullptr);
    struct Caso {
        const char* campo;
        const char* valore;
        const char* messaggio;
    } casi[] = {
        {"attesaRisposta", "0", "Immettere un valore integer compreso tra 1 e 30."},
        {"tentativi", "61", "Immettere un valore integer compreso tra 1 e 60."},
        {"tempoVocale", "31", "Immettere un valore integer compreso tra 1 e 30."},
        {"chiamateVocali", "0", "Immettere un valore integer compreso tra 1 e 30."},
    };
    for (const Caso& c : casi) {
        // A fresh editor for each case, so an earlier refused value is not still set when the next
        // one is tried.
        auto fresco = apriNumeroTelmod(*doc, 1, nullptr);
        fresco->impostaTesto(c.campo, c.valore);
        auto e = fresco->conferma();
        ASSERT_TRUE(e) << c.campo;
        EXPECT_EQ(e->messaggio, c.messaggio);
        EXPECT_TRUE(doc->progTelmod == prima) << c.campo;
    }
    // Digits after the twentieth are not stored.
    m->impostaTesto("numero", "1234567890123456789012");
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(rigaNumeroTelmod(Immagine(*doc), 0).substr(0, 29), "1\tnumero 12345678901234567890");
}

// The identifier is four characters at 260 and the event code one character at 265. Hex letters
// are stored upper case and a non-hex character becomes '0' ("12G4" gives "1204"). The cases also
// fix "1a" and "" to "0000".
TEST(Telmod, IdentifierAndEventCodesAreHexadecimalDigits) {
    struct Caso {
        const char* identificativo;
        const char* codice;
        const char* byteIdentificativo;
        char byteCodice;
    } casi[] = {
        {"1a", "g", "0000", '0'},
        {"1a2b", "f", "1A2B", 'F'},
        {"", "", "0000", '0'},
        {"12G4", "7", "1204", '7'},
    };
    for (const Caso& c : casi) {
        auto doc = nuovoDocumento(true);
        auto m = apriTelmod(*doc, nullptr);
        m->impostaTesto("identificativo", c.identificativo);
        m->impostaTesto("codice42Guasto", c.codice);
        ASSERT_FALSE(m->conferma());
        EXPECT_EQ(doc->progTelmod.testo(260, 4), c.byteIdentificativo) << c.identificativo;
        EXPECT_EQ(doc->progTelmod.leggi8(265), uint8_t(c.byteCodice)) << c.codice;
    }
}

TEST(Telmod, OptionsKeepTheBitsNoBoxStandsFor) {
    auto doc = nuovoDocumento(true);
    // The D.T.M.F. bit is bit 0 of word 140. The two boxes set bit 1 of that word and bit 0 of the
    // Vestra options byte, and every other bit written here (0xF0F0 and 0xF0) must survive OK.
    doc->progTelmod.scrivi16(140, 0xF0F1);
    doc->progVestra.scrivi8(vestra::kOpzioni, 0xF0);
    auto m = apriTelmod(*doc, nullptr);
    EXPECT_EQ(m->testoCampo("composizione"), "D.T.M.F.");
    m->impostaNumero("composizione", 0);  // "Ad impulsi"
    m->impostaNumero("scavalcamentoSegreteria", 1);
    m->impostaNumero("trasmettiNomiGruppi", 1);
    m->impostaTesto("ringRisposta", "30");
    // The two timeouts are 16-bit words at 254 and 258, so 65535 is the largest value they can
    // hold.
    m->impostaTesto("timeoutAssenza", "255");
    m->impostaTesto("sopravvivenza", "65535");
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(doc->progTelmod.leggi16(140), 0xF0F2);
    EXPECT_EQ(doc->progVestra.leggi8(vestra::kOpzioni), 0xF1);
    EXPECT_EQ(doc->progTelmod.leggi8(142), 30);
    EXPECT_EQ(doc->progTelmod.leggi16(254), 255);
    EXPECT_EQ(doc->progTelmod.leggi16(258), 65535);

    // A new editor, so the stored values above are not resubmitted. A ring count of 0 is below its
    // 1..30 range.
    auto fuori = apriTelmod(*doc, nullptr);
    fuori->impostaTesto("ringRisposta", "0");
    EXPECT_EQ(fuori->conferma()->messaggio, "Immettere un valore integer compreso tra 1 e 30.");
}

TEST(Telmod, AggiornaTakesTheSystemNameAndOkStoresIt) {
    auto doc = nuovoDocumento(true);
    // The Vestra system name is the source that "Aggiorna" reads.
    doc->progVestra.scriviTesto(kMappaVestra.nomeSistema, 80, "Villa Rossi");
    auto m = apriTelmod(*doc, nullptr);
    // A new document's 80 name bytes in the Telmod image are '?', and the field shows them as they
    // are.
    EXPECT_EQ(m->testoCampo("nomeIdentificativo"), std::string(80, '?'));
    defPulsante(m->campo("aggiorna"))->azione(*m);
    // The eleven characters of the name are padded with spaces to the field's 80.
    EXPECT_EQ(m->testoCampo("nomeIdentificativo"), "Villa Rossi" + std::string(69, ' '));
    EXPECT_EQ(doc->progTelmod.testo(174, 3), "???") << "nothing stored before OK";
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(doc->progTelmod.testo(174, 80), "Villa Rossi" + std::string(69, ' '));
}

TEST(Telmod, ResetAppliesAtOnceAndMarksTheDocument) {
    auto doc = nuovoDocumento(true);
    // These writes change only entry index 1: its first number byte at 10 and its slots in the
    // enablement word and byte tables. Reset on row 1 must bring the whole image back to a new
    // document's.
    doc->progTelmod.scrivi8(10, 0x12);
    doc->progTelmod.scrivi16(122, 0x03FF);
    doc->progTelmod.scrivi8(145, 1);
    doc->progTelmod.scrivi8(155, 4);
    doc->progTelmod.scrivi8(165, 9);
    doc->progTelmod.scrivi8(111, 9);
    doc->progTelmod.scrivi8(101, 1);
    int modificato = 0;
    auto m = apriTelmod(*doc, [&] { ++modificato; });
    const DefRighe* r = defRighe(m->campo("utenze"));
    ASSERT_TRUE(r);
    ASSERT_EQ(r->azioni[0].didascalia, "Reset");
    test::RecordingChannel canale;
    // The row action works at once, without OK, returns true and marks the document through the
    // callback.
    EXPECT_TRUE(r->azioni[0].esegui(*m, 1, canale));
    EXPECT_EQ(modificato, 1);
    EXPECT_EQ(rigaNumeroTelmod(Immagine(*doc), 1), "2" + kVuoto);
    auto nuovo = nuovoDocumento(true);
    EXPECT_TRUE(doc->progTelmod == nuovo->progTelmod);
    EXPECT_EQ(r->nessunaSelezione, "Nessuna utenza telefonica \u00e9 stata selezionata");
}

TEST(Telmod, TheNumberEditorSpeaksEnglishTheTelmodEditorStaysItalian) {
    // English for this test's scope. The number editor is translated, while the main Telmod
    // editor's title and labels stay in Italian.
    test::LinguaGuard inglese(1);
    auto doc = nuovoDocumento(true);
    auto n = apriNumeroTelmod(*doc, 1, nullptr);
    EXPECT_EQ(n->titolo(), "Telephonic selection characteristics");
    EXPECT_EQ(n->etichetta(n->campo("attesaRisposta")), "Wait to the answer");
    EXPECT_EQ(n->etichetta(n->campo("abilitazioneG")), "G - For KORVAL/VESTRA absence");
    EXPECT_EQ(n->testoRiquadro("Varie"), "Others");
    auto t = apriTelmod(*doc, nullptr);
    EXPECT_EQ(t->titolo(), "Programmazione TELMOD");
    EXPECT_EQ(t->etichetta(t->campo("ringRisposta")), "Ring per la risposta");
}

TEST(Telmod, CommandLineSetsANumberAsTheDialogDoes) {
    auto doc = nuovoDocumento(true);
    // The command line's section for one number. It is not offered for a panel built as {false,
    // false}.
    const Sezione* s = trovaSezione("telmod-numbers");
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->delPannello(Pannello{false, false}));
    // {4} picks number 4, which is row index 3. The protocol is given by its displayed text, and
    // the spaces in the number are dropped like the dash above.
    auto m = s->apri(*doc, {4}, [] {});
    ASSERT_FALSE(impostaCampi(*m, {{"numero", "0341 55 66 77"}, {"protocollo", "Contact ID"}},
                              false, nullptr));
    EXPECT_EQ(rigaNumeroTelmod(Immagine(*doc), 3),
              "4\tnumero 0341556677----------\tabilitazioni ----------\tprotocollo Contact ID");
}

}  // namespace
}  // namespace talven::editors

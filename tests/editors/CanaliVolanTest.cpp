// The Volan channels: the delays' range, list codes outside their lists, the option bits the
// editor owns, and what "Default" and "Copia" move.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "RecordingChannel.h"
#include "editors/security/CanaliVolan.h"

namespace talven::editors {
namespace {

using test::nuovoDocumento;

// Each channel has an 80-byte record in radioVolan, numbered from 1, so channel 7 starts at 480.
constexpr size_t canale(int c) {
    return size_t(c - 1) * 80;
}

// Each case starts from a fresh document. A refusal must give the range message, must not call the
// mark callback, and must leave radioVolan equal to its copy.
TEST(CanaliVolan, DelaysAboveSixteenBitsAreRefusedNotCut) {
    struct Caso {
        const char* campo;
        const char* testo;
        bool accettato;
    } casi[] = {{"ritardoUscita", "65535", true},
                {"ritardoUscita", "65536", false},
                {"ritardoIngresso", "70000", false},
                {"autoesclusione", "0", true},
                {"autoesclusione", "12x", false}};
    for (const Caso& c : casi) {
        auto doc = nuovoDocumento(false);
        auto prima = doc->radioVolan;
        int segnato = 0;
        auto m = apriCanaleVolan(*doc, 4, [&] { ++segnato; });
        m->impostaTesto(c.campo, c.testo);
        auto errore = m->conferma();
        EXPECT_EQ(!errore, c.accettato) << c.campo << " " << c.testo;
        if (errore) {
            EXPECT_EQ(errore->messaggio, "Immettere un valore integer compreso tra 0 e 65535.");
            EXPECT_EQ(segnato, 0);
            EXPECT_TRUE(doc->radioVolan == prima);
        }
    }
}

TEST(CanaliVolan, CodesOutsideTheListsShowNothingAndAreKept) {
    auto doc = nuovoDocumento(false);
    // Channel 7 gets an activation code of 9 at byte 0 and a state of 300 at offset 48, values the
    // editor's lists have no entry for, plus an options word at offset 76.
    doc->radioVolan.scrivi8(canale(7), 9);
    doc->radioVolan.scrivi16(canale(7) + 48, 300);
    doc->radioVolan.scrivi16(canale(7) + 76, 0xF0C7);
    auto m = apriCanaleVolan(*doc, 7, {});
    // A code outside the list shows no entry, yet OK writes it back unchanged.
    EXPECT_FALSE(m->codiceMostrato("attiva"));
    EXPECT_FALSE(m->codiceMostrato("stato"));
    m->impostaNumero("supervisionato", 0);
    m->impostaNumero("scavalcaRitardi", 1);
    m->impostaTesto("nomeC2", "Finestra");
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(doc->radioVolan.leggi8(canale(7)), 9);
    EXPECT_EQ(doc->radioVolan.leggi16(canale(7) + 48), 300);
    // The option bits the editor does not own stay as read.
    EXPECT_EQ(doc->radioVolan.leggi16(canale(7) + 76), 0xF0CF) << "only bit 8 cleared, bit 3 set";
    // Names are stored in ten-byte slots padded with spaces.
    EXPECT_EQ(doc->radioVolan.testo(14562 + 6 * 10, 10), "Finestra  ");

    // Choosing a listed state replaces the unknown 300 with that entry's code.
    auto n = apriCanaleVolan(*doc, 7, {});
    n->impostaTesto("stato", "in prova tamper");
    ASSERT_FALSE(n->conferma());
    EXPECT_EQ(doc->radioVolan.leggi16(canale(7) + 48), 4);
}

TEST(CanaliVolan, DefaultKeepsTheTablesAndCopyCarriesThem) {
    auto doc = nuovoDocumento(false);
    auto& rv = doc->radioVolan;
    rv.scrivi16(canale(5) + 50, 99);
    rv.scrivi8(canale(5) + 1, 0x11);  // a byte no editor owns
    rv.scrivi8(12802 + 4, 0x81);
    rv.scrivi8(16162 + 4, 0x22);
    rv.scrivi8(16322 + 4, 0x33);
    rv.scriviTesto(12962 + 40, 10, "Porta");
    test::RecordingChannel c;
    int segnato = 0;
    // Rows of the summary are indexed from 0, so riga(4) is channel 5.
    RiassuntoCanali r(Immagine(*doc), c, [&] { ++segnato; });
    EXPECT_EQ(r.riga(4), "5\t" + std::string(32, '?') + "\tcanale Volan\tdiretto\tattivo\t" +
                             std::string(32, '-'));

    // The copy carries the whole 80-byte record, including byte 1 that no editor owns. It also
    // carries each per-channel table entry: 12802, 16162 and 16322 plus the channel index, and
    // names at 12962 plus 10 per channel.
    ASSERT_TRUE(r.copia(5, 6));  // onto channel 7
    EXPECT_EQ(rv.leggi16(canale(7) + 50), 99);
    EXPECT_EQ(rv.leggi8(canale(7) + 1), 0x11);
    EXPECT_EQ(rv.leggi8(12802 + 6), 0x81);
    EXPECT_EQ(rv.leggi8(16162 + 6), 0x22);
    EXPECT_EQ(rv.leggi8(16322 + 6), 0x33);
    EXPECT_EQ(rv.testo(12962 + 60, 10), "Porta     ");

    // Restoring channel 5 resets the word at offset 50 to 6, while byte 1 and the per-channel
    // tables keep their values.
    ASSERT_TRUE(r.ripristina(4));
    EXPECT_EQ(rv.leggi16(canale(5) + 50), 6);
    EXPECT_EQ(rv.leggi8(canale(5) + 1), 0x11) << "bytes 1..3 are not the default's";
    EXPECT_EQ(rv.leggi8(12802 + 4), 0x81) << "the per-channel tables stay";
    EXPECT_EQ(rv.testo(12962 + 40, 10), "Porta     ");
    // One mark for the copy and one for the restore.
    EXPECT_EQ(segnato, 2);

    auto prima = rv;
    // Sample channels 0 and 161 are both refused: each posts one message and changes nothing.
    for (int campione : {0, 161}) EXPECT_FALSE(r.copiaSuTutte(campione));
    EXPECT_TRUE(rv == prima);
    ASSERT_EQ(c.messaggi.size(), 2u);
    EXPECT_EQ(c.messaggi[0].testo, "Nessun canale campione selezionato");
}

TEST(CanaliVolan, SummaryTextsOfActivationAndState) {
    auto doc = nuovoDocumento(false);
    // Channel 1 has activation 2 and state 3, shown as "24 ore" and "in prova allarme".
    doc->radioVolan.scrivi8(canale(1), 2);
    doc->radioVolan.scrivi16(canale(1) + 48, 3);
    doc->radioVolan.scrivi8(canale(2), 5);
    // Channel 2's activation 5 shows an empty text. Bit 10 of its 32-bit set at offset 4 becomes
    // the 'A' after ten dashes.
    doc->radioVolan.scrivi32(canale(2) + 4, 1u << 10);
    test::RecordingChannel c;
    RiassuntoCanali r(Immagine(*doc), c, {});
    EXPECT_EQ(r.riga(0).substr(r.riga(0).find("canale Volan")),
              "canale Volan\t24 ore\tin prova allarme\t" + std::string(32, '-'));
    EXPECT_EQ(r.riga(1).substr(r.riga(1).find("canale Volan")),
              "canale Volan\t\tattivo\t----------A---------------------");
}

}  // namespace
}  // namespace talven::editors

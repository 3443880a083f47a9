// The status view's texts for a few documents, the Vestra serial port words (a port the
// installer did not touch stays as it was) and the Magnolia settings of both panels.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "editors/Sezioni.h"
#include "editors/pattern/CampiNominati.h"
#include "editors/security/StatoSistema.h"

namespace talven::editors {
namespace {

using test::nuovoDocumento;

std::vector<std::string> righeDelTesto(const std::string& testo) {
    std::vector<std::string> r;
    size_t inizio = 0;
    // Each '\n' ends a line. Text after the last newline becomes one more line, so "a\n" gives "a"
    // and "", while empty text gives no lines at all.
    for (size_t fine; (fine = testo.find('\n', inizio)) != std::string::npos; inizio = fine + 1)
        r.push_back(testo.substr(inizio, fine - inizio));
    if (!testo.empty()) r.push_back(testo.substr(inizio));
    return r;
}

TEST(StatoSistema, KorvalRowsNameBusAndTerminalModel) {
    auto doc = nuovoDocumento(false);
    auto& k = doc->progKorval;
    // Bit i of the bus byte puts item i+1 on RS485-2: 0x02 moves input expansion 2 and 0x04 moves
    // terminal 3, and a clear bit means RS485-1.
    k.scrivi8(10380, 2);         // two input expansions
    k.scrivi8(10381, 0x02);      // the second on RS485-2
    k.scrivi8(10386, 3);         // three terminals
    k.scrivi8(10387 + 0, 0x04);  // the third on RS485-2
    // The model bytes for terminals 1 to 3 are at 12542 onward: 4 shows PRISMA, 5 shows
    // thermoPRISMA, and 3 shows no name.
    k.scrivi8(12542 + 0, 4);
    k.scrivi8(12542 + 1, 3);  // a model with no name
    k.scrivi8(12542 + 2, 5);
    k.scrivi8(14061, 1);
    // With 12540 at 2 and 12541 at 1 the communicator shows PLURALIS-KR on RS485-1. The later
    // writes trace 1 with 0 to VOCALIS-KR on RS485-2, and 0 to "nessuno".
    k.scrivi8(12540, 2);
    k.scrivi8(12541, 1);
    auto m = apriStatoSistema(*doc);
    auto ibo = righeDelTesto(m->testoCampo("espansioniInput"));
    // The list always has 16 rows; those past the count read "espansione assente".
    ASSERT_EQ(ibo.size(), 16u);
    EXPECT_EQ(ibo[0], "1\tsu RS485-1");
    EXPECT_EQ(ibo[1], "2\tsu RS485-2");
    EXPECT_EQ(ibo[2], "3\tespansione assente");
    auto terminali = righeDelTesto(m->testoCampo("terminali"));
    ASSERT_EQ(terminali.size(), 32u);
    EXPECT_EQ(terminali[0], "1\tPRISMA su RS485-1");
    // A model with no name leaves nothing between the tab and " su".
    EXPECT_EQ(terminali[1], "2\t su RS485-1");
    EXPECT_EQ(terminali[2], "3\tthermoPRISMA su RS485-2");
    EXPECT_EQ(terminali[3], "4\tterminale assente");
    EXPECT_EQ(righeDelTesto(m->testoCampo("moduliArc")).size(), 128u);
    EXPECT_EQ(righeDelTesto(m->testoCampo("sondeCalidra"))[0], "1\ttermostato assente");
    EXPECT_EQ(righeDelTesto(m->testoCampo("sirene"))[7], "8\tsirena assente");
    EXPECT_EQ(m->testoCampo("comunicatore"), "PLURALIS-KR su RS485-1");
    k.scrivi8(12540, 1);
    k.scrivi8(12541, 0);
    EXPECT_EQ(apriStatoSistema(*doc)->testoCampo("comunicatore"), "VOCALIS-KR su RS485-2");
    k.scrivi8(12540, 0);
    EXPECT_EQ(apriStatoSistema(*doc)->testoCampo("comunicatore"), "nessuno");
}

TEST(StatoSistema, LiteShowsWhatTheLiteTakes) {
    auto doc = nuovoDocumento(false, true);
    auto m = apriStatoSistema(*doc);
    EXPECT_EQ(righeDelTesto(m->testoCampo("espansioniInput")).size(), 2u);
    // Lite lists shrink to its limits, and lists for peripherals it lacks come back empty.
    EXPECT_EQ(righeDelTesto(m->testoCampo("espansioniOutput")).size(), 2u)
        << "as many as the main view";
    EXPECT_EQ(righeDelTesto(m->testoCampo("terminali")).size(), 4u);
    EXPECT_TRUE(righeDelTesto(m->testoCampo("sondeCalidra")).empty());
    EXPECT_TRUE(righeDelTesto(m->testoCampo("moduliArc")).empty());
    EXPECT_EQ(righeDelTesto(m->testoCampo("sirene")).size(), 2u);
}

TEST(StatoSistema, VestraCountsAreWordsAndTheKorvalListsAreOff) {
    auto doc = nuovoDocumento(true);
    // The Vestra terminal count is a 16-bit word; 300 is accepted, but the list stops at 255 rows.
    doc->progVestra.scrivi16(112048, 300);       // terminals: more than a byte holds
    // Byte 31 bit 6 is bit 31*8+6 = 254 counted from 0, so it is terminal 255.
    doc->progVestra.scrivi8(112050 + 31, 0x40);  // terminal 255 on RS485-2
    auto m = apriStatoSistema(*doc);
    auto terminali = righeDelTesto(m->testoCampo("terminali"));
    ASSERT_EQ(terminali.size(), 255u);
    EXPECT_EQ(terminali[254], "255\tsu RS485-2");
    EXPECT_EQ(righeDelTesto(m->testoCampo("espansioniOutput"))[0], "1\tespansione assente");
    for (const char* k : {"sondeCalidra", "moduliArc", "sirene", "comunicatore"})
        EXPECT_FALSE(m->delPannello(m->campo(k))) << k;
    EXPECT_FALSE(m->riquadroAbilitato("Sirene"));
    EXPECT_TRUE(m->riquadroAbilitato("Terminali"));
}

TEST(StatoSistema, TheViewStoresNothingAndRefusesSet) {
    auto doc = nuovoDocumento(false);
    auto prima = std::make_unique<DocumentoTalven>(*doc);
    // The status view is opened through the section table, as talven-cli opens it.
    const Sezione* s = trovaSezione("status");
    ASSERT_TRUE(s);
    int segnato = 0;
    auto m = s->apri(*doc, {}, [&] { ++segnato; });
    // OK stores nothing and does not mark the document, and a set on any of its fields is refused
    // as read-only.
    EXPECT_FALSE(m->conferma());
    EXPECT_EQ(segnato, 0);
    EXPECT_TRUE(*doc == *prima);
    auto errore = impostaCampi(*m, {{"comunicatore", "nessuno"}}, false, nullptr);
    ASSERT_TRUE(errore);
    EXPECT_EQ(*errore, "field \"comunicatore\" is read-only");
    EXPECT_TRUE(m->impronta().empty());
}

// Offsets of the baud words of ports 1 to 4, spaced 4 bytes apart.
constexpr uint32_t kPorta[] = {112158, 112162, 112166, 112170};

TEST(PorteSeriali, AnUntouchedPortStaysAsItWas) {
    auto doc = nuovoDocumento(true);
    auto& v = doc->progVestra;
    // 100 matches no speed in the list, so port 1 shows no code and OK keeps its word.
    v.scrivi16(kPorta[0], 100);  // no speed of the list
    // The word 18 shows as "9600".
    v.scrivi16(kPorta[2], 18);
    v.scrivi16(kPorta[2] - 2, 0xBEEF);
    int segnato = 0;
    auto m = apriRs232(*doc, [&] { ++segnato; });
    EXPECT_FALSE(m->codiceMostrato("baudRate1"));
    EXPECT_EQ(m->testoCampo("baudRate3"), "9600");
    ASSERT_FALSE(m->conferma());
    // OK marks the document even though nothing changed.
    EXPECT_EQ(segnato, 1);
    EXPECT_EQ(v.leggi16(kPorta[0]), 100);

    auto n = apriRs232(*doc, {});
    // "300" is stored as 576 and, below, "19200" as 9.
    n->impostaTesto("baudRate3", "300");
    ASSERT_FALSE(n->conferma());
    EXPECT_EQ(v.leggi16(kPorta[2]), 576);
    EXPECT_EQ(v.leggi16(kPorta[2] - 2), 0xBEEF) << "the bytes before each word are not touched";
    EXPECT_EQ(v.leggi16(kPorta[0]), 100);
    n->impostaTesto("baudRate1", "19200");
    ASSERT_FALSE(n->conferma());
    EXPECT_EQ(v.leggi16(kPorta[0]), 9);
}

TEST(Magnolia, VestraModesAndAnUnknownModeStoredAsShown) {
    auto doc = nuovoDocumento(true);
    auto& v = doc->progVestra;
    v.scrivi32(112572, 5);
    auto m = apriMagnolia(*doc, {});
    // Mode 5 has no button of its own and opens on code 15, the fifth button.
    EXPECT_EQ(m->codiceMostrato("gestioneMagnolia"), 15) << "shown on the fifth button";
    m->impostaTesto("latenzaMagnolia", "65535");
    m->rispostaScelta("outLatenza2", 0x8203);
    m->impostaTesto("cartellaMappe", "mappe");
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(v.leggi32(112572), 15u) << "the file holds the mode the dialog showed";
    // The latency is a 32-bit word at 112576, output 2 is at 112584, and the folder is 24
    // space-padded bytes at 122132.
    EXPECT_EQ(v.leggi32(112576), 65535u);
    EXPECT_EQ(v.leggi32(112584), 0x8203u);
    EXPECT_EQ(v.testo(122132, 24), "mappe" + std::string(19, ' '));
    auto n = apriMagnolia(*doc, {});
    n->impostaTesto("gestioneMagnolia", "Abilitata su RS232-4, -3 e -2");
    // 65536 exceeds the latency's range and blocks OK; once 10 is accepted, the chosen mode text
    // is stored as 7.
    n->impostaTesto("latenzaMagnolia", "65536");
    ASSERT_TRUE(n->conferma());
    n->impostaTesto("latenzaMagnolia", "10");
    ASSERT_FALSE(n->conferma());
    EXPECT_EQ(v.leggi32(112572), 7u);
}

TEST(Magnolia, KorvalIsOffOrOn) {
    auto doc = nuovoDocumento(false);
    auto& k = doc->progKorval;
    // On Korval, 3 shows as code 1 (enabled), and OK stores 1.
    k.scrivi32(10860, 3);
    auto m = apriMagnolia(*doc, {});
    EXPECT_EQ(m->codiceMostrato("gestioneMagnolia"), 1);
    const DefCampo& g = m->campo("gestioneMagnolia");
    // Of the mode codes, Korval allows 1 and not 3.
    EXPECT_TRUE(m->voceAbilitata(g, 1));
    EXPECT_FALSE(m->voceAbilitata(g, 3));
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(k.leggi32(10860), 1u) << "shown as enabled, stored as enabled";
    m->impostaTesto("gestioneMagnolia", "Abilitata su RS232-4 e -3");
    // A mode text for Vestra ports is refused here.
    ASSERT_TRUE(m->conferma()) << "a Vestra port mode is no choice on Korval";
    m->impostaTesto("gestioneMagnolia", "Gestione da Magnolia disabilitata");
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(k.leggi32(10860), 0u);
}

}  // namespace
}  // namespace talven::editors

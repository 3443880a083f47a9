// The panel network settings editors: "Impostazioni di rete", "Connessione GPRS" and
// "Supervisione remota" on the document's blocks.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "editors/network/Rete.h"
#include "model/DocumentoTalven.h"

namespace talven::editors {
namespace {

using test::nuovoDocumento;

// The test presets both option bytes with bits that no check box covers, clears every box, and
// then expects each byte to be rebuilt from the boxes alone, so the extra bits are dropped.
TEST(Lan, FieldsOfProgKorvalAndTheOptionBytesRebuilt) {
    auto doc = nuovoDocumento(false);
    auto& k = doc->progKorval;
    k.scrivi8(13418, 0xE5);  // bits 5..7 set: no box stands for them
    k.scrivi8(15698, 0xFC);
    int segnato = 0;
    // The callback counts how often the editor marks the document. A successful confirm marks it
    // exactly once.
    auto m = apriLan(*doc, [&] { ++segnato; });
    EXPECT_EQ(m->numero("lanAttiva"), 1);
    EXPECT_EQ(m->numero("ddnsAttivo"), 1);
    for (const char* casella : {"lanAttiva", "dhcpAttivo", "ddnsAttivo", "servizioAutoLs",
                                "abilitazioneTemporizzata", "modBus", "variazioneUscite"})
        m->impostaNumero(casella, 0);
    // The owner is stored as 8 characters at 13426, padded with blanks, so "abc" becomes "abc"
    // followed by five spaces.
    m->impostaTesto("owner", "abc");
    // The four octets go to consecutive bytes from 13419 to 13422. The test checks the first one
    // (10) and the last one (40).
    m->impostaTesto("ip", "10.20.30.40");
    // 65535 is the top of the accepted range and fills the whole 16-bit word at 13424.
    m->impostaTesto("porta", "65535");
    m->impostaTesto("portaDdns", "8080");
    // An empty result means success. A refusal returns an error carrying the field's key and its
    // message.
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(segnato, 1);
    EXPECT_EQ(k.leggi8(13418), 0) << "every box cleared stores 0, whatever bits 5..7 held";
    EXPECT_EQ(k.leggi8(15698), 0);
    EXPECT_EQ(k.testo(13426, 8), "abc     ");
    EXPECT_EQ(k.leggi8(13419), 10);
    EXPECT_EQ(k.leggi8(13422), 40);
    EXPECT_EQ(k.leggi16(13424), 65535);
    EXPECT_EQ(k.leggi16(13446), 8080);
}

TEST(Lan, RefusalsStoreNothing) {
    auto doc = nuovoDocumento(false);
    // The copy is taken before any editing, so each refusal below can be compared against the
    // untouched document.
    auto prima = std::make_unique<DocumentoTalven>(*doc);
    struct Caso {
        const char* campo;
        const char* valore;
        const char* messaggio;
    } casi[] = {{"ip", "10.0.0", "Indirizzo IP non valido"},
                {"ipDdns", "1.2.3.4.5", "Indirizzo IP non valido"},
                {"porta", "65536", "Immettere un valore integer compreso tra 0 e 65535."},
                {"portaDdns", "-1", "Immettere un valore integer compreso tra 0 e 65535."}};
    for (const Caso& c : casi) {
        int segnato = 0;
        auto m = apriLan(*doc, [&] { ++segnato; });
        m->impostaTesto("lanAttiva", "1");
        m->impostaTesto(c.campo, c.valore);
        auto errore = m->conferma();
        // The refused cases are an address with three octets, an address with five octets, and
        // ports just outside 0..65535 on either side.
        ASSERT_TRUE(errore) << c.campo;
        EXPECT_EQ(errore->chiave, c.campo);
        EXPECT_EQ(errore->messaggio, c.messaggio);
        EXPECT_EQ(segnato, 0);
        // Besides not marking the document, a refusal leaves every block byte-for-byte equal to
        // the copy.
        EXPECT_TRUE(*doc == *prima);
    }
}

TEST(Gprs, TextsOfTheCommunicatorAndALittleEndianPort) {
    auto doc = nuovoDocumento(true);
    auto m = apriGprs(*doc, nullptr);
    m->impostaTesto("accessPoint", "internet.it");
    m->impostaTesto("dynaDns", "allarmi.example");
    m->impostaTesto("porta", "4660");
    ASSERT_FALSE(m->conferma());
    const auto& c = doc->comunicatore;
    // The access point and the dynamic DNS name are 20-character texts padded with blanks, at 429
    // and 449.
    EXPECT_EQ(c.testo(429, 20), "internet.it         ");
    EXPECT_EQ(c.testo(449, 20), "allarmi.example     ");
    // 4660 is 0x1234, so the low byte 0x34 sits at 470 and the high byte 0x12 at 471.
    EXPECT_EQ(c.leggi8(470), 0x34) << "the port is little-endian in the image";
    EXPECT_EQ(c.leggi8(471), 0x12);
    // A freshly opened editor reads the two bytes back as the same decimal text.
    EXPECT_EQ(apriGprs(*doc, nullptr)->testoCampo("porta"), "4660");
}

TEST(SupervisioneRemota, TwoTimeOutsInMinutes) {
    auto doc = nuovoDocumento(false);
    auto m = apriSupervisioneRemota(*doc, nullptr);
    m->impostaTesto("timeoutOmbrix", "30");
    m->impostaTesto("timeoutRing", "1440");
    ASSERT_FALSE(m->conferma());
    // Both timeouts are 16-bit words, so 1440 fits without truncation.
    EXPECT_EQ(doc->progKorval.leggi16(15536), 30);
    EXPECT_EQ(doc->progKorval.leggi16(15538), 1440);
}

}  // namespace
}  // namespace talven::editors

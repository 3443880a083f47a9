// The communicator editor on real documents of both panels: the big-endian numbers, the nibble
// and bit tables, every form of a telephone number, the digit codes, the protocol lists by panel
// and communicator type, the rules across fields, and what its buttons store at once.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "editors/security/AbbinamentoNumeri.h"
#include "editors/security/Comunicatore.h"
#include "model/DocumentoTalven.h"
#include "model/MappaImmagine.h"

namespace talven::editors {
namespace {

using test::nuovoDocumento;

// Copies n bytes starting at offset da of the communicator block; the offsets are cast to long for
// the iterator arithmetic.
std::vector<uint8_t> byte(const DocumentoTalven& d, size_t da, size_t n) {
    return {d.comunicatore.byte.begin() + long(da), d.comunicatore.byte.begin() + long(da + n)};
}

// A new Korval document with its communicator type byte set, so tests can choose the type the
// editor adapts to.
std::unique_ptr<DocumentoTalven> korval(int tipo) {
    auto d = nuovoDocumento(false);
    d->progKorval.scrivi8(korval::kTipoComunicatore, uint8_t(tipo));
    return d;
}

TEST(Comunicatore, TelephoneNumberInEveryForm) {
    // Ten 0xFF bytes are an empty number slot.
    const std::vector<uint8_t> vuoto(10, 0xFF);
    struct Caso {
        const char* digitato;
        std::vector<uint8_t> memorizzato;
        const char* mostrato;
    } casi[] = {
        {"0341 123", {0x30, 0x14, 0x21, 0xF3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "0341123"},
        {"12345678901234567890123",
         {0x21, 0x43, 0x65, 0x87, 0x09, 0x21, 0x43, 0x65, 0x87, 0x09},
         "12345678901234567890"},
        {"", vuoto, ""},
        {"IP 192.168.1.10",
         {0xEE, 192, 168, 1, 10, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
         "IP 192.168.1.10"},
        {"IP 192.168.1", vuoto, ""},  // a malformed address stores no number
        {"IP 300.1.1.1", vuoto, ""},
        {"KORVAL", {'K', 'O', 'R', 'V', 'A', 'L', 0, 0, 0, 0}, "KORVAL"},
        {"Nodo-casa", {'N', 'o', 'd', 'o', '-', 'c', 'a', 's', 'a', 0}, "Nodo-casa"},
        // A text longer than the number keeps its first ten characters and nothing spills over.
        {"LINEA-ALLARMI-2", {'L', 'I', 'N', 'E', 'A', '-', 'A', 'L', 'L', 'A'}, "LINEA-ALLA"},
    };
    // Digits are packed two per byte, first digit in the low nibble: "0341 123" gives 0x30, 0x14,
    // 0x21, 0xF3, the space is dropped and 0xF pads; 23 digits are cut to 20; "IP " stores 0xEE
    // and four octets; other text is stored as characters, zero-padded to ten.
    for (const Caso& c : casi) {
        auto doc = nuovoDocumento(false);
        auto m = apriComunicatore(*doc, nullptr);
        // Number slots are ten bytes each, numero1 at 0 and numero20 at (20 - 1) * 10 = 190, so
        // the first and last slots are both exercised.
        m->impostaTesto("numero20", c.digitato);
        m->impostaTesto("numero1", c.digitato);
        ASSERT_FALSE(m->conferma()) << c.digitato;
        EXPECT_EQ(byte(*doc, 190, 10), c.memorizzato) << c.digitato;
        EXPECT_EQ(byte(*doc, 0, 10), c.memorizzato) << c.digitato;
        EXPECT_EQ(byte(*doc, 10, 10), vuoto) << c.digitato;
        // The protocol bytes start at 200, right after numero20's slot, and stay zero even for the
        // longest text.
        EXPECT_EQ(byte(*doc, 200, 10), std::vector<uint8_t>(10, 0))
            << "protocols of " << c.digitato;
        // A freshly opened editor reads the stored bytes back into the text shown.
        EXPECT_EQ(apriComunicatore(*doc, nullptr)->testoCampo("numero20"), c.mostrato);
    }
}

// A new document's block shows its factory settings in every kind of field, and OK without a
// change gives the same bytes back.
TEST(Comunicatore, FactorySettingsAreShownAndKept) {
    for (bool vestra : {false, true}) {
        auto doc = nuovoDocumento(vestra);
        // The whole block is copied so that OK without a change can be compared byte for byte.
        const auto prima = doc->comunicatore;
        auto m = apriComunicatore(*doc, nullptr);
        const std::pair<const char*, std::string> attesi[] = {
            {"numero1", ""},
            {"protocollo2", "Vocale"},
            {"motivo1", "Allarmi + tecnici"},
            {"motivo20", "Allarmi + tecnici"},
            {"testoBase", std::string(48, '-')},
            {"contactId", "0000"},
            {"numeroChiamate", "2"},
            {"tempoTrasmissione", "60"},
            {"tentativiTrasmissione", "10"},
            {"arresto", "Nessun arresto"},
            {"codiceBlocco", "111111"},
            {"codiceTelegestione", "222222"},
            {"volume", "3"},
            {"ringRisposta", "3"},
            {"resetGsm", "20"},
            {"minutiLimitazione", "30"},
            {"utenteVariazioni", "1"},
            {"lingua", "Italiano"},
            {"numeriSms", ""},
        };
        for (const auto& [campo, testo] : attesi)
            EXPECT_EQ(m->testoCampo(campo), testo) << campo << (vestra ? " Vestra" : " Korval");
        EXPECT_EQ(m->numero("telegestioneAbilitata"), 1);
        EXPECT_EQ(m->numero("bloccoChiamateDisattivazione"), 1);
        EXPECT_EQ(m->numero("soloNumeriRegistrati"), 0);
        ASSERT_FALSE(m->conferma());
        EXPECT_TRUE(doc->comunicatore == prima) << (vestra ? "Vestra" : "Korval");
        // Most multi-byte values in the block are big-endian, but the GPRS port at 470 is read
        // little-endian and gives 80.
        EXPECT_EQ(doc->comunicatore.leggi16(470), 80) << "the GPRS port stays little-endian";
    }
}

TEST(Comunicatore, ProtocolsAndReasonsArePackedTwoPerByte) {
    auto doc = korval(1);
    auto m = apriComunicatore(*doc, nullptr);
    // Protocols take a nibble each from byte 200 on, the odd number in the low nibble: numbers 3
    // and 4 share byte 201, so 2 and 3 give 0x32.
    m->impostaCodice("protocollo3", 2);    // "Sms"
    m->impostaCodice("protocollo4", 3);    // "Contact Id"
    // Number 20 is in the high nibble of byte 200 + (20 - 1) / 2 = 209, so code 12 gives 0xC0 with
    // number 19's nibble at 0.
    m->impostaCodice("protocollo20", 12);  // "Contact Id TCP"
    // Reasons are packed the same way from byte 210: reason 1 is 8 in the low nibble and reason 2
    // is 5 in the high, so 0x58.
    m->impostaCodice("motivo1", 8);
    m->impostaCodice("motivo2", 5);
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(doc->comunicatore.leggi8(201), 0x32);
    EXPECT_EQ(doc->comunicatore.leggi8(209), 0xC0);
    EXPECT_EQ(doc->comunicatore.leggi8(210), 0x58);
    // 68 is 0x44, the new document's reason code in both nibbles.
    EXPECT_EQ(doc->comunicatore.leggi8(211), 68) << "other reasons as they were";
    auto n = apriComunicatore(*doc, nullptr);
    EXPECT_EQ(n->testoCampo("protocollo4"), "Contact Id");
    EXPECT_EQ(n->testoCampo("motivo2"), "Rapina");
}

TEST(Comunicatore, ProtocolListByPanelAndCommunicatorType) {
    struct Caso {
        bool vestra;
        int tipo;
        size_t voci;
    } casi[] = {{false, 1, 13}, {false, 0, 13}, {true, 2, 13}, {false, 2, 5}};
    for (const Caso& c : casi) {
        auto doc = c.vestra ? nuovoDocumento(true) : korval(c.tipo);
        // The Vestra gets type 2 too, and still shows 13 entries, so the panel decides before the
        // type.
        if (c.vestra) doc->progKorval.scrivi8(korval::kTipoComunicatore, uint8_t(c.tipo));
        auto m = apriComunicatore(*doc, nullptr);
        EXPECT_EQ(m->voci("protocollo1").size(), c.voci) << c.vestra << " " << c.tipo;
    }
    // Type 2: the reduced list stores its positions as codes 0, 3, 4, 5, 6, and a code it cannot
    // show (8, "TCP-IP") shows no selection and is kept.
    auto doc = korval(2);
    doc->comunicatore.scrivi8(200, 0x58);  // number 1: 8, number 2: 5
    auto m = apriComunicatore(*doc, nullptr);
    std::vector<std::string> testi;
    for (const VoceMostrata& v : m->voci("protocollo1")) testi.push_back(v.testo);
    EXPECT_EQ(testi, (std::vector<std::string>{"Vocale", "Contact Id", "Dtmf 4-1", "Dtmf 4-2",
                                               "Nox modem"}));
    // Code 8 is not in the reduced list, so number 1 shows no selection, while number 2's code 5
    // is.
    EXPECT_FALSE(m->codiceMostrato("protocollo1"));
    EXPECT_EQ(m->codiceMostrato("protocollo2"), 5);
    m->impostaCodice("protocollo3", 6);  // "Nox modem"
    ASSERT_FALSE(m->conferma());
    // The unshown code 8 of number 1 survives OK unchanged.
    EXPECT_EQ(doc->comunicatore.leggi8(200), 0x58);
    // Number 3 is the low nibble of byte 201, which now holds code 6.
    EXPECT_EQ(doc->comunicatore.leggi8(201) & 0x0F, 6);
}

TEST(Comunicatore, SectorSetsAndOutputsAreBigEndian) {
    auto doc = nuovoDocumento(false);
    int modificato = 0;
    auto m = apriComunicatore(*doc, [&] { ++modificato; });
    // Characters typed into a sector set are stored as a 32-bit set in four bytes.
    m->impostaTesto("settori2", "0AZ");
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(byte(*doc, 330, 4), (std::vector<uint8_t>{0x80, 0x00, 0x04, 0x01}));
    EXPECT_EQ(apriComunicatore(*doc, nullptr)->testoCampo("settori2"),
              "0---------A--------------------Z");

    // An output chosen in the editor is stored at once, whatever the editor does next.
    modificato = 0;
    auto n = apriComunicatore(*doc, [&] { ++modificato; });
    // richiestaScelta describes the chooser the button opens: its mask and its type name.
    EXPECT_EQ(n->richiestaScelta("uscitaRapina")->maschera, 0xA03F);
    EXPECT_EQ(n->richiestaScelta("uscitaRapina")->tipo, "outputPanel");
    // rispostaScelta writes the chosen output straight into the block, without conferma.
    n->rispostaScelta("uscitaRapina", 0x2105);
    n->rispostaScelta("uscitaGuastoGsm", 0x0003);
    // Each output is two big-endian bytes: uscitaRapina at 290 gets 0x2105 and uscitaGuastoGsm at
    // 292 gets 0x0003.
    EXPECT_EQ(byte(*doc, 290, 4), (std::vector<uint8_t>{0x21, 0x05, 0x00, 0x03}));
    EXPECT_GE(modificato, 1);
    EXPECT_EQ(n->testoCampo("uscitaRapina"), "Ibo 6 Out 2");
}

TEST(Comunicatore, NumberSetsAreStoredAtOnceInTheirThreeBytes) {
    auto doc = nuovoDocumento(false);
    // Byte 315 follows the three-byte set at 312, so it shows whether the set writes past its end.
    doc->comunicatore.scrivi8(315, 0x5A);  // the credit number right after the set
    int modificato = 0;
    auto m = apriComunicatore(*doc, [&] { ++modificato; });
    EXPECT_EQ(m->richiestaScelta("numeriSms")->tipo, kSceltaAbbinamentoNumeri);
    // A set is a bit mask in three bytes, byte 312 holding bits 0 to 7: number 1 is bit 0, giving
    // 0x01 at 312, and number 20 is bit 19, giving 0x08 at 314.
    m->rispostaScelta("numeriSms", (1u << 0) | (1u << 19));
    EXPECT_EQ(byte(*doc, 312, 4), (std::vector<uint8_t>{0x01, 0x00, 0x08, 0x5A}));
    EXPECT_EQ(modificato, 1);
    // Set numbers are shown with a dot in front of each.
    EXPECT_EQ(m->testoCampo("numeriSms"), ".1.20");
    m->impostaTesto("forzaturaPstn", ".9.17");
    ASSERT_FALSE(m->conferma());
    // Number 9 is bit 8, giving 0x01 at 477, and number 17 is bit 16, giving 0x01 at 478.
    EXPECT_EQ(byte(*doc, 476, 3), (std::vector<uint8_t>{0x00, 0x01, 0x01}));
    m->impostaTesto("numeriRapina", ".21");
    // Number 21 is outside the 20 numbers, so conferma returns an error.
    EXPECT_TRUE(m->conferma());
}

TEST(Comunicatore, SixDigitCodesAndTheContactIdAccount) {
    struct Caso {
        const char* codice;
        std::vector<uint8_t> tre;
        const char* account;
        std::vector<uint8_t> quattro;
    } casi[] = {
        {"123456", {0x21, 0x43, 0x65}, "1234", {1, 2, 3, 4}},
        {"", {0xFF, 0xFF, 0xFF}, "0907", {0, 9, 0, 7}},
        {"12345", {17, 17, 17}, "123", {0, 0, 0, 0}},  // kept
        {"12a456", {17, 17, 17}, "12a4", {0, 0, 0, 0}},
        {"1234567", {17, 17, 17}, "", {0, 0, 0, 0}},
    };
    for (const Caso& c : casi) {
        auto doc = nuovoDocumento(false);
        auto m = apriComunicatore(*doc, nullptr);
        EXPECT_EQ(m->testoCampo("codiceBlocco"), "111111");
        m->impostaTesto("codiceBlocco", c.codice);
        m->impostaTesto("contactId", c.account);
        ASSERT_FALSE(m->conferma());
        EXPECT_EQ(byte(*doc, 279, 3), c.tre) << c.codice;
        // The second code at 282 keeps its 0x22 bytes (222222) whatever happens to the first.
        EXPECT_EQ(byte(*doc, 282, 3), (std::vector<uint8_t>{34, 34, 34}));
        EXPECT_EQ(byte(*doc, 268, 4), c.quattro) << c.account;
    }
    auto doc = nuovoDocumento(false);
    doc->comunicatore.riempi(279, 3, 0xFF);
    // A code of three 0xFF bytes is shown empty.
    EXPECT_EQ(apriComunicatore(*doc, nullptr)->testoCampo("codiceBlocco"), "");
}

TEST(Comunicatore, VolumeIsSevenLessThePosition) {
    auto doc = nuovoDocumento(false);
    auto m = apriComunicatore(*doc, nullptr);
    // Stored value = 7 - position: the new document's 4 shows as 3, MAX stores 0 and MIN stores 7.
    EXPECT_EQ(m->testoCampo("volume"), "3");  // a new document stores 4
    m->impostaTesto("volume", "MAX");
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(doc->comunicatore.leggi8(311), 0);
    m->impostaTesto("volume", "MIN");
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(doc->comunicatore.leggi8(311), 7);
    // A value above 7 shows no selection and is kept.
    doc->comunicatore.scrivi8(311, 9);
    auto n = apriComunicatore(*doc, nullptr);
    // 9 has no position, so nothing is selected and OK leaves the byte as it was.
    EXPECT_FALSE(n->codiceMostrato("volume"));
    ASSERT_FALSE(n->conferma());
    EXPECT_EQ(doc->comunicatore.leggi8(311), 9);
}

TEST(Comunicatore, OperatorsExcludeEachOtherAndInvertedBoxes) {
    auto doc = nuovoDocumento(false);
    // The 0xE0 bits have no box and must survive OK.
    doc->comunicatore.scrivi8(475, 0xE0);  // bits no box stands for
    auto m = apriComunicatore(*doc, nullptr);
    EXPECT_EQ(m->numero("precedenzaSms"), 1);
    EXPECT_EQ(m->numero("gestore"), 1);
    m->impostaNumero("tim", 1);
    // cambiato applies the mutual exclusion: checking vodafone after tim clears tim, and wind
    // stays clear.
    m->cambiato("tim");
    m->impostaNumero("vodafone", 1);
    m->cambiato("vodafone");
    EXPECT_EQ(m->numero("tim"), 0);
    EXPECT_EQ(m->numero("wind"), 0);
    m->impostaNumero("precedenzaSms", 0);
    m->impostaNumero("invioAllarmiSempre", 1);
    ASSERT_FALSE(m->conferma());
    // Byte 278 keeps the new document's 0x05 and gains 0x80 for Vodafone.
    EXPECT_EQ(doc->comunicatore.leggi8(278), 0x05 | 0x80);  // new document's bits and Vodafone
    // The two boxes changed above add 0x04 and 0x02, one of them stored inverted as the test name
    // says, next to the kept 0xE0.
    EXPECT_EQ(doc->comunicatore.leggi8(475), 0xE0 | 0x04 | 0x02);
}

TEST(Comunicatore, ControlsThePanelOrTheCommunicatorTypeHasNot) {
    auto vestra = nuovoDocumento(true);
    vestra->comunicatore.scrivi8(423, 90);
    vestra->comunicatore.scrivi8(278, 0x08);  // Tim
    auto v = apriComunicatore(*vestra, nullptr);
    for (const char* k : {"tim", "resetGsm", "connessioneGprs", "gestore", "numeriSopravvivenza",
                          "sopravvivenzaStandard", "pausaPrimaCifra", "forzaturaPstn"})
        EXPECT_FALSE(v->abilitato(v->campo(k))) << k;
    EXPECT_TRUE(v->abilitato(v->campo("vodafone")));
    // A disabled reset shows 20 instead of the stored 90, and OK writes that 20 back.
    EXPECT_EQ(v->testoCampo("resetGsm"), "20");
    ASSERT_FALSE(v->conferma());
    EXPECT_EQ(vestra->comunicatore.leggi8(423), 20);
    EXPECT_EQ(vestra->comunicatore.leggi8(278), 0x08) << "a disabled box keeps its bit";

    auto tipo1 = korval(1);
    tipo1->comunicatore.scrivi8(423, 90);
    auto k1 = apriComunicatore(*tipo1, nullptr);
    for (const char* k : {"ringRisposta", "scavalcamentoSegreteria", "pausaPrimaCifra"})
        EXPECT_FALSE(k1->abilitato(k1->campo(k))) << k;
    EXPECT_TRUE(k1->abilitato(k1->campo("tim")));
    // Type 1 keeps the reset enabled, so the stored 90 is shown.
    EXPECT_EQ(k1->testoCampo("resetGsm"), "90");

    auto tipo2 = korval(2);
    auto k2 = apriComunicatore(*tipo2, nullptr);
    // Type 2 disables whole groups and the SMS number set, but leaves the ring count enabled.
    EXPECT_FALSE(k2->riquadroAbilitato("SIM prepagate"));
    EXPECT_FALSE(k2->riquadroAbilitato("Funzione RAPINA"));
    EXPECT_FALSE(k2->abilitato(k2->campo("numeriSms")));
    EXPECT_TRUE(k2->abilitato(k2->campo("ringRisposta")));
    EXPECT_EQ(k2->testoCampo("resetGsm"), "20");
}

TEST(Comunicatore, RangesKeepTheEditorOpenAndStoreNothing) {
    auto doc = nuovoDocumento(false);
    const auto prima = doc->comunicatore;
    struct Caso {
        const char* campo;
        const char* valore;
        const char* messaggio;
    } casi[] = {
        {"tempoTrasmissione", "1", "Immettere un valore integer compreso tra 2 e 255."},
        {"tentativiTrasmissione", "21", "Immettere un valore integer compreso tra 2 e 20."},
        {"ringRisposta", "1", "Immettere un valore integer compreso tra 2 e 20."},
        {"resetGsm", "9", "Immettere un valore integer compreso tra 10 e 255."},
        {"utenteVariazioni", "101", "Immettere un valore integer compreso tra 1 e 100."},
    };
    for (const Caso& c : casi) {
        auto m = apriComunicatore(*doc, nullptr);
        // testoBase is changed too, so the unchanged block below shows that one failing range
        // stores nothing at all.
        m->impostaTesto("testoBase", "mai scritto");
        m->impostaTesto(c.campo, c.valore);
        auto e = m->conferma();
        // conferma returns the error with the failing field's key and the range message.
        ASSERT_TRUE(e) << c.campo;
        EXPECT_EQ(e->chiave, c.campo);
        EXPECT_EQ(e->messaggio, c.messaggio);
        EXPECT_TRUE(doc->comunicatore == prima) << c.campo;
    }
}

TEST(Comunicatore, NoteOfANumber) {
    auto doc = nuovoDocumento(false);
    // Notes are indexed from zero, so index 2 is number 3; the 0xE8 byte is read as Latin-1 and
    // comes back as UTF-8 è.
    doc->annotazioni.noteUtentiComunicatore[2] = "Sig. Rossi, vigilanza \xE8 qui";
    EXPECT_EQ(notaNumero(*doc, 3), "Sig. Rossi, vigilanza \u00e8 qui");
    // A number without a note shows "Nessuna annotazione", and one beyond number 20 shows nothing.
    EXPECT_EQ(notaNumero(*doc, 1), "Nessuna annotazione");
    EXPECT_EQ(notaNumero(*doc, 21), "");
}

}  // namespace
}  // namespace talven::editors

// Sunrise and sunset settings and the Vespera twilight lighting (Korval): the city list shown
// sorted but stored by the panel's code, the corrections that exclude each other, the sensor
// input's chooser, and the Vespera time window with its "no window" form.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "editors/Sezioni.h"
#include "editors/pattern/CampiNominati.h"
#include "model/DocumentoTalven.h"

namespace talven::editors {
namespace {

using test::nuovoDocumento;

// Looks up the section by name with trovaSezione and opens its editor on the document, passing
// both extra arguments empty.
std::unique_ptr<ModelloEditore> apri(DocumentoTalven& d, const char* sezione) {
    return trovaSezione(sezione)->apri(d, {}, {});
}

// The 35 cities are listed by name, but the byte stores the panel's code, as with ASTI and 32.
// Code 200 matches no city, and confirming keeps it unchanged.
TEST(Effemeridi, CitiesShowSortedAndStoreThePanelsCode) {
    auto doc = nuovoDocumento(false);
    auto m = apri(*doc, "sunrise-sunset");
    auto voci = m->voci("citta");
    ASSERT_EQ(voci.size(), 35u);
    EXPECT_EQ(voci[0].testo, "ALESSANDRIA");
    EXPECT_EQ(voci[2].testo, "ASTI");
    EXPECT_EQ(voci.back().testo, "VERONA");
    // impostaCampi returns no value on success and an error message on failure, as the dereference
    // further down shows.
    ASSERT_FALSE(impostaCampi(*m, {{"citta", "ASTI"}}, false, nullptr));
    EXPECT_EQ(doc->progKorval.leggi8(15235), 32);
    EXPECT_EQ(apri(*doc, "sunrise-sunset")->testoCampo("citta"), "ASTI");
    // A code outside the table shows no city and is kept.
    doc->progKorval.scrivi8(15235, 200);
    auto n = apri(*doc, "sunrise-sunset");
    // No code is available for the field, so no city is shown.
    EXPECT_FALSE(n->codice("citta"));
    ASSERT_FALSE(n->conferma());
    EXPECT_EQ(doc->progKorval.leggi8(15235), 200);
}

// The delay of the sunset starts at 9. Setting its advance to 15 clears the delay to 0, while the
// sunrise delay of 7 stays. Switching the feature on turns 0xFE into exactly 1.
TEST(Effemeridi, AdvanceAndDelayOfOneEventExcludeEachOther) {
    auto doc = nuovoDocumento(false);
    doc->progKorval.scrivi8(15237, 7);  // delay of the sunrise
    doc->progKorval.scrivi8(15239, 9);  // delay of the sunset
    doc->progKorval.scrivi8(15234, 0xFE);
    auto m = apri(*doc, "sunrise-sunset");
    m->impostaTesto("anticipoTramonto", "15");
    // The partner field is checked right after cambiato reports the edit.
    m->cambiato("anticipoTramonto");
    EXPECT_EQ(m->testoCampo("ritardoTramonto"), "0");
    EXPECT_EQ(m->testoCampo("ritardoAlba"), "7") << "the sunrise pair is another event";
    m->impostaNumero("abilitazione", 1);
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(doc->progKorval.leggi8(15238), 15);
    EXPECT_EQ(doc->progKorval.leggi8(15239), 0);
    EXPECT_EQ(doc->progKorval.leggi8(15234), 1) << "the switch rewrites its whole byte";
    auto n = apri(*doc, "sunrise-sunset");
    // The same rule holds for the sunrise pair: a delay of 3 clears the advance.
    n->impostaTesto("ritardoAlba", "3");
    n->cambiato("ritardoAlba");
    EXPECT_EQ(n->numero("anticipoAlba"), 0);
}

TEST(Effemeridi, TwilightSensorGoesToTheInputChooser) {
    auto doc = nuovoDocumento(false);
    // The word 0x8203 is shown as "Ibo 4 Input 3". Its chooser gets the type input, the mask
    // 0xC01F and the current value.
    doc->progKorval.scrivi16(15230, 0x8203);
    auto m = apri(*doc, "sunrise-sunset");
    EXPECT_EQ(m->testoCampo("ingressoCrepuscolare"), "Ibo 4 Input 3");
    EXPECT_EQ(m->campo("ingressoCrepuscolare").tipo->pulsante().first, "Programma");
    RichiestaScelta r = *m->richiestaScelta("ingressoCrepuscolare");
    EXPECT_EQ(r.tipo, "input");
    EXPECT_EQ(r.maschera, 0xC01Fu);
    EXPECT_EQ(r.valore, 0x8203u);
    // The chooser's answer is stored exactly as given, so 0x4004 is written back unchanged.
    m->rispostaScelta("ingressoCrepuscolare", 0x4004);
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(doc->progKorval.leggi16(15230), 0x4004);
}

TEST(Vespera, TimeWindowAndItsNoWindowForm) {
    // Each case gives the typed start and end, the two expected bytes and the times read back on
    // reopening. The bytes fit ten-minute steps: 18:30 is 18*6 + 3 = 111, and 23:50 is 23*6 + 5 =
    // 143.
    struct Caso {
        const char* inizio;
        const char* fine;
        uint8_t byteInizio, byteFine;
        const char* rilettoInizio;
        const char* rilettoFine;
    } casi[] = {
        {"18:30", "18:30", 255, 255, "00:00", "00:00"},
        {"18:35", "23:50", 111, 143, "18:30", "23:50"},
        {"18:30", "18:35", 111, 111, "18:30", "18:30"},
        {"0:00", "0:00", 255, 255, "00:00", "00:00"},
    };
    // Equal times store 255 in both bytes, meaning no window, and read back as 00:00. In the third
    // case the typed times differ, so a window is stored even though both round to 111.
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.inizio) + "-" + c.fine);
        auto doc = nuovoDocumento(false);
        auto m = apri(*doc, "twilight-lighting");
        EXPECT_EQ(m->testoCampo("inizio"), "00:00") << "a new document has no window";
        ASSERT_FALSE(impostaCampi(*m, {{"inizio", c.inizio}, {"fine", c.fine}}, false, nullptr));
        EXPECT_EQ(doc->progKorval.leggi8(15232), c.byteInizio);
        EXPECT_EQ(doc->progKorval.leggi8(15233), c.byteFine);
        auto n = apri(*doc, "twilight-lighting");
        EXPECT_EQ(n->testoCampo("inizio"), c.rilettoInizio);
        EXPECT_EQ(n->testoCampo("fine"), c.rilettoFine);
    }
    // 255 in one time opens both as 0:00; the minutes go up to 50.
    auto doc = nuovoDocumento(false);
    // A window with only one time at 255 opens with both times at 00:00.
    doc->progKorval.scrivi8(15232, 100);
    doc->progKorval.scrivi8(15233, 255);
    doc->progKorval.scrivi8(15228, 0xF8);
    auto m = apri(*doc, "twilight-lighting");
    EXPECT_EQ(m->testoCampo("inizio"), "00:00");
    EXPECT_EQ(m->testoCampo("fine"), "00:00");
    // The minutes field takes 0 to 50, so 55 is refused with this message.
    EXPECT_EQ(*impostaCampi(*m, {{"fine", "20:55"}}, false, nullptr),
              "fine: Immettere un valore integer compreso tra 0 e 50.");
    auto n = apri(*doc, "twilight-lighting");
    // The option byte is rebuilt from these two switches alone, so 0xF8 becomes 0x05.
    ASSERT_FALSE(impostaCampi(*n, {{"attiva", "1"}, {"crepuscolare", "1"}}, false, nullptr));
    EXPECT_EQ(doc->progKorval.leggi8(15228), 0x05) << "the option byte is rebuilt";
}

}  // namespace
}  // namespace talven::editors

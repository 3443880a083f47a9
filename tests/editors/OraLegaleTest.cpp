// The daylight-saving editor on both panels: what a new document shows, every byte it stores,
// the twelfth byte it leaves alone, and the values it refuses or keeps.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "editors/Sezioni.h"
#include "editors/pattern/CampiNominati.h"
#include "model/DocumentoTalven.h"

namespace talven::editors {
namespace {

using test::nuovoDocumento;

// Copies the 12 bytes starting at 10848 on Korval or at 112558 on Vestra, so later edits do not
// change the returned values.
std::vector<uint8_t> byteOraLegale(DocumentoTalven& d) {
    std::span<uint8_t> b = Immagine(d).blocco(Area::Principale);
    size_t base = d.eVestra() ? 112558 : 10848;
    return {b.begin() + long(base), b.begin() + long(base) + 12};
}

// For each panel, the editor opens with the new document's values, writes every field to its byte
// and leaves the twelfth byte as it found it.
TEST(OraLegale, StoresEachFieldWhereTheRuleKeepsItAndLeavesTheTwelfthByte) {
    for (bool vestra : {false, true}) {
        SCOPED_TRACE(vestra ? "Vestra" : "Korval");
        auto doc = nuovoDocumento(vestra);
        const Sezione* s = trovaSezione("daylight-saving");
        auto m = s->apri(*doc, {}, {});
        // A new document: the last Sunday of March and of October at 02:00, one hour.
        EXPECT_EQ(m->testoCampo("oreVariazione"), "1");
        EXPECT_EQ(m->testoCampo("inizioOrario"), "02:00");
        EXPECT_EQ(m->testoCampo("inizioGiorno"), "domenica");
        EXPECT_EQ(m->testoCampo("inizioPosizione"), "ultimo del mese");
        EXPECT_EQ(m->testoCampo("inizioMese"), "Marzo");
        EXPECT_EQ(m->testoCampo("fineMese"), "Ottobre");

        Immagine(*doc).blocco(Area::Principale)[vestra ? 112558 + 11 : 10848 + 11] = 0xAB;
        auto errore = impostaCampi(*m,
                                   {{"oreVariazione", "4"},
                                    {"inizioOrario", "01:30"},
                                    {"fineOrario", "23:59"},
                                    {"inizioGiorno", "luned\u00ec"},
                                    {"fineGiorno", "sabato"},
                                    {"inizioPosizione", "1\u00b0 del mese"},
                                    {"finePosizione", "3\u00b0 del mese"},
                                    {"inizioMese", "Gennaio"},
                                    {"fineMese", "Dicembre"}},
                                   false, nullptr);
        ASSERT_FALSE(errore) << *errore;
        // Times are minutes from midnight in little-endian words: 01:30 is 90 and 23:59 is 1439,
        // which is 0x059F. Then come the start and end weekday (Monday 0, Saturday 5), position
        // (1° as 1, 3° as 3) and month (1, 12), followed by the hour change 4. Byte 11 keeps the
        // 0xAB written before.
        EXPECT_EQ(byteOraLegale(*doc),
                  (std::vector<uint8_t>{90, 0, 0x9F, 0x05, 0, 5, 1, 3, 1, 12, 4, 0xAB}));
    }
}

// Out-of-range values come back as "field: message" and leave the 12 bytes untouched.
TEST(OraLegale, RefusesWhatIsOutOfRangeAndKeepsCodesItCannotShow) {
    auto doc = nuovoDocumento(false);
    const Sezione* s = trovaSezione("daylight-saving");
    auto prima = byteOraLegale(*doc);
    struct Caso {
        const char* campo;
        const char* valore;
        const char* messaggio;
    } casi[] = {
        {"oreVariazione", "5", "Immettere un valore integer compreso tra 0 e 4."},
        {"inizioOrario", "24:00", "Immettere un valore integer compreso tra 0 e 23."},
        {"fineOrario", "12:60", "Immettere un valore integer compreso tra 0 e 59."},
    };
    for (const Caso& c : casi) {
        auto m = s->apri(*doc, {}, {});
        auto errore = impostaCampi(*m, {{c.campo, c.valore}}, false, nullptr);
        ASSERT_TRUE(errore) << c.campo;
        EXPECT_EQ(*errore, std::string(c.campo) + ": " + c.messaggio);
        EXPECT_EQ(byteOraLegale(*doc), prima);
    }
    // A weekday, position or month outside its list shows no selection and is written back.
    doc->progKorval.scrivi8(10848 + 4, 7);
    doc->progKorval.scrivi8(10848 + 7, 0);
    doc->progKorval.scrivi8(10848 + 9, 13);
    auto m = s->apri(*doc, {}, {});
    EXPECT_FALSE(m->codice("inizioGiorno"));
    EXPECT_FALSE(m->codice("finePosizione"));
    EXPECT_FALSE(m->codice("fineMese"));
    auto caricati = byteOraLegale(*doc);
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(byteOraLegale(*doc), caricati);
}

}  // namespace
}  // namespace talven::editors

// The timer editors and summaries on both panels: where each table lies and how many items it
// has, what each editor stores (the time, date and action encodings, the on/off bits, the
// sunrise and sunset bits of Korval), the rows, the summaries' messages and Reset values, and
// the advance warning and re-arming of each group.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "RecordingChannel.h"
#include "editors/Sezioni.h"
#include "editors/pattern/CampiNominati.h"
#include "editors/security/Timer.h"
#include "model/DocumentoTalven.h"

namespace talven::editors {
namespace {

using test::nuovoDocumento;

// The main image of the document's panel.
struct Prova {
    // Owns the document under test. Every helper below reads or writes the Vestra image when the
    // document is a Vestra and the Korval image otherwise, so one test body runs on either panel.
    std::unique_ptr<DocumentoTalven> doc;
    explicit Prova(bool vestra) : doc(nuovoDocumento(vestra)) {}
    bool vestra() const { return doc->eVestra(); }
    // Reads a byte, u16 or u32 at an absolute offset of the panel's image; callers pass a table
    // base plus item index times item size.
    uint32_t u8(size_t o) const {
        return vestra() ? doc->progVestra.leggi8(o) : doc->progKorval.leggi8(o);
    }
    uint32_t u16(size_t o) const {
        return vestra() ? doc->progVestra.leggi16(o) : doc->progKorval.leggi16(o);
    }
    uint32_t u32(size_t o) const {
        return vestra() ? doc->progVestra.leggi32(o) : doc->progKorval.leggi32(o);
    }
    // Writes a raw word without any editor, so a test can load a value no dialog would produce and
    // see how an editor treats it.
    void scrivi16(size_t o, uint16_t v) {
        if (vestra())
            doc->progVestra.scrivi16(o, v);
        else
            doc->progKorval.scrivi16(o, v);
    }
    // Sets fields of one item as the dialog would; fails the test on a refusal.
    void imposta(const char* sezione, int voce, std::vector<Assegnazione> a) {
        // Items are addressed by the number the panel shows, not by a zero-based index:
        // timer-events item 3 is the one at base + 2 * 8.
        auto m = trovaSezione(sezione)->apri(*doc, {voce}, {});
        // impostaCampi yields an optional message; having none means every assignment was accepted
        // and stored.
        auto errore = impostaCampi(*m, a, false, nullptr);
        ASSERT_FALSE(errore) << sezione << " " << voce << ": " << *errore;
    }
    std::unique_ptr<ModelloEditore> apri(const char* sezione, int voce) {
        return trovaSezione(sezione)->apri(*doc, {voce}, {});
    }
    // The callback given here does nothing, so these summaries change the image without counting
    // marks.
    std::unique_ptr<RiassuntoTimer> riassunto(TabellaTimer t, UserChannel& c) {
        return apriRiassuntoTimer(t, *doc, c, [] {});
    }
};

// Each case names a table, how many items it has, and a value whose stored word is known. Writing
// that value into the last item checks both the base and the item size at once. Korval
// "timer-events" has 100 items of 8 bytes, so item 100 starts at 7604 + 99 * 8. "Ma 00:01" is
// stored as 1 * 1440 + 1 = 1441. "2 Marzo" is stored as 0x0302: the day is in the low byte and the
// month in the high byte.
TEST(Timer, TablesLieWhereEachPanelKeepsThem) {
    struct Caso {
        bool vestra;
        const char* sezione;
        int voci;
        const char* campo;
        const char* valore;
        // The byte offset of the last item's first byte, read back as a little-endian u16.
        size_t offset;    // of the last item's first byte
        uint32_t atteso;  // u16 there
        // Sets the range the section reports: with primo 0 the 32 Korval groups give "0-31", while
        // Vestra's default of 1 gives "1-32".
        int primo = 1;    // the first item's number: Korval numbers its groups from 0
    } casi[] = {
        {false, "timer-events", 100, "orario", "Ma 00:01", 7604 + 99 * 8, 1441},
        {true, "timer-events", 400, "orario", "Ma 00:01", 83604 + 399 * 8, 1441},
        {false, "timer-variations", 50, "data", "2 Marzo", 8404 + 49 * 8, 0x0302},
        {true, "timer-variations", 100, "data", "2 Marzo", 86804 + 99 * 8, 0x0302},
        {false, "output-timer-events", 200, "orario", "Ma 00:01", 8964 + 199 * 4, 1441},
        {true, "output-timer-events", 5000, "orario", "Ma 00:01", 87764 + 4999 * 4, 1441},
        {false, "output-timer-variations", 100, "data", "2 Marzo", 9764 + 99 * 4, 0x0302},
        {true, "output-timer-variations", 1000, "data", "2 Marzo", 107764 + 999 * 4, 0x0302},
        {false, "timer-rearming", 32, "minuti", "65535", 8900 + 31 * 2, 65535, 0},
        {true, "timer-rearming", 32, "minuti", "65535", 87700 + 31 * 2, 65535},
        {false, "timer-warnings", 32, "uscita", "0x8203", 8836 + 31 * 2, 0x8203, 0},
        {true, "timer-warnings", 32, "uscita", "0x8203", 87636 + 31 * 2, 0x8203},
    };
    // SCOPED_TRACE names the table and panel on any failure inside the loop.
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.sezione) + (c.vestra ? " Vestra" : " Korval"));
        Prova p(c.vestra);
        const Sezione* s = trovaSezione(c.sezione);
        ASSERT_TRUE(s);
        // The last item's number is primo + voci - 1: 0 + 32 - 1 = 31 for Korval groups, and 1 +
        // 400 - 1 = 400 for Vestra events.
        const int ultimo = c.primo + c.voci - 1;
        EXPECT_EQ(intervalloVoci(*s, pannelloDi(*p.doc)),
                  std::to_string(c.primo) + "-" + std::to_string(ultimo));
        p.imposta(c.sezione, ultimo, {{c.campo, c.valore}});
        EXPECT_EQ(p.u16(c.offset), c.atteso);
    }
}

TEST(Timer, SystemEventStoresTimeGroupsAndItsOnOffBit) {
    for (bool vestra : {false, true}) {
        Prova p(vestra);
        // base is the first event's time word; bits is the byte holding the events' on/off bits,
        // one bit per event.
        const size_t base = vestra ? 83604 : 7604, bits = vestra ? 118184 : 11234;
        // Event 3 on Wednesday at 07:05, groups 0 and A, switching on.
        p.imposta(
            "timer-events", 3,
            {{"orario", "mercoled\u00ec 07:05"}, {"gruppi", "0A"}, {"accensione", "Accensione"}});
        // Wednesday 07:05 counts minutes from Monday 00:00: 2 * 1440 + 7 * 60 + 5 = 3305. The
        // groups word at +4 sets bit 0 for group 0 and bit 10 for group A.
        EXPECT_EQ(p.u16(base + 2 * 8), 3305u);
        EXPECT_EQ(p.u32(base + 2 * 8 + 4), (1u << 0) | (1u << 10));
        // Event 3 is item index 2, so its on/off bit is bit 2 (0x04) of the bits byte.
        EXPECT_EQ(p.u8(bits) & 0x04, 0x04u);
        test::RecordingChannel canale;
        auto r = p.riassunto(TabellaTimer::Eventi, canale);
        // A row holds the number, the day padded before the time, a 32-position group map (here
        // '0' at 0 and 'A' at 10), and the on/off word.
        EXPECT_EQ(r->riga(2),
                  "3\tmercoled\u00ec   07:05\tgruppi 0---------A---------------------\t "
                  "ACCENSIONE");
        // An untouched item of a new document reads "non programmato", has no groups, and shows
        // SPEGNIMENTO because its on/off bit is clear.
        EXPECT_EQ(r->riga(0),
                  "1\tnon programmato\tgruppi " + std::string(32, '-') + "\t SPEGNIMENTO");

        // Reset keeps the on/off bit: the next programming shows the old choice.
        ASSERT_TRUE(r->ripristina(2));
        // Reset writes 0xFFFF into the time word, which is read as not programmed, and zero into
        // the groups word.
        EXPECT_EQ(p.u16(base + 2 * 8), 0xFFFFu);
        EXPECT_EQ(p.u32(base + 2 * 8 + 4), 0u);
        EXPECT_EQ(p.u8(bits) & 0x04, 0x04u);
        EXPECT_EQ(p.apri("timer-events", 3)->testoCampo("accensione"), "Accensione");

        // "DISATTIVATO" stores no time and no groups, however the event was loaded.
        p.scrivi16(base + 4 * 8, 100);
        auto m = p.apri("timer-events", 5);
        // Group Z is typed first. cambiato then runs the field's rules, which blank the groups to
        // 32 dashes and disable them once DISATTIVATO is chosen.
        m->impostaTesto("gruppi", "Z");
        m->impostaTesto("orario", "DISATTIVATO");
        m->cambiato("orario");
        EXPECT_EQ(m->testo("gruppi"), std::string(32, '-'));
        EXPECT_FALSE(m->abilitato(m->campo("gruppi")));
        // conferma returns no message when the item was stored.
        ASSERT_FALSE(m->conferma());
        EXPECT_EQ(p.u16(base + 4 * 8), 0xFFFFu);
        EXPECT_EQ(p.u32(base + 4 * 8 + 4), 0u);
    }
}

TEST(Timer, SystemVariationStoresItsDate) {
    Prova p(false);
    p.imposta("timer-variations", 2,
              {{"data", "25 Dicembre"}, {"gruppi", "1"}, {"accensione", "1"}});
    // The date word keeps the day in its first byte and the month in its second. Variation 2 is
    // index 1, so its on/off bit is 0x02 of byte 11247.
    EXPECT_EQ(p.u8(8404 + 8), 25u);
    EXPECT_EQ(p.u8(8404 + 9), 12u);
    EXPECT_EQ(p.u8(11247) & 0x02, 0x02u);
    test::RecordingChannel canale;
    EXPECT_EQ(p.riassunto(TabellaTimer::Variazioni, canale)->riga(1),
              "2\t25 Dicembre\tgruppi -1------------------------------\t ACCENSIONE");
    // DISATTIVATO writes 0xFFFF into the date word and clears the groups word at +12. The editor
    // then shows DISATTIVATO again.
    p.imposta("timer-variations", 2, {{"data", "DISATTIVATO"}});
    EXPECT_EQ(p.u16(8404 + 8), 0xFFFFu);
    EXPECT_EQ(p.u32(8404 + 12), 0u);
    EXPECT_EQ(p.apri("timer-variations", 2)->testoCampo("data"), "DISATTIVATO");
}

TEST(Timer, KorvalOutputEventAtSunriseOrSunset) {
    Prova p(false);
    const size_t base = 8964;
    // "esegui sempre" at sunset, activating output 2 of expansion 3.
    p.imposta("output-timer-events", 1,
              {{"orario", "esegui sempre effemeridi"},
               {"tramonto", "Esegui al tramonto"},
               {"uscita", "0x8102"},
               {"attivazione", "Esegui ATTIVAZIONE"}});
    // The every-day form is bit 15 with zero minutes. The action word keeps the output reference
    // 0x8102 and adds 0x7000. This case and the next two give the bits' meaning: bit 13 set with
    // the check, bit 12 set only for sunset, and bit 14 set when activating.
    EXPECT_EQ(p.u16(base), 0x8000u);
    EXPECT_EQ(p.u16(base + 2), 0x8102u | 0x7000u);
    test::RecordingChannel canale;
    auto r = p.riassunto(TabellaTimer::EventiUscite, canale);
    // On Korval the summary adds a fourth column for sunrise, sunset or the clock.
    EXPECT_EQ(r->riga(0), "1\ttutti i giorni   00:00\tuscita Uto/Utra 3 Out 2 ATTIVA\tal tramonto");

    // Sunrise on Monday, outputs 1 and 3, deactivating; then on the clock.
    p.imposta("output-timer-events", 2,
              {{"orario", "Lu effemeridi"}, {"uscita", "5"}, {"attivazione", "0"}});
    // Monday at sunrise stores time 0. The action is 0x2005: bit 13 for sunrise/sunset, output
    // mask 5 for outputs 1 and 3, and bit 14 clear because it deactivates.
    EXPECT_EQ(p.u16(base + 4), 0u);
    EXPECT_EQ(p.u16(base + 6), 0x2005u);
    EXPECT_EQ(r->riga(1), "2\tluned\u00ec   00:00\tuscita Kr/Kv 13 DISATTIVA\tall'alba");
    // Back on the clock, Monday 07:15 is 0 * 1440 + 435 = 435, and bit 13 is cleared from the
    // action.
    p.imposta("output-timer-events", 2, {{"orario", "Lu 07:15"}});
    EXPECT_EQ(p.u16(base + 4), 435u);
    EXPECT_EQ(p.u16(base + 6), 0x0005u);
    EXPECT_EQ(r->riga(1), "2\tluned\u00ec   07:15\tuscita Kr/Kv 13 DISATTIVA\tsu orologio");
    // An unprogrammed item has no output and no sunrise column.
    EXPECT_EQ(r->riga(2), "3\tnon programmato\tuscita assente");

    // The sunrise/sunset box follows the check box.
    auto m = p.apri("output-timer-events", 1);
    // Event 1 has the sunrise/sunset check set, so its box is enabled; event 2 now runs on the
    // clock.
    EXPECT_TRUE(m->riquadroAbilitato("All' Alba / Al Tramonto"));
    EXPECT_FALSE(p.apri("output-timer-events", 2)->riquadroAbilitato("All' Alba / Al Tramonto"));

    // "non eseguire mai": no time and the whole action word 0, as loaded or as chosen.
    m->impostaTesto("orario", "non eseguire mai");
    m->cambiato("orario");
    EXPECT_EQ(m->testoCampo("uscita"), "assente");
    EXPECT_EQ(m->numero("attivazione"), 0);
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(p.u16(base), 0xFFFFu);
    EXPECT_EQ(p.u16(base + 2), 0u);
    // Event 3's time word is still 0xFFFF in this document. Its action is preloaded with 0x4003,
    // and confirming it without any change still rewrites the action to 0.
    p.scrivi16(base + 8 + 2, 0x4003);  // event 3: never, with an action left over
    ASSERT_FALSE(p.apri("output-timer-events", 3)->conferma());
    EXPECT_EQ(p.u16(base + 8 + 2), 0u);
}

TEST(Timer, VestraOutputEventHasNeitherEveryDayNorSunrise) {
    Prova p(true);
    const size_t base = 87764;
    auto m = p.apri("output-timer-events", 1);
    // The Vestra day list has 8 entries ending in "non eseguire mai". It has no every-day entry
    // and no sunrise or sunset control.
    auto voci = m->voci("orario");
    ASSERT_EQ(voci.size(), 8u);
    EXPECT_EQ(voci.back().testo, "non eseguire mai");
    EXPECT_FALSE(m->abilitato(m->campo("tramonto")));
    // A deactivating store clears bits 12..14; bits 12 and 13 are never set.
    p.scrivi16(base + 2, 0x7001);
    p.imposta("output-timer-events", 1, {{"orario", "Ve 18:00"}, {"attivazione", "0"}});
    EXPECT_EQ(p.u16(base), 4u * 1440 + 18 * 60);
    EXPECT_EQ(p.u16(base + 2), 0x0001u);
    // A value with bit 15 (the every-day form of Korval) shows no day and is kept.
    p.scrivi16(base + 4, 0x81B3);
    auto n = p.apri("output-timer-events", 2);
    EXPECT_FALSE(n->codiceMostrato("orario"));
    ASSERT_FALSE(n->conferma());
    EXPECT_EQ(p.u16(base + 4), 0x81B3u);
    EXPECT_EQ(n->testoCampo("orario"), "#33203");
    test::RecordingChannel canale;
    EXPECT_EQ(p.riassunto(TabellaTimer::EventiUscite, canale)->riga(1),
              "2\ttutti i giorni   07:15\tuscita assente")
        << "no sunrise column on Vestra";
}

TEST(Timer, OutputVariationStoresOutputAndActivation) {
    Prova p(true);
    // The action is preloaded with bits 12 and 13. "1/1" stores day 1 and month 1 as 0x0101.
    // Output 0x20 with activation becomes 0x4020: bit 14 is set and the old bits are gone. Output
    // bit 5 shows as "Kr/Kv 6".
    p.scrivi16(107764 + 2, 0x3000);
    p.imposta("output-timer-variations", 1,
              {{"data", "1/1"}, {"uscita", "0x20"}, {"attivazione", "Attiva"}});
    EXPECT_EQ(p.u16(107764), 0x0101u);
    EXPECT_EQ(p.u16(107764 + 2), 0x4020u);
    test::RecordingChannel canale;
    EXPECT_EQ(p.riassunto(TabellaTimer::VariazioniUscite, canale)->riga(0),
              "1\t01 Gennaio \tuscita Kr/Kv 6 ATTIVA");
    p.imposta("output-timer-variations", 1, {{"data", "DISATTIVATO"}});
    EXPECT_EQ(p.u16(107764), 0xFFFFu);
    EXPECT_EQ(p.u16(107764 + 2), 0u);
}

// For each of the six tables, this checks the message shown when no row is picked, the
// confirmation question, and that Reset all brings every item back to a new document's contents.
TEST(Timer, SummariesSayWhatIsMissingAndResetAfterAsking) {
    struct Caso {
        TabellaTimer tabella;
        const char* programma;
        const char* reset;
        const char* conferma;
    } casi[] = {
        {TabellaTimer::Eventi, "Nessun evento timer \u00e9 stato selezionato",
         "Nessun evento timer \u00e9 stato selezionato",
         "Richiesta reinizializzazione totale eventi timer. Proseguo?"},
        {TabellaTimer::Variazioni, "Nessuna variazione al timer \u00e9 stata selezionata",
         "Nessuna variazione del timer \u00e9 stata selezionata",
         "Richiesta reinizializzazione totale variazioni timer. Proseguo?"},
        {TabellaTimer::EventiUscite, "Nessun evento timer uscite \u00e9 stato selezionato",
         "Nessun evento timer uscite \u00e9 stato selezionato",
         "Richiesta reinizializzazione totale eventi timer uscite. Proseguo?"},
        {TabellaTimer::VariazioniUscite,
         "Nessuna variazione al timer uscite \u00e9 stata selezionata",
         "Nessuna variazione del timer uscite \u00e9 stata selezionata",
         "Richiesta reinizializzazione totale variazioni timer uscite. Proseguo?"},
        {TabellaTimer::Anticipi, "Nessun anticipo al timer \u00e9 stato selezionato",
         "Nessun anticipo al timer \u00e8 stato selezionato",
         "Richiesta reinizializzazione totale segnali di anticipo timer. Proseguo?"},
        {TabellaTimer::Riattivazioni, "Nessuna autoriattivazione \u00e8 stata selezionata",
         "Nessuna autoriattivazione del timer \u00e8 stata selezionata",
         "Richiesta reinizializzazione totale autoriattivazioni del timer. Proseguo?"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.programma);
        Prova p(false);
        // Something in every item, so Reset shows.
        auto vuoto = std::make_unique<DocumentoTalven>(*p.doc);
        // Every byte becomes 0x11, so no item looks empty and the Reset actions have something to
        // clear.
        for (uint8_t& b : p.doc->progKorval.byte) b = 0x11;
        auto prima = p.doc->progKorval;
        test::RecordingChannel canale;
        int segnato = 0;
        auto r = apriRiassuntoTimer(c.tabella, *p.doc, canale, [&] { ++segnato; });
        // Summaries act on the image directly, not on a working copy.
        EXPECT_FALSE(r->config().conCopia);
        // Row -1 means nothing is selected. Program and Reset each show a message and return
        // false. Reset all records its question and, with no yes given, returns false and leaves
        // the image and the callback untouched.
        EXPECT_FALSE(r->programma(-1));
        EXPECT_FALSE(r->ripristina(-1));
        EXPECT_FALSE(r->ripristinaTutto());
        ASSERT_EQ(canale.messaggi.size(), 2u);
        EXPECT_EQ(canale.messaggi[0].testo, c.programma);
        EXPECT_EQ(canale.messaggi[1].testo, c.reset);
        EXPECT_EQ(canale.messaggi[1].titolo, "Comando non eseguibile");
        ASSERT_EQ(canale.domande.size(), 1u);
        EXPECT_EQ(canale.domande[0].testo, c.conferma);
        EXPECT_TRUE(p.doc->progKorval == prima);
        EXPECT_EQ(segnato, 0);
        // Yes resets every item to what a new document has in it; the on/off bits stay.
        canale.risposte.push_back(true);
        ASSERT_TRUE(r->ripristinaTutto());
        EXPECT_EQ(segnato, 1);
        // Removes the last column when it is the on/off word, since Reset keeps the on/off bits
        // (0x11 here) while a new document has them clear.
        auto senzaAccensione = [](std::string riga) {
            size_t tab = riga.rfind('\t');
            if (riga.ends_with("ACCENSIONE") || riga.ends_with("SPEGNIMENTO")) riga.resize(tab);
            return riga;
        };
        // Only the first and last rows are compared, which covers both ends of each table.
        for (int i : {0, r->numeroVoci() - 1}) {
            test::RecordingChannel c2;
            auto nuovo = apriRiassuntoTimer(c.tabella, *vuoto, c2, {});
            EXPECT_EQ(senzaAccensione(r->riga(i)), senzaAccensione(nuovo->riga(i)));
        }
        // The event on/off byte still holds the fill value 0x11 after Reset all.
        if (c.tabella == TabellaTimer::Eventi) {
            EXPECT_EQ(p.u8(11234), 0x11u);
        }
    }
}

TEST(Timer, GroupsAreNumberedAsThePanelNumbersThem) {
    Prova k(false), v(true);
    // Korval warning group 0 keeps its minutes in a byte table at 8804 and its output word at
    // 8836. Vestra rearming group 32 is at 87700 + 31 * 2.
    k.imposta("timer-warnings", 0, {{"minuti", "15"}, {"uscita", "3"}});
    v.imposta("timer-rearming", 32, {{"minuti", "90"}});
    EXPECT_EQ(k.u8(8804), 15u);
    EXPECT_EQ(k.u16(8836), 3u);
    EXPECT_EQ(v.u16(87700 + 62), 90u);
    test::RecordingChannel canale;
    // A row shows the group number, its letter in brackets, the minutes and the output. Output
    // word 3 has bits 0 and 1 set and shows as "Kr/Kv 12".
    EXPECT_EQ(k.riassunto(TabellaTimer::Anticipi, canale)->riga(0),
              "0\t(0)\t15 minuti su output Kr/Kv 12");
    // Vestra group 32 is row index 31 and shows the letter Z.
    EXPECT_EQ(v.riassunto(TabellaTimer::Riattivazioni, canale)->riga(31), "32\t(Z)\t90 minuti");
    // The editor's first header shows the number the panel uses, not the row index.
    EXPECT_EQ(k.apri("timer-warnings", 31)->definizione().intestazioni[0].valore, "31");
    EXPECT_EQ(v.apri("timer-rearming", 32)->definizione().intestazioni[0].valore, "32");
    auto m = k.apri("timer-warnings", 0);
    // Korval warning minutes fit one byte, so 256 is refused with the 0–255 range message and
    // nothing is stored.
    m->impostaTesto("minuti", "256");
    EXPECT_EQ(m->conferma()->messaggio, "Immettere un valore integer compreso tra 0 e 255.");
}

TEST(Timer, EnglishCaptionsFromTheCatalogue) {
    // The language switches to English only while inglese lives.
    test::LinguaGuard inglese(1);
    Prova p(false);
    test::RecordingChannel canale;
    auto r = p.riassunto(TabellaTimer::Eventi, canale);
    EXPECT_EQ(r->config().programma.testo(), "Timer event programmation");
    EXPECT_EQ(r->config().intestazione.testo(), "Timer events");
    // The row number still comes first, and the groups label is translated.
    EXPECT_EQ(r->riga(0).substr(0, 2), "1\t");
    EXPECT_NE(r->riga(0).find("groups "), std::string::npos);
    auto m = p.apri("timer-events", 1);
    EXPECT_EQ(m->titolo(), "Timer event programmation");
    EXPECT_EQ(m->voci("accensione")[0].testo, "Activated");
}

}  // namespace
}  // namespace talven::editors

// The time and date kinds on a small block: every encoding loads, shows, reads from text and
// stores back, with its edge values (0, 1439, the last minute of Sunday, 0xFFFF, bit 15, 255),
// and a value the list cannot show is kept. Then the weekly timer dialog behind a row list.

#include <gtest/gtest.h>

#include <array>

#include "EditorTestSupport.h"
#include "RecordingChannel.h"
#include "common/Bytes.h"
#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/TimerSettimanale.h"

namespace talven::editors {
namespace {

// One field on a block of 8 bytes, item 0.
struct Campo1 {
    std::array<uint8_t, 8> blocco{};
    DefEditore def;
    explicit Campo1(DefCampo c) { def.campi = {std::move(c)}; }
    std::unique_ptr<ModelloEditore> apri(bool vestra = false) {
        auto m = std::make_unique<ModelloEditore>(def, blocco, 0, Pannello{vestra, false}, nullptr);
        m->carica();
        return m;
    }
    uint16_t u16(size_t k = 0) const { return leggiLE16(&blocco[k]); }
};

constexpr int64_t kNessunGiorno = -1;

TEST(TipiOrari, TimeOfTheWeekLoadsShowsAndKeepsWhatItCannotShow) {
    struct Caso {
        FineSettimana fine;
        uint16_t valore;
        int64_t giorno;  // the entry shown (7 none, 8 every day), kNessunGiorno: no selection
        const char* testo;
        int64_t riletto = -1;  // what the text reads back as, when not the value itself
    } casi[] = {
        {FineSettimana::EseguiSempre, 0, 0, "luned\u00ec 00:00"},
        {FineSettimana::EseguiSempre, 1439, 0, "luned\u00ec 23:59"},
        {FineSettimana::EseguiSempre, 1440 * 7 - 1, 6, "domenica 23:59"},
        {FineSettimana::EseguiSempre, 2 * 1440 + 425, 2, "mercoled\u00ec 07:05"},
        {FineSettimana::EseguiSempre, 0xFFFF, 7, "non eseguire mai"},
        {FineSettimana::EseguiSempre, 0x81B3, 8, "esegui sempre 07:15"},
        {FineSettimana::EseguiSempre, 0x8000 + 1440 + 75, 8, "esegui sempre 01:15", 0x8000 + 75},
        {FineSettimana::EseguiSempre, 1440 * 7, kNessunGiorno, "#10080"},
        {FineSettimana::Disattivato, 0xFFFF, 7, "DISATTIVATO"},
        {FineSettimana::Disattivato, 0x81B3, kNessunGiorno, "#33203"},
        {FineSettimana::NonEseguireMai, 0x81B3, kNessunGiorno, "#33203"},
        {FineSettimana::NonEseguireMai, 0xFFFF, 7, "non eseguire mai"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.valore);
        Campo1 f(orarioSettimana("orario", at(0, 2), "Giorno", 0, c.fine));
        scriviLE16(&f.blocco[0], c.valore);
        auto m = f.apri();
        auto giorno = m->codiceMostrato("orario");
        EXPECT_EQ(giorno ? *giorno : kNessunGiorno, c.giorno);
        EXPECT_EQ(m->testoCampo("orario"), c.testo);
        // OK without a change writes the value back as it was.
        scriviLE16(&f.blocco[0], 0x1234);
        ASSERT_FALSE(m->conferma());
        EXPECT_EQ(f.u16(), c.valore);
        // The text it shows reads back as the same value.
        m->impostaTesto("orario", c.testo);
        ASSERT_FALSE(m->conferma());
        EXPECT_EQ(f.u16(), c.riletto >= 0 ? c.riletto : c.valore);
    }
    // The day list of each end.
    Campo1 sempre(orarioSettimana("orario", at(0, 2), "Giorno", 0, FineSettimana::EseguiSempre));
    auto voci = sempre.apri()->voci("orario");
    ASSERT_EQ(voci.size(), 9u);
    EXPECT_EQ(voci[7].testo, "non eseguire mai");
    EXPECT_EQ(voci[8].codice, 8);
    Campo1 mai(orarioSettimana("orario", at(0, 2), "Giorno", 0, FineSettimana::NonEseguireMai));
    EXPECT_EQ(mai.apri()->voci("orario").size(), 8u);
}

TEST(TipiOrari, TimeOfTheWeekFromText) {
    struct Caso {
        const char* testo;
        int64_t valore;                   // -1: refused
        const char* messaggio = nullptr;  // of a refused number
    } casi[] = {
        {"Lu 07:15", 435},
        {"luned\u00ec 07:15", 435},
        {"LU 7.15", 435},
        {"esegui sempre 07:15", 0x81B3},
        {"tutti i giorni   07:15", 0x81B3},
        {"sabato 23:59", 8639},
        {"Me 07:05", 3305},
        {"Do 0", 6 * 1440},
        {"non eseguire mai", 0xFFFF},
        {"DISATTIVATO", 0xFFFF},
        {"non programmato", 0xFFFF},
        {"#65000", 65000},
        {"Lu 24:00", -1, "Immettere un valore integer compreso tra 0 e 23."},
        {"Lu 07:60", -1, "Immettere un valore integer compreso tra 0 e 59."},
        {"Lu", -1},
        {"ogni giorno 07:15", -1},
        {"#70000", -1, "Immettere un valore integer compreso tra 0 e 65535."},
        {"", -1},
    };
    for (const Caso& c : casi) {
        Campo1 f(orarioSettimana("orario", at(0, 2), "Giorno", 0, true));
        auto m = f.apri();
        m->impostaTesto("orario", c.testo);
        auto errore = m->conferma();
        EXPECT_EQ(!errore, c.valore >= 0) << c.testo;
        if (errore && c.messaggio) {
            EXPECT_EQ(errore->messaggio, c.messaggio) << c.testo;
        }
        if (c.valore >= 0) {
            EXPECT_EQ(f.u16(), c.valore) << c.testo;
        }
    }
    // Without "esegui sempre" the every-day forms are no value.
    Campo1 f(orarioSettimana("orario", at(0, 2), "Giorno", 0, false));
    auto m = f.apri();
    m->impostaTesto("orario", "esegui sempre 07:15");
    EXPECT_TRUE(m->conferma());
    {
        test::LinguaGuard inglese(1);
        Campo1 g(orarioSettimana("orario", at(0, 2), "Giorno", 0, true));
        auto e = g.apri();
        EXPECT_EQ(e->voci("orario")[0].testo, "Monday");
        EXPECT_EQ(e->voci("orario")[8].testo, "execute always");
        e->impostaTesto("orario", "execute always 07:15");
        ASSERT_FALSE(e->conferma());
        EXPECT_EQ(g.u16(), 0x81B3);
        e->impostaTesto("orario", "Saturday 23:59");
        ASSERT_FALSE(e->conferma());
        EXPECT_EQ(g.u16(), 8639);
    }
}

// An output timer event: time u16 at 0, action word at 2.
TEST(TipiOrari, SunriseFlagTiesTheTimeToBit13OfTheAction) {
    struct Caso {
        const char* testo;
        uint16_t orario, azione;
    } casi[] = {
        {"esegui sempre effemeridi", 0x8000, 0x3003 | 0x2000},
        {"mercoled\u00ec effemeridi", 2 * 1440, 0x3003 | 0x2000},
        {"luned\u00ec 07:15", 435, 0x1003},
        {"esegui sempre 07:15", 0x81B3, 0x1003},
        {"non eseguire mai", 0xFFFF, 0x1003},
    };
    for (const Caso& c : casi) {
        Campo1 f(orarioEffemeridi("orario", at(0, 2, 4), "Giorno", 0));
        scriviLE16(&f.blocco[0], 100);
        scriviLE16(&f.blocco[2], 0x1003);  // sunset bit and outputs 1, 2: not this field's
        auto m = f.apri();
        m->impostaTesto("orario", c.testo);
        ASSERT_FALSE(m->conferma()) << c.testo;
        EXPECT_EQ(f.u16(0), c.orario) << c.testo;
        EXPECT_EQ(f.u16(2), c.azione) << c.testo;
        EXPECT_EQ(f.apri()->testoCampo("orario"), c.testo);
    }
    // A stored time beside the flag is the sunrise or sunset: OK stores 0:00.
    Campo1 f(orarioEffemeridi("orario", at(0, 2, 4), "Giorno", 0));
    scriviLE16(&f.blocco[0], 0x81B3);
    scriviLE16(&f.blocco[2], 0x2000);
    auto m = f.apri();
    EXPECT_EQ(m->testoCampo("orario"), "esegui sempre effemeridi");
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(f.u16(0), 0x8000);
    EXPECT_EQ(f.u16(2), 0x2000);
    // A day past Sunday stays as it is, flag included.
    scriviLE16(&f.blocco[0], 10080);
    auto n = f.apri();
    EXPECT_FALSE(n->codiceMostrato("orario"));
    ASSERT_FALSE(n->conferma());
    EXPECT_EQ(f.u16(0), 10080);
    EXPECT_EQ(f.u16(2), 0x2000);
}

TEST(TipiOrari, DatesOfTwoBytesInEitherOrder) {
    struct Caso {
        bool mesePrima;
        int giornoMinimo;
        uint8_t b0, b1;  // as stored
        const char* testo;
        const char* nuovo;  // what is typed then
        uint8_t n0, n1;     // stored after OK
    } casi[] = {
        {false, 1, 3, 9, "03 Settembre", "31 Dicembre", 31, 12},
        {false, 1, 255, 255, "DISATTIVATO", "1 Gennaio", 1, 1},
        {false, 1, 5, 255, "DISATTIVATO", "DISATTIVATO", 255, 255},
        {false, 1, 255, 4, "DISATTIVATO", "3/9", 3, 9},
        {false, 1, 3, 9, "03 Settembre", "non programmato", 255, 255},
        {true, 0, 3, 15, "15 Marzo", "0 Marzo", 255, 255},
        {true, 0, 12, 25, "25 Dicembre", "1 giugno", 6, 1},
        {true, 0, 255, 0, "DISATTIVATO", "DISATTIVATO", 255, 255},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        Campo1 f(data("data", at(0, 2, 2), "Giorno", 0, c.mesePrima, c.giornoMinimo));
        f.blocco[0] = c.b0;
        f.blocco[1] = c.b1;
        auto m = f.apri();
        EXPECT_EQ(m->testoCampo("data"), c.testo);
        m->impostaTesto("data", c.nuovo);
        ASSERT_FALSE(m->conferma()) << c.nuovo;
        EXPECT_EQ(f.blocco[0], c.n0);
        EXPECT_EQ(f.blocco[1], c.n1);
    }
    // "DISATTIVATO" shows the first day the field takes.
    Campo1 f(data("data", at(0, 2), "Giorno", 0));
    f.blocco = {255, 255};
    EXPECT_EQ(f.apri()->numero("data") & 0xFF, 1);
    // A month outside the list shows no selection and is written back unchanged.
    f.blocco = {7, 13};
    auto m = f.apri();
    EXPECT_FALSE(m->codiceMostrato("data"));
    EXPECT_EQ(m->testoCampo("data"), "07 #13");
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(f.blocco[1], 13);
    m->impostaTesto("data", "8/#13");
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(f.blocco[0], 8);
    EXPECT_EQ(f.blocco[1], 13);
    // Days outside 1..31 are refused with the range message; nothing is stored.
    for (const char* sbagliato : {"0 Marzo", "32 Marzo", "x Marzo", "3 Marzolino", "3"}) {
        m->impostaTesto("data", sbagliato);
        auto errore = m->conferma();
        ASSERT_TRUE(errore) << sbagliato;
        EXPECT_EQ(f.blocco[0], 8);
    }
    m->impostaTesto("data", "32 Marzo");
    EXPECT_EQ(m->conferma()->messaggio, "Immettere un valore integer compreso tra 1 e 31.");
}

TEST(TipiOrari, TimesOfDayAndMonths) {
    // 10-minute steps: minutes are rounded down, typed up to the field's limit.
    Campo1 f(oraDieciMinuti("ora", at(0, 1), "Inizio", 0, true, 50));
    auto m = f.apri();
    m->impostaTesto("ora", "18:35");
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(f.blocco[0], 111);
    EXPECT_EQ(m->valore("ora").testo, "18:35") << "the time as typed";
    EXPECT_EQ(f.apri()->testoCampo("ora"), "18:30");
    m->impostaTesto("ora", "18:55");
    ASSERT_TRUE(m->conferma());
    EXPECT_EQ(m->conferma()->messaggio, "Immettere un valore integer compreso tra 0 e 50.");
    m->impostaTesto("ora", "");
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(f.blocco[0], 255);
    // Minutes of the day.
    Campo1 g(minutiGiorno("ora", at(0, 2), "Inizio", 0));
    scriviLE16(&g.blocco[0], 1439);
    EXPECT_EQ(g.apri()->testoCampo("ora"), "23:59");
    // A month list without "DISATTIVATO" keeps a code it cannot show.
    Campo1 h(mese("mese", at(0, 1), "Mese", 0, false));
    h.blocco[0] = 255;
    auto n = h.apri();
    EXPECT_EQ(n->voci("mese").size(), 12u);
    EXPECT_FALSE(n->codice("mese"));
    ASSERT_FALSE(n->conferma());
    EXPECT_EQ(h.blocco[0], 255);
}

TEST(TipiOrari, RuleOnOkHoldsForAStoredValueTheDialogDidNotChange) {
    // Time u16 at 0, groups u32 at 4: "DISATTIVATO" clears the groups, on a change and on OK.
    DefEditore def;
    def.campi = {orarioSettimana("orario", at(0, 2), "Giorno", 0, false),
                 gruppi("gruppi", at(4, 4), "Gruppi", 0)};
    int corse = 0;
    def.regole = {quandoCambia(
        "orario",
        [&corse](ModelloEditore& m) {
            ++corse;
            if (m.numero("orario") == 0xFFFF) m.impostaTesto("gruppi", std::string(32, '-'));
        },
        true)};
    std::array<uint8_t, 8> blocco{0xFF, 0xFF, 0, 0, 0x03, 0, 0, 0};
    ModelloEditore m(def, blocco, 0, Pannello{}, nullptr);
    m.carica();
    EXPECT_EQ(m.testo("gruppi"), "01------------------------------");
    ASSERT_FALSE(m.conferma());
    EXPECT_EQ(corse, 1);
    EXPECT_EQ(leggiLE32(&blocco[4]), 0u);
}

TEST(TimerSettimanale, RowsOpenTheDialogWhoseOkWritesTheRowAtOnce) {
    std::array<uint8_t, 14> blocco{};
    for (int i = 0; i < 7; ++i) scriviLE16(&blocco[size_t(2 * i)], 0xFFFF);
    scriviLE16(&blocco[2], 0x81B3);
    DefTimerSettimanali t;
    t.orario = at(0, 2, 2);
    DefEditore def;
    def.campi = {righe("discese", "Discese su timer", 0, righeTimerSettimanali(t))};
    int modificato = 0;
    ModelloEditore editore(def, blocco, 0, Pannello{}, [&] { ++modificato; });
    editore.carica();
    const DefRighe& r = *defRighe(editore.campo("discese"));
    EXPECT_EQ(r.numero(editore), 7);
    EXPECT_EQ(r.riga(editore, 0), "1  non programmato");
    EXPECT_EQ(r.riga(editore, 1), "2  tutti i giorni   07:15");
    EXPECT_EQ(r.nessunaSelezione, "Nessuna attivazione \u00e9 stata selezionata");
    ASSERT_EQ(r.azioni.size(), 1u);
    EXPECT_EQ(r.doppioClic, 0);

    auto dialogo = r.azioni[0].editore(editore, 6);
    EXPECT_EQ(dialogo->titolo(), "Timer settimanale");
    EXPECT_EQ(dialogo->testoCampo("orario"), "non eseguire mai");
    EXPECT_EQ(dialogo->voci("orario").size(), 9u);
    dialogo->impostaTesto("orario", "sabato 23:59");
    ASSERT_FALSE(dialogo->conferma());
    EXPECT_EQ(leggiLE16(&blocco[12]), 8639);
    EXPECT_EQ(modificato, 1) << "the document is marked when the dialog's OK writes";
    EXPECT_EQ(r.riga(editore, 6), "7  sabato   23:59");

    // The irrigation form: its own title, row number, "DISATTIVATO" and a Reset that marks the
    // document (its change is made at once and must not be lost on close).
    DefTimerSettimanali a = t;
    a.fine = FineSettimana::Disattivato;
    a.titolo = {"Attivazione settimanale irrigazione", 0};
    a.intestazione = {"Attivazione nr.", 0};
    a.separatore = "\t";
    a.conReset = true;
    DefRighe ra = righeTimerSettimanali(a);
    auto d = ra.azioni[0].editore(editore, 1);
    EXPECT_EQ(d->definizione().intestazioni.at(0).valore, "2");
    EXPECT_EQ(d->voci("orario").back().testo, "DISATTIVATO");
    EXPECT_EQ(d->codiceMostrato("orario"), std::nullopt) << "bit 15 has no entry here";
    EXPECT_EQ(ra.riga(editore, 1), "2\ttutti i giorni   07:15");
    test::RecordingChannel canale;
    ASSERT_EQ(ra.azioni.size(), 2u);
    EXPECT_TRUE(ra.azioni[1].esegui(editore, 1, canale));
    EXPECT_EQ(leggiLE16(&blocco[2]), 0xFFFF);
    EXPECT_EQ(modificato, 2);
}

}  // namespace
}  // namespace talven::editors

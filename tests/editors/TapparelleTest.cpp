// The blinds editor (Korval): the occasion boxes of a zone that exclude each other in pairs,
// what OK writes of each zone and of the function, and the weekly times, set through the row
// list's dialog or as the command line sets them, to the same values.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "editors/Sezioni.h"
#include "editors/automation/Tapparelle.h"
#include "editors/pattern/CampiNominati.h"
#include "model/DocumentoTalven.h"

namespace talven::editors {
namespace {

using test::nuovoDocumento;

constexpr size_t kZona2 = 15264 + 52;

TEST(Tapparelle, PairsOfOneOccasionInOneZoneExcludeEachOther) {
    auto doc = nuovoDocumento(false);
    doc->progKorval.scrivi16(kZona2 + 16, 0x0200 | 0x0001);  // up for wind, down at activation
    doc->progKorval.scrivi16(15264 + 16, 0x0200);            // zone 1: up for wind
    auto m = trovaSezione("blinds")->apri(*doc, {}, {});
    m->impostaNumero("discesaVento2", 1);
    m->cambiato("discesaVento2");
    EXPECT_EQ(m->numero("salitaVento2"), 0);
    EXPECT_EQ(m->numero("discesaAttivazione2"), 1);
    EXPECT_EQ(m->numero("salitaVento1"), 1);
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(doc->progKorval.leggi16(kZona2 + 16), 0x0100 | 0x0001);
    EXPECT_EQ(doc->progKorval.leggi16(15264 + 16), 0x0200);
}

TEST(Tapparelle, OkWritesZonesInputsAndOptions) {
    auto doc = nuovoDocumento(false);
    auto& k = doc->progKorval;
    k.scrivi16(kZona2 + 16, 0xF000);  // bits no box stands for
    k.scrivi16(kZona2 + 46, 0xBEEF);  // bytes no control owns
    k.scrivi8(15476, 0xFC);
    auto m = trovaSezione("blinds")->apri(*doc, {}, {});
    auto errore = impostaCampi(*m,
                               {{"nome2", "Soggiorno"},
                                {"gruppi2", "0az"},
                                {"salitaPioggia2", "1"},
                                {"anemometro", "0x8203"},
                                {"pluviometro", "5"},
                                {"automatico", "1"}},
                               false, nullptr);
    ASSERT_FALSE(errore) << *errore;
    EXPECT_EQ(k.testo(kZona2, 16), "Soggiorno       ");
    EXPECT_EQ(k.leggi32(kZona2 + 48), (1u << 0) | (1u << 10) | (1u << 31));
    EXPECT_EQ(k.leggi16(kZona2 + 16), 0x0800);
    EXPECT_EQ(k.leggi16(kZona2 + 46), 0xBEEF);
    EXPECT_EQ(k.leggi16(15472), 0x8203);
    EXPECT_EQ(k.leggi16(15474), 5);
    EXPECT_EQ(k.leggi8(15476), 0x01);
    EXPECT_TRUE(m->definizione().soloOk);
    EXPECT_EQ(m->campo("anemometro").tipo->pulsante().first, "Programma");
    RichiestaScelta r = *m->richiestaScelta("pluviometro");
    EXPECT_EQ(r.tipo, "input");
    EXPECT_EQ(r.maschera, 0xC01Fu);
}

TEST(Tapparelle, WeeklyTimesFromTheDialogAndFromTheirTextAreTheSame) {
    struct Caso {
        const char* testo;
        uint16_t valore;
        const char* riga;
    } casi[] = {
        {"esegui sempre 07:15", 0x81B3, "tutti i giorni   07:15"},
        {"non eseguire mai", 0xFFFF, "non programmato"},
        {"sabato 23:59", 8639, "sabato   23:59"},
        {"Lu 07:15", 435, "luned\u00ec   07:15"},
        {"Do 00:00", 6 * 1440, "domenica   00:00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        // Zone 3, "Salite su timer", entry 5: through the row list's dialog...
        auto dialogo = nuovoDocumento(false);
        int segnato = 0;
        auto m = trovaSezione("blinds")->apri(*dialogo, {}, [&] { ++segnato; });
        const DefRighe& r = *defRighe(m->campo("saliteTimer3"));
        auto timer = r.azioni[0].editore(*m, 4);
        EXPECT_EQ(timer->titolo(), "Timer settimanale");
        timer->impostaTesto("orario", c.testo);
        ASSERT_FALSE(timer->conferma());
        EXPECT_EQ(segnato, 1) << "written at once, the document marked";
        EXPECT_EQ(r.riga(*m, 4), std::string("5  ") + c.riga);
        // ...and as talven-cli set gives it.
        auto riga = nuovoDocumento(false);
        auto t = trovaSezione("blind-up-timers")->apri(*riga, {3, 5}, {});
        ASSERT_FALSE(impostaCampi(*t, {{"orario", c.testo}}, false, nullptr));
        const size_t offset = 15264 + 2 * 52 + 32 + 4 * 2;
        EXPECT_EQ(dialogo->progKorval.leggi16(offset), c.valore);
        EXPECT_EQ(riga->progKorval.leggi16(offset), c.valore);
    }
    // The down times of zone 4 entry 7 end the zone's timers.
    auto doc = nuovoDocumento(false);
    auto t = trovaSezione("blind-down-timers")->apri(*doc, {4, 7}, {});
    ASSERT_FALSE(impostaCampi(*t, {{"orario", "Ma 00:01"}}, false, nullptr));
    EXPECT_EQ(doc->progKorval.leggi16(15264 + 3 * 52 + 18 + 12), 1441);
    EXPECT_EQ(doc->progKorval.leggi16(15264 + 3 * 52 + 32), 0xFFFF);
}

TEST(Tapparelle, KorvalOnly) {
    for (const char* nome : {"blinds", "blind-down-timers", "blind-up-timers"})
        EXPECT_FALSE(trovaSezione(nome)->delPannello(Pannello{true, false})) << nome;
}

}  // namespace
}  // namespace talven::editors

// The irrigation editor (Korval): the weekly activations with and without bit 15, their Reset,
// the zone valves with their lines, dialog and Reset, each change marking the document, the
// season and what OK writes, and the sections as talven-cli names them.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "RecordingChannel.h"
#include "editors/Sezioni.h"
#include "editors/automation/Irrigazione.h"
#include "editors/pattern/CampiNominati.h"
#include "editors/pattern/Righe.h"
#include "model/DocumentoTalven.h"

namespace talven::editors {
namespace {

using test::nuovoDocumento;

// Opens the Korval irrigation sections by name, as the command line does. The tests edit the
// weekly activations, the zone valves and the main options through dialog editors, row actions and
// impostaCampi, then read the Korval image. Each editor's OK and each Reset calls the section's
// change callback once, counted in segnato. Activations are 28 16-bit values from kAttivazioni,
// storing minutes from Monday 00:00 (1440 per day), 0xFFFF for none, and bit 15 for every day.
constexpr size_t kAttivazioni = 13502;

TEST(Irrigazione, WeeklyActivationsWithAndWithoutBit15) {
    struct Caso {
        uint16_t memorizzato;
        const char* riga;               // the list's line after the number and tab
        std::optional<int64_t> giorno;  // the day list's entry
    } casi[] = {
        {3270, "mercoled\u00ec   06:30", 2},
        {0xFFFF, "non programmato", 7},
        {0x81B3, "tutti i giorni   07:15", std::nullopt},  // bit 15: no entry here
        {7 * 1440 + 5, "", std::nullopt},                  // a day past domenica
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.memorizzato);
        auto doc = nuovoDocumento(false);
        doc->progKorval.scrivi16(kAttivazioni + 2 * 4, c.memorizzato);
        int segnato = 0;
        auto m = trovaSezione("irrigation")->apri(*doc, {}, [&] { ++segnato; });
        const DefRighe& r = *defRighe(m->campo("attivazioni"));
        // 28 activations: entry 4 is at kAttivazioni + 8 and shows number 5.
        EXPECT_EQ(r.numero(*m), 28);
        if (c.riga[0]) {
            EXPECT_EQ(r.riga(*m, 4), std::string("5\t") + c.riga);
        }
        auto a = r.azioni[0].editore(*m, 4);
        EXPECT_EQ(a->titolo(), "Attivazione settimanale irrigazione");
        EXPECT_EQ(a->definizione().intestazioni.at(0).valore, "5");
        EXPECT_EQ(a->codiceMostrato("orario"), c.giorno);
        // OK without a change keeps the value, and marks the document.
        ASSERT_FALSE(a->conferma());
        EXPECT_EQ(doc->progKorval.leggi16(kAttivazioni + 8), c.memorizzato);
        EXPECT_EQ(segnato, 1);
    }
}

TEST(Irrigazione, ActivationStoredFromDialogAndCommandLineAndReset) {
    auto doc = nuovoDocumento(false);
    int segnato = 0;
    auto m = trovaSezione("irrigation")->apri(*doc, {}, [&] { ++segnato; });
    const DefRighe& r = *defRighe(m->campo("attivazioni"));
    auto a = r.azioni[0].editore(*m, 0);
    a->impostaTesto("orario", "mercoled\u00ec 06:30");
    ASSERT_FALSE(a->conferma());
    EXPECT_EQ(doc->progKorval.leggi16(kAttivazioni), 3270);
    // The command-line section takes the 1-based number 28, the last entry, at kAttivazioni + 54.
    auto cli = trovaSezione("irrigation-activations")->apri(*doc, {28}, {});
    ASSERT_FALSE(impostaCampi(*cli, {{"orario", "Do 23:59"}}, false, nullptr));
    // Do 23:59 is 6 * 1440 + 23 * 60 + 59 = 10079.
    EXPECT_EQ(doc->progKorval.leggi16(kAttivazioni + 54), 6 * 1440 + 23 * 60 + 59);
    EXPECT_EQ(doc->progKorval.leggi16(kAttivazioni + 56), 0) << "past the last activation";
    // impostaCampi returns an error for this text, which the irrigation day list does not offer.
    EXPECT_TRUE(impostaCampi(*cli, {{"orario", "esegui sempre 07:15"}}, false, nullptr))
        << "no \"every day\" entry in the irrigation's list";
    // Reset: 0xFFFF at once, the document marked.
    test::RecordingChannel canale;
    ASSERT_EQ(r.azioni.size(), 2u);
    EXPECT_EQ(r.azioni[1].didascalia, "Reset");
    // Reset writes 0xFFFF at once, with no OK, and marks the document a second time.
    EXPECT_TRUE(r.azioni[1].esegui(*m, 0, canale));
    EXPECT_EQ(doc->progKorval.leggi16(kAttivazioni), 0xFFFF);
    EXPECT_EQ(segnato, 2);
    EXPECT_EQ(r.nessunaSelezione, "Nessuna attivazione \u00e9 stata selezionata");
}

TEST(Irrigazione, ZoneValvesLinesDialogAndReset) {
    auto doc = nuovoDocumento(false);
    auto& k = doc->progKorval;
    int segnato = 0;
    auto m = trovaSezione("irrigation")->apri(*doc, {}, [&] { ++segnato; });
    const DefRighe& r = *defRighe(m->campo("elettrovalvole"));
    // 32 valves: outputs are 16-bit from 13558, times are 16-bit from 13622, and the mains
    // requests are bits of the 32-bit word at 13688.
    EXPECT_EQ(r.numero(*m), 32);
    const std::string normale = r.riga(*m, 4);
    EXPECT_EQ(normale.substr(0, 9), "5\tuscita ");
    EXPECT_TRUE(normale.ends_with("\ttempo 600 secondi\tfunzionamento normale")) << normale;

    // Valve 32: output, time and the mains request, bit 31.
    auto v = r.azioni[0].editore(*m, 31);
    EXPECT_EQ(v->titolo(), "Elettrovalvola di zona");
    EXPECT_EQ(v->definizione().intestazioni.at(0).valore, "32");
    EXPECT_EQ(v->richiestaScelta("uscita")->maschera, 0xB03Fu);
    v->rispostaScelta("uscita", 0x0003);
    v->impostaTesto("tempo", "65535");
    v->impostaNumero("richiestaAcquedotto", 1);
    ASSERT_FALSE(v->conferma());
    // Valve 32 is index 31, so its slots are at +62 and its request is bit 31.
    EXPECT_EQ(k.leggi16(13558 + 62), 3);
    EXPECT_EQ(k.leggi16(13622 + 62), 65535);
    EXPECT_EQ(k.leggi32(13688), 0x80000000u);
    EXPECT_EQ(segnato, 1);
    EXPECT_TRUE(r.riga(*m, 31).ends_with("\ttempo 65535 secondi\tpreferenza acquedotto"));
    auto fuori = r.azioni[0].editore(*m, 0);
    // 65535 is the largest time stored; 65536 makes conferma return an error.
    fuori->impostaTesto("tempo", "65536");
    EXPECT_TRUE(fuori->conferma());

    // Reset of valve 32: output 0, 600 seconds, no mains request, the document marked.
    test::RecordingChannel canale;
    EXPECT_TRUE(r.azioni[1].esegui(*m, 31, canale));
    EXPECT_EQ(k.leggi16(13558 + 62), 0);
    EXPECT_EQ(k.leggi16(13622 + 62), 600);
    EXPECT_EQ(k.leggi32(13688), 0u);
    EXPECT_EQ(segnato, 2);
    // Compares everything after the number: "32" takes two characters and "5" one.
    EXPECT_EQ(r.riga(*m, 31).substr(2), normale.substr(1));
    EXPECT_EQ(r.nessunaSelezione, "Nessuna uscita elettrovalvola \u00e9 stata selezionata");

    // The same valve from the command line.
    auto cli = trovaSezione("irrigation-valves")->apri(*doc, {5}, {});
    ASSERT_FALSE(
        impostaCampi(*cli, {{"tempo", "30"}, {"richiestaAcquedotto", "1"}}, false, nullptr));
    EXPECT_EQ(k.leggi16(13622 + 8), 30);
    EXPECT_EQ(k.leggi32(13688), 0x10u);
}

TEST(Irrigazione, OkWritesOptionsSeasonReferencesAndWarning) {
    auto doc = nuovoDocumento(false);
    auto& k = doc->progKorval;
    k.scrivi8(13488, 0xFE);
    auto m = trovaSezione("irrigation")->apri(*doc, {}, {});
    // With 0xFE preset in 13488 the season start reads DISATTIVATO.
    EXPECT_EQ(m->testoCampo("dal"), "DISATTIVATO");
    auto errore = impostaCampi(*m,
                               {{"automatica", "1"},
                                {"comandoManuale", "0"},
                                {"dal", "1 Aprile"},
                                {"al", "0 Ottobre"},
                                {"sensoreLivelloPozzo", "0x8203"},
                                {"sensoreUmidita", "5"},
                                {"uscitaPompaPozzo", "0x0001"},
                                {"uscitaAcquedotto", "0x0002"},
                                {"preavvisoMinuti", "255"},
                                {"uscitaPreavviso", "0x0003"}},
                               false, nullptr);
    ASSERT_FALSE(errore) << *errore;
    // OK rewrites byte 13488 from the options, so only 0x01 is left of the preset 0xFE.
    EXPECT_EQ(k.leggi8(13488), 0x01);
    // "1 Aprile" stores 4 and 1 in the next two bytes.
    EXPECT_EQ(k.leggi8(13489), 4);
    EXPECT_EQ(k.leggi8(13490), 1);
    // "0 Ottobre" stores 255 in both of its bytes.
    EXPECT_EQ(k.leggi8(13491), 255);
    EXPECT_EQ(k.leggi8(13492), 255);
    EXPECT_EQ(k.leggi16(13494), 0x8203);
    EXPECT_EQ(k.leggi16(13496), 5);
    EXPECT_EQ(k.leggi16(13498), 1);
    EXPECT_EQ(k.leggi16(13500), 2);
    EXPECT_EQ(k.leggi8(13692), 255);
    EXPECT_EQ(k.leggi16(13694), 3);
    // The main editor offers OK only.
    EXPECT_TRUE(m->definizione().soloOk);
    EXPECT_EQ(m->richiestaScelta("sensoreUmidita")->maschera, 0xC01Fu);
    EXPECT_EQ(m->richiestaScelta("uscitaPompaPozzo")->maschera, 0xB03Fu);
    EXPECT_EQ(m->richiestaScelta("uscitaPreavviso")->maschera, 0xA03Fu);
    // 255 is the largest warning time; 256 is refused.
    EXPECT_TRUE(impostaCampi(*m, {{"preavvisoMinuti", "256"}}, false, nullptr));
}

TEST(Irrigazione, KorvalOnly) {
    // Each of the three irrigation sections must refuse the panel described by Pannello{true,
    // false}.
    for (const char* nome : {"irrigation", "irrigation-activations", "irrigation-valves"})
        EXPECT_FALSE(trovaSezione(nome)->delPannello(Pannello{true, false})) << nome;
}

}  // namespace
}  // namespace talven::editors

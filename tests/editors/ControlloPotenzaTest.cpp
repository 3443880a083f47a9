// Power control (Korval): the ranges of the maximum power, the delay and the load powers, what OK
// writes of the options, outputs, names, terminals and powers, and Cancel writing nothing.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "editors/Sezioni.h"
#include "editors/automation/ControlloPotenza.h"
#include "editors/pattern/CampiNominati.h"
#include "model/DocumentoTalven.h"

namespace talven::editors {
namespace {

using test::nuovoDocumento;

// Each case runs on a fresh document, so one case's write cannot affect the next.
TEST(ControlloPotenza, Ranges) {
    struct Caso {
        const char* campo;
        const char* valore;
        bool accettato;
    } casi[] = {
        {"potenzaMassima", "4", false},     {"potenzaMassima", "5", true},
        {"potenzaMassima", "100", true},    {"potenzaMassima", "101", false},
        {"ritardoIntervento", "4", false},  {"ritardoIntervento", "5", true},
        {"ritardoIntervento", "240", true}, {"ritardoIntervento", "241", false},
        {"potenzaCarico1", "0", true},      {"potenzaCarico8", "100", true},
        {"potenzaCarico8", "101", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.valore);
        auto doc = nuovoDocumento(false);
        // `auto` makes a copy of the bytes, so a rejected value can be shown to leave the image as
        // it was.
        const auto prima = doc->progKorval.byte;
        int segnato = 0;
        // The callback counts change notices: an accepted value gives exactly one, a rejected
        // value none.
        auto m = trovaSezione("power-control")->apri(*doc, {}, [&] { ++segnato; });
        auto errore = impostaCampi(*m, {{c.campo, c.valore}}, false, nullptr);
        // impostaCampi returns nothing on success and an error otherwise.
        EXPECT_EQ(!errore, c.accettato);
        EXPECT_EQ(segnato, c.accettato ? 1 : 0);
        if (!c.accettato) {
            EXPECT_EQ(doc->progKorval.byte, prima);
        }
    }
}

TEST(ControlloPotenza, OkWritesEveryField) {
    auto doc = nuovoDocumento(false);
    auto& k = doc->progKorval;
    // Load names are 16-byte slots padded with spaces from 15566; load 8 is the eighth slot.
    EXPECT_EQ(k.testo(15566 + 16 * 7, 16), "CARICO 8        ");
    k.scrivi8(15543, 0xF8);  // bits no box stands for
    auto m = trovaSezione("power-control")->apri(*doc, {}, {});
    EXPECT_EQ(m->testoCampo("nomeCarico8"), "CARICO 8        ");
    auto errore = impostaCampi(*m,
                               {{"controlloAttivo", "1"},
                                {"autoriarmo", "1"},
                                {"uscitaCarico1", "0x0001"},
                                {"uscitaCarico8", "0x0002"},
                                {"uscitaAllarme2", "0x0003"},
                                {"nomeCarico3", "Forno"},
                                {"terminaliSegnalazione", "1, 32"},
                                {"potenzaCarico3", "25"}},
                               false, nullptr);
    ASSERT_FALSE(errore) << *errore;
    EXPECT_EQ(k.leggi8(15543), 0x05);
    EXPECT_EQ(k.leggi16(15546), 1);
    // Load outputs are 16-bit words two bytes apart: load 1 at 15546, load 8 at 15546 + 14.
    EXPECT_EQ(k.leggi16(15546 + 14), 2);
    EXPECT_EQ(k.leggi16(15564), 3);
    EXPECT_EQ(k.testo(15566 + 32, 16), "Forno           ");
    // "1, 32" sets bits 0 and 31, stored little-endian as 0x01, 0x00, 0x00, 0x80.
    EXPECT_EQ(k.leggi8(15694), 0x01);
    EXPECT_EQ(k.leggi8(15695), 0x00);
    EXPECT_EQ(k.leggi8(15696), 0x00);
    EXPECT_EQ(k.leggi8(15697), 0x80);
    // Load powers are one byte each from 15899; load 3 is at +2.
    EXPECT_EQ(k.leggi8(15899 + 2), 25);
    EXPECT_EQ(m->richiestaScelta("uscitaCarico4")->maschera, 0xB03Fu);
    EXPECT_EQ(m->richiestaScelta("uscitaAllarme1")->maschera, 0xF03Fu);
    EXPECT_EQ(m->richiestaScelta("terminaliSegnalazione")->tipo, "terminali");
    EXPECT_FALSE(m->definizione().soloOk) << "OK and Annulla";
}

TEST(ControlloPotenza, CancelWritesNothing) {
    auto doc = nuovoDocumento(false);
    const auto prima = doc->progKorval.byte;
    auto m = trovaSezione("power-control")->apri(*doc, {}, {});
    m->rispostaScelta("terminaliSegnalazione", 0x3);
    m->impostaTesto("nomeCarico1", "Lavatrice");
    // Destroying the model without conferma is Annulla: neither the chooser's answer nor the name
    // reaches the image.
    m.reset();  // Annulla: the model goes without OK
    EXPECT_EQ(doc->progKorval.byte, prima);
    // Power control exists only on Korval; the Vestra panel does not list it.
    EXPECT_FALSE(trovaSezione("power-control")->delPannello(Pannello{true, false}));
}

}  // namespace
}  // namespace talven::editors

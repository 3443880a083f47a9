// Man-present operation of a Vestra panel: the rows of its three lists, the door command's bit,
// and in the dialog every change written at once.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "SezioniTestSupport.h"
#include "editors/automation/UomoPresente.h"
#include "editors/pattern/CampiNominati.h"
#include "model/DocumentoTalven.h"

namespace talven::editors {
namespace {

using test::apriSezione;
using test::nuovoDocumento;
using test::premiRiga;
using test::righeDi;

TEST(UomoPresente, RowsOfEveryTerminal) {
    auto doc = nuovoDocumento(true);
    auto& v = doc->progVestra;
    v.scrivi8(123444 + 11, 0x01);
    v.scrivi32(122416 + 255 * 4, 0x80000001);
    auto m = apriSezione(*doc, "man-present");
    auto porte = righeDi(*m, "porte");
    ASSERT_EQ(porte.size(), 256u);
    EXPECT_EQ(porte[11], "Terminale nr.12\tCOMANDO PORTA ATTIVO");
    EXPECT_EQ(porte[0], "Terminale nr.1\tnessun comando porta");
    EXPECT_EQ(righeDi(*m, "riattivazione")[255],
              "Terminale nr.256\t0" + std::string(30, '-') + "Z");
    EXPECT_EQ(righeDi(*m, "disattivazione").size(), 256u);
    EXPECT_EQ(m->richiestaScelta("settoriUomoPresente")->tipo, "settori");
    EXPECT_FALSE(trovaSezione("man-present")->delPannello({false, false}));
}

TEST(UomoPresente, InTheDialogEveryChangeIsWrittenAtOnceAndMarksTheDocument) {
    auto doc = nuovoDocumento(true);
    auto& v = doc->progVestra;
    v.scrivi8(123444 + 11, 0xF0);
    int segnato = 0;
    auto m = apriUomoPresente(*doc, [&] { ++segnato; });
    m->scriviSubito();
    // "Varia" twice on the door of terminal 12: back to what it was, the document modified.
    ASSERT_TRUE(premiRiga(*m, "porte", "Varia", 11));
    m->cambiato("porte");
    EXPECT_EQ(v.leggi8(123444 + 11), 0xF1) << "written at once, the other bits kept";
    ASSERT_TRUE(premiRiga(*m, "porte", "Varia", 11));
    m->cambiato("porte");
    EXPECT_EQ(v.leggi8(123444 + 11), 0xF0);
    EXPECT_GE(segnato, 2);

    m->rispostaScelta("gruppiRiattivazione3", 0x6);
    m->cambiato("riattivazione");
    EXPECT_EQ(v.leggi32(122416 + 8), 0x6u);
    m->rispostaScelta("settoriUomoPresente", 0x80000000);
    m->cambiato("settoriUomoPresente");
    EXPECT_EQ(v.leggi32(123440), 0x80000000u);
}

TEST(UomoPresente, OkWithoutAChangeLeavesTheDocumentUnmodified) {
    auto doc = nuovoDocumento(true);
    int segnato = 0;
    auto m = apriUomoPresente(*doc, [&] { ++segnato; });
    m->scriviSubito();
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(segnato, 0);
    // From the command line the values are stored with OK, like any editor's.
    auto cli = apriSezione(*doc, "man-present", {}, [&] { ++segnato; });
    ASSERT_FALSE(impostaCampi(*cli, {{"comandoPorta256", "COMANDO PORTA ATTIVO"}}, false, nullptr));
    EXPECT_EQ(doc->progVestra.leggi8(123444 + 255), 1);
    EXPECT_EQ(segnato, 1);
}

}  // namespace
}  // namespace talven::editors

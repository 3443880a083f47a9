// talven-cli set on the main view's own sections: counts raised and lowered (with --drop), a
// board taken off, the panel type switched, and the hint for a record past the count.

#include <gtest/gtest.h>

#include "DocumentiCli.h"

namespace talven::test {
namespace {

// One case of a change that removes records: the line that puts the records in place, the line
// that would remove them, and the wording that both the refusal and the --drop confirmation must
// quote.
struct CasoScarto {
    const char* nome;
    bool vestra;
    const char* prima;  // set before, with --drop where needed
    const char* cambio;
    const char* persi;  // what the refusal names
};

TEST(CliSistema, AChangeThatDropsRecordsNeedsDropAndSaysWhichOnes) {
    // Traced on the first case: a Vestra with 5 input expansions lowered to 2 loses expansions 3
    // to 5, hence "3 records (EspansioneInput 3-5)". Switching a Vestra to KORVAL loses its whole
    // ProgVestra block as well as expansion 1.
    const CasoScarto casi[] = {
        {"lowered count", true, "peripherals numEspansioniInput=5",
         "peripherals numEspansioniInput=2", "3 records (EspansioneInput 3-5)"},
        {"board taken off", true, "peripherals presenzaTelmod=1 numTerminali=2",
         "peripherals presenzaTelmod=0 numTerminali=1", "2 records (ProgTelmod, Terminale 2)"},
        {"communicator taken off", false, "peripherals presenzaComunicatore=1",
         "peripherals presenzaComunicatore=0", "1 record (Comunicatore)"},
        {"other model", true, "peripherals numEspansioniInput=1", "panel-type tipoCentrale=KORVAL",
         "2 records (ProgVestra, EspansioneInput 1)"},
    };
    for (const CasoScarto& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case gets fresh documents, so no case finds the records another case has already
        // added or removed.
        Documenti d;
        const std::string f = "'" + (c.vestra ? d.vestra : d.korval) + "' ";
        // The setup line must be stored first, or the change would have nothing to drop and would
        // pass without --drop.
        ASSERT_EQ(eseguiCli("set " + f + c.prima).stato, 0);
        // The bytes after setup are the reference: the refused change must leave the file exactly
        // as it was.
        const std::vector<uint8_t> prima = byteDi(c.vestra ? d.vestra : d.korval);

        EsitoCli r = eseguiCli("set " + f + c.cambio);
        EXPECT_EQ(r.stato, 1);
        EXPECT_EQ(r.errori, std::string("talven-cli set: this change drops ") + c.persi +
                                " from the file; give --drop to go ahead: nothing changed\n");
        EXPECT_EQ(byteDi(c.vestra ? d.vestra : d.korval), prima);

        // The same change, with --drop given after the section arguments, goes through and reports
        // on stderr what it removed.
        r = eseguiCli("set " + f + c.cambio + " --drop");
        EXPECT_EQ(r.stato, 0) << r.errori;
        EXPECT_EQ(r.errori, std::string("talven-cli set: dropped ") + c.persi + "\n");
        // Records that are dropped shrink the file, so the saved size must be strictly smaller.
        EXPECT_LT(byteDi(c.vestra ? d.vestra : d.korval).size(), prima.size());
    }
}

TEST(CliSistema, RaisingACountOrSwitchingToTheLiteDropsNothing) {
    Documenti d;
    const std::string k = "'" + d.korval + "' ";
    // Raising counts only adds records, so no --drop is needed here.
    EXPECT_EQ(eseguiCli("set " + k + "peripherals numEspansioniInput=2 numTerminali=4").stato, 0);
    // The lite keeps the same blocks: no --drop.
    EsitoCli r = eseguiCli("set " + k + "panel-type 'tipoCentrale=KORVAL lite'");
    // An empty stderr shows that no "dropped" line was printed.
    EXPECT_EQ(r.stato, 0) << r.errori;
    EXPECT_EQ(r.errori, "");
    auto doc = caricaDocumento(d.korval);
    // The counts set before the switch survive it, because the lite keeps the same blocks.
    EXPECT_TRUE(doc->eKorvalLite());
    EXPECT_EQ(doc->numEspansioniInput, 2);
    EXPECT_EQ(doc->numTerminali, 4);
    r = eseguiCli("show " + k + "panel-type");
    EXPECT_EQ(r.uscita, "panel-type (Sistema)\n  Sistema = KORVAL lite  [tipoCentrale]\n");
}

TEST(CliSistema, ARecordPastTheCountSaysHowToRaiseIt) {
    Documenti d;
    const std::string v = "'" + d.vestra + "' ";
    ASSERT_EQ(eseguiCli("set " + v + "peripherals numEspansioniInput=2").stato, 0);
    // Expansion 5 is past the 2 in use, so the line is refused with status 1, and the message
    // gives the exact command that raises the count.
    EsitoCli r = eseguiCli("set " + v + "expansion-inputs 5/1 'nome=Porta'");
    EXPECT_EQ(r.stato, 1);
    EXPECT_EQ(r.errori,
              "talven-cli set: input expansion 5 is not in use in this document (2 in use): the "
              "file keeps only those in use; raise the count first (set FILE peripherals "
              "numEspansioniInput=5)\n");
    // A section whose board is absent gets the matching hint: turn the board on first.
    r = eseguiCli("set " + v + "telmod tentativi=3");
    EXPECT_NE(r.errori.find("(set FILE peripherals presenzaTelmod=1 first)"), std::string::npos)
        << r.errori;
    // Once the count reaches 5, the same line that was refused above is stored.
    ASSERT_EQ(eseguiCli("set " + v + "peripherals numEspansioniInput=5").stato, 0);
    r = eseguiCli("set " + v + "expansion-inputs 5/1 'nome=Porta'");
    EXPECT_EQ(r.stato, 0) << r.errori;
    auto doc = caricaDocumento(d.vestra);
    EXPECT_EQ(doc->numEspansioniInput, 5);
}

}  // namespace
}  // namespace talven::test

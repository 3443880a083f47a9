// A whole Vestra installation made with talven-cli alone: a new document, its panel's name, its
// peripherals (20 input expansions, 10 terminals, the Telmod board) and a field of each kind of
// record set one command at a time, then written to talven-panel on a pseudo-terminal. What the
// panel holds afterwards, read back, is what the commands made.

#include <gtest/gtest.h>

#include "Documenti.h"
#include "DocumentiCli.h"
#include "PannelloSimulato.h"
#include "RecordingChannel.h"
#include "transfer/Orchestrazione.h"

namespace talven::test {
namespace {

TEST(ImpiantoCli, AVestraScriptedWithNewAndSetGoesWholeToThePanel) {
    Collegamento c = collega(Vettore::Seriale, "vestra",
                             {"--peripherals", "input-expansions=1-20,terminals=1-10,telmod=1"});
    ASSERT_TRUE(c.pronto);
    const std::string percorso = cartellaTemporanea() + "/villa.kv", f = "'" + percorso + "' ";
    const std::string passi[] = {
        "new --model vestra -o " + f,
        "set " + f + "system-name 'nomeSistema=Villa Bianchi'",
        "set " + f + "peripherals numEspansioniInput=20 numTerminali=10 presenzaTelmod=1",
        "set " + f + "inputs 1 'nome=Porta ingresso' tolleranza=40",
        "set " + f + "codes 2 nome=Mario codice=135790",
        "set " + f + "expansion-inputs 20/16 'nome=Finestra bagno'",
        "set " + f + "expansion-battery-check 20 oreTraChecks=48",
        "set " + f + "terminal-display 10 tempoLuceDisplay=45",
        "set " + f + "telmod ringRisposta=5",
    };
    for (const std::string& p : passi) {
        EsitoCli r = eseguiCli(p);
        ASSERT_EQ(r.stato, 0) << p << "\n" << r.errori;
    }
    EsitoCli w =
        eseguiCli("write " + f + "--serial " + c.pannello->indirizzo() + " --code 40271593",
                  "TALVEN_LINK_TIME_SCALE=0.002");
    ASSERT_EQ(w.stato, 0) << w.errori;
    EXPECT_EQ(w.uscita,
              "Fine procedura: Scrittura programmazioni VESTRA correttamente eseguita.\n");
    attendiInattivo();

    auto scritto = caricaDocumento(percorso);
    auto letto = documentoNuovo(true);
    RecordingChannel canale;
    EsitoProcedura r = leggiDallaCentrale(*letto, {}, "40271593", canale, c.imp(), c.opzioni);
    ASSERT_TRUE(r.completata) << (canale.messaggi.empty() ? "" : canale.messaggi.back().testo);
    confrontaVestra(*scritto, *letto, 20, 0, 10);
    // What the commands set is not what a new document has: the panel got it from the file.
    auto nuovo = documentoNuovo(true);
    EXPECT_EQ(letto->progVestra.testo(4, 13), "Villa Bianchi");
    EXPECT_FALSE(scritto->espansioniInputVestra[19] == nuovo->espansioniInputVestra[19]);
    EXPECT_FALSE(scritto->terminali[9] == nuovo->terminali[9]);
    EXPECT_FALSE(scritto->progTelmod == nuovo->progTelmod);
    EXPECT_EQ(scritto->numEspansioniInput, 20);
    EXPECT_EQ(scritto->numTerminali, 10);
    EXPECT_EQ(scritto->presenzaTelmod, 1);
}

}  // namespace
}  // namespace talven::test

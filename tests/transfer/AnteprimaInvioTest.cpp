// A write that reads first, against talven-panel: the panel's programming changed at its keypad
// behind the document (--state) shows up in the preview as exactly those fields, "Annulla"
// leaves the panel as it was, a line dropped during the read writes nothing, the backup holds
// what the panel had, and a write that stops part-way says what reached the panel.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <tuple>

#include "Documenti.h"
#include "ImpiantoCambiato.h"
#include "PanelProcesso.h"
#include "PannelloSimulato.h"
#include "Paths.h"
#include "RecordingChannel.h"
#include "editors/pattern/CampiNominati.h"
#include "model/FileKv.h"
#include "transfer/AnteprimaInvio.h"
#include "transfer/MessaggiTrasferimento.h"
#include "transfer/TestiAnteprima.h"

namespace talven::test {
namespace {

// Options that keep the preview and answer it with `decisione`; the backup goes to a fresh folder.
OpzioniInvio invio(std::optional<AnteprimaInvio>& vista, DecisioneAnteprima decisione) {
    OpzioniInvio o;
    o.destinazione = {cartellaTemporanea(), "impianto"};
    o.decidi = [&vista, decisione](const AnteprimaInvio& a) {
        vista.emplace();
        vista->letto = std::make_unique<DocumentoTalven>(*a.letto);
        vista->differenze = a.differenze;
        vista->nonLetti = a.nonLetti;
        return decisione;
    };
    return o;
}

std::string elenco(const RecordingChannel& c) {
    std::string r;
    for (const auto& m : c.messaggi) r += m.titolo + ": " + m.testo + "\n";
    return r;
}

bool scritturaChiesta(const Collegamento& c) {
    return c.pannello->diagnostica().find("richiesta di scrittura") != std::string::npos;
}

class Anteprima : public ::testing::TestWithParam<std::tuple<Vettore, bool>> {
  protected:
    void TearDown() override {
        if (vettore() == Vettore::Gprs) fermaGprs();
    }
    Vettore vettore() const { return std::get<0>(GetParam()); }
    bool vestra() const { return std::get<1>(GetParam()); }
    SceltaProgrammazioni sezioni() const { return sezioniCambiate(vestra()); }
};

TEST_P(Anteprima, ListsExactlyTheKeypadsChangesKeepsWhatThePanelHadThenWrites) {
    Impianto i = impiantoCambiato(vestra());
    Collegamento c = collega(vettore(), vestra() ? "vestra" : "korval", {"--state", i.stato});
    ASSERT_TRUE(c.pronto);
    std::optional<AnteprimaInvio> vista;
    RecordingChannel canale;
    OpzioniInvio o = invio(vista, DecisioneAnteprima::Invia);
    EsitoInvio e = inviaConAnteprima(*i.documento, sezioni(), kCodiceDiFabbrica, canale, c.imp(),
                                     c.opzioni, o);
    ASSERT_TRUE(vista) << (canale.messaggi.empty() ? "" : canale.messaggi.back().testo);

    // Exactly the changed fields, each from the panel's value to the document's.
    std::set<std::tuple<std::string, std::string, std::string>> attesi, trovati;
    for (const Cambio& k : kCambiTastiera) attesi.insert({k.sezione, k.voce, k.campo});
    for (const editors::Differenza& d : vista->differenze.campi) {
        trovati.insert({d.sezione, d.voce, d.campo});
        if (d.campo == "nome") {
            EXPECT_EQ(d.a.substr(0, 11), "Mario Rossi");
            EXPECT_EQ(d.b.substr(0, 4), "????");
        }
        if (d.campo == "ritardoIngresso") {
            EXPECT_EQ(d.a + "->" + d.b, "45->0");
        }
        // A code shows only that it is there: its change is marked, never its digits.
        if (d.campo == "codice") {
            EXPECT_NE(d.didascalia.find(editors::kValoreMemorizzatoDiverso), std::string::npos);
        }
    }
    EXPECT_EQ(trovati, attesi);
    EXPECT_TRUE(vista->differenze.byte.empty());
    EXPECT_TRUE(vista->nonLetti.empty());
    EXPECT_EQ(e.differenze, kCambiTastiera.size());

    // Written, with the report of a write, and the backup holds what the panel had.
    ASSERT_TRUE(e.procedura.completata);
    EXPECT_TRUE(e.scritturaIniziata);
    EXPECT_EQ(canale.messaggi.back().titolo, kTitoloFineProcedura);
    ASSERT_FALSE(e.backup.empty());
    EXPECT_EQ(std::filesystem::path(e.backup).parent_path().string(), o.destinazione.cartella);
    auto backup = documentoNuovo(vestra());
    RecordingChannel c1;
    ASSERT_TRUE(apriDocumento(e.backup, *backup, c1));
    if (vestra())
        EXPECT_TRUE(backup->progVestra == i.pannello->progVestra);
    else
        EXPECT_TRUE(backup->progKorval == i.pannello->progKorval);

    // The panel now holds the document: a second preview finds nothing to change.
    attendiInattivo();
    std::optional<AnteprimaInvio> dopo;
    RecordingChannel c2;
    OpzioniInvio o2 = invio(dopo, DecisioneAnteprima::Annulla);
    o2.backup = false;
    inviaConAnteprima(*i.documento, sezioni(), kCodiceDiFabbrica, c2, c.imp(), c.opzioni, o2);
    ASSERT_TRUE(dopo);
    EXPECT_TRUE(dopo->differenze.campi.empty());
    EXPECT_TRUE(dopo->differenze.byte.empty());
}

// Declining is the same on every model: the Korval's carriers show it.
class AnteprimaAnnullata : public Anteprima {};

TEST_P(AnteprimaAnnullata, LeavesThePanelByteForByteAsItWas) {
    Impianto i = impiantoCambiato(vestra());
    Collegamento c = collega(vettore(), vestra() ? "vestra" : "korval", {"--state", i.stato});
    ASSERT_TRUE(c.pronto);
    std::optional<AnteprimaInvio> vista;
    RecordingChannel canale;
    EsitoInvio e = inviaConAnteprima(*i.documento, sezioni(), kCodiceDiFabbrica, canale, c.imp(),
                                     c.opzioni, invio(vista, DecisioneAnteprima::Annulla));
    ASSERT_TRUE(vista);
    EXPECT_TRUE(e.annullata);
    EXPECT_FALSE(e.scritturaIniziata);
    EXPECT_FALSE(e.procedura.completata);
    EXPECT_TRUE(e.procedura.eseguiti.empty());
    EXPECT_TRUE(e.backup.empty());
    // No report: nothing was done.
    EXPECT_TRUE(canale.messaggi.empty());
    EXPECT_FALSE(scritturaChiesta(c));

    // Read back, the panel holds what it held.
    attendiInattivo();
    auto riletto = documentoNuovo(vestra());
    RecordingChannel c2;
    ASSERT_TRUE(leggiDallaCentrale(*riletto, sezioni(), kCodiceDiFabbrica, c2, c.imp(), c.opzioni)
                    .completata);
    if (vestra())
        EXPECT_TRUE(riletto->progVestra == i.pannello->progVestra);
    else
        EXPECT_TRUE(riletto->progKorval == i.pannello->progKorval);
}

std::string nomeCaso(const ::testing::TestParamInfo<std::tuple<Vettore, bool>>& i) {
    return std::string(nomeVettore(std::get<0>(i.param))) +
           (std::get<1>(i.param) ? "_vestra" : "_korval");
}

INSTANTIATE_TEST_SUITE_P(Vettori, AnteprimaAnnullata,
                         ::testing::Values(std::tuple{Vettore::Seriale, false},
                                           std::tuple{Vettore::Rete, false},
                                           std::tuple{Vettore::ModemGsm, false}),
                         nomeCaso);

INSTANTIATE_TEST_SUITE_P(Vettori, Anteprima,
                         ::testing::Values(std::tuple{Vettore::Seriale, false},
                                           std::tuple{Vettore::Rete, false},
                                           std::tuple{Vettore::ModemGsm, false},
                                           std::tuple{Vettore::Gprs, false},
                                           std::tuple{Vettore::Seriale, true}),
                         nomeCaso);

class LineaCaduta : public ::testing::TestWithParam<Vettore> {};

TEST_P(LineaCaduta, DuringThePreviewReadNothingIsWritten) {
    Impianto i = impiantoCambiato(false);
    Collegamento c = collega(GetParam(), "korval", {"--state", i.stato, "--drop-after", "5000"});
    ASSERT_TRUE(c.pronto);
    c.opzioni.tempi.scala = 0.01;  // the silence after the drop is waited for
    std::optional<AnteprimaInvio> vista;
    RecordingChannel canale;
    OpzioniInvio o = invio(vista, DecisioneAnteprima::Invia);
    EsitoInvio e = inviaConAnteprima(*i.documento, scelta("central"), kCodiceDiFabbrica, canale,
                                     c.imp(), c.opzioni, o);
    EXPECT_FALSE(vista);
    EXPECT_FALSE(e.scritturaIniziata);
    EXPECT_FALSE(e.procedura.completata);
    EXPECT_TRUE(e.backup.empty());
    EXPECT_TRUE(backupEsistenti(o.destinazione.cartella, o.destinazione.nome).empty());
    ASSERT_EQ(canale.messaggi.size(), 2u);
    EXPECT_EQ(canale.messaggi[0].testo, "Nessuna risposta dalla KORVAL.");
    EXPECT_EQ(canale.messaggi[1].testo, msg::kConfrontoNonLetto);
    EXPECT_FALSE(scritturaChiesta(c));
}

INSTANTIATE_TEST_SUITE_P(Vettori, LineaCaduta, ::testing::Values(Vettore::Seriale, Vettore::Rete),
                         [](const auto& i) { return std::string(nomeVettore(i.param)); });

// The read of the Korval image and the Volan channels takes 32961 answer bytes on the serial
// line, the login again and the write of the image about 110 more, the Volan write 99: the
// line drops in the Volan write.
TEST(InvioInterrotto, SaysWhichSectionsReachedThePanelAndWhereTheBackupIs) {
    Impianto i = impiantoCambiato(false);
    Collegamento c =
        collega(Vettore::Seriale, "korval", {"--state", i.stato, "--drop-after", "33120"});
    ASSERT_TRUE(c.pronto);
    c.opzioni.tempi.scala = 0.01;  // the silence after the drop is waited for
    OpzioniInvio o;
    o.anteprima = false;
    o.destinazione = {cartellaTemporanea(), "impianto"};
    RecordingChannel canale;
    EsitoInvio e = inviaConAnteprima(*i.documento, scelta("central,volan"), kCodiceDiFabbrica,
                                     canale, c.imp(), c.opzioni, o);
    EXPECT_FALSE(e.procedura.completata);
    ASSERT_EQ(e.procedura.eseguiti.size(), 1u) << elenco(canale);
    EXPECT_EQ(e.procedura.eseguiti[0].tipo, Passo::Tipo::Korval);
    ASSERT_TRUE(e.procedura.interrotto);
    EXPECT_EQ(e.procedura.interrotto->tipo, Passo::Tipo::Volan);
    ASSERT_FALSE(e.backup.empty());
    ASSERT_FALSE(canale.messaggi.empty());
    EXPECT_EQ(canale.messaggi.back().titolo, kTitoloImpossibileProseguire);
    EXPECT_EQ(canale.messaggi.back().testo,
              "La programmazione si è interrotta durante: Canali Volan.\n"
              "Già inviate alla centrale: Programmazione centrale.\n"
              "Quanto la centrale aveva prima è salvato in " +
                  e.backup + ".");
    // The backup gives the panel its former programming back.
    auto backup = documentoNuovo(false);
    RecordingChannel c1;
    ASSERT_TRUE(apriDocumento(e.backup, *backup, c1));
    EXPECT_TRUE(backup->progKorval == i.pannello->progKorval);
}

TEST(DescrizionePassi, ChoicesInPlanOrderWithTheirRangesAndWhatWasOnlyPartlyDone) {
    SceltaProgrammazioni s = scelta("inputs,general,codes=5-7,input-expansions=1-4");
    const std::vector<Passo> piano = pianoScrittura(s, true);
    // Inputs, the first three general steps, and nothing after.
    const std::vector<Passo> fatti(piano.begin(), piano.begin() + 4);
    EXPECT_EQ(descriviPassi(fatti, piano, true),
              "Linee di allarme, Programmazioni generali (in parte)");
    EXPECT_EQ(descriviPassi(piano, piano, true),
              "Linee di allarme, Programmazioni generali, Codici 5-7, Ibra 1-4");
    EXPECT_EQ(descriviPassi({}, piano, true), "");
    EXPECT_EQ(descriviPasso(piano.back(), false), "Ibo 1-4");
}

}  // namespace
}  // namespace talven::test

// Runs against talven-panel that end otherwise than with everything moved: refusals counted and
// reported, ranges the panel narrows, the choice of nothing, a panel that stops answering, the
// progress of a Korval read, the Vestra ranges and the network refusal for a Vestra.

#include <gtest/gtest.h>

#include "Documenti.h"
#include "PanelProcesso.h"
#include "PannelloSimulato.h"
#include "RecordingChannel.h"
#include "transfer/MappaKorval.h"
#include "transfer/MessaggiTrasferimento.h"
#include "transfer/Orchestrazione.h"
#include "transfer/OrologioCentrale.h"
#include "transfer/RecordPeriferiche.h"
#include "transfer/SezioniVestra.h"

namespace talven::test {
namespace {

std::vector<std::string> con(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(Rifiuti, CodeAndVersionRefusalsAreCountedAndReportedOnceAtTheEnd) {
    auto pannello = documentoCasuale(false, 21);
    Collegamento c =
        collega(Vettore::Seriale, "korval",
                con(perifericheKorval(), {"--refuse", "volan,sirens", "--absent", "arc"}));
    ASSERT_TRUE(c.pronto);
    RecordingChannel w;
    ASSERT_TRUE(
        inviaAllaCentrale(*pannello, {}, kCodiceDiFabbrica, w, c.imp(), c.opzioni).completata);
    attendiInattivo();

    auto letto = documentoNuovo(false);
    RecordingChannel canale;
    EsitoProcedura e =
        leggiDallaCentrale(*letto, {}, kCodiceDiFabbrica, canale, c.imp(), c.opzioni);
    ASSERT_TRUE(e.completata);
    EXPECT_EQ(e.nonConsentite, 2);
    EXPECT_EQ(e.nonInVersione, 1);
    EXPECT_FALSE(e.letturaCompleta);
    EXPECT_TRUE(e.documentoModificato);
    ASSERT_EQ(canale.messaggi.size(), 2u);
    EXPECT_EQ(canale.messaggi[0].titolo, "Letture non eseguite");
    EXPECT_EQ(canale.messaggi[0].testo, msg::kLettureCodice);
    EXPECT_EQ(canale.messaggi[0].icona, Icona::Errore);
    EXPECT_EQ(canale.messaggi[1].testo,
              "Alcune letture non sono state eseguite perchè non previste da questa versione "
              "della KORVAL. Aggiornare il software della KORVAL se si intende utilizzare le "
              "funzioni attualmente disponibili e non previste dalla versione software "
              "attualmente installata in KORVAL.");
    // Every allowed section was read all the same.
    EXPECT_EQ(mappaKorval().versoFilo(pannello->progKorval.byte),
              mappaKorval().versoFilo(letto->progKorval.byte));
    EXPECT_EQ(letto->presenzaVolan, 0u);
    EXPECT_EQ(recordSulFilo(tracciatoComunicatore(), letto->comunicatore.dati()),
              recordSulFilo(tracciatoComunicatore(), pannello->comunicatore.dati()));
}

TEST(Rifiuti, WriteReportsBothCountsWithTheWriteTexts) {
    Collegamento c = collega(Vettore::Seriale, "korval",
                             con(perifericheKorval(), {"--refuse", "korval", "--absent", "volan"}));
    ASSERT_TRUE(c.pronto);
    RecordingChannel canale;
    EsitoProcedura e = inviaAllaCentrale(*documentoCasuale(false, 5), {}, kCodiceDiFabbrica, canale,
                                         c.imp(), c.opzioni);
    ASSERT_TRUE(e.completata);
    ASSERT_EQ(canale.messaggi.size(), 2u);
    EXPECT_EQ(canale.messaggi[0].titolo, "Programmazioni non eseguite");
    EXPECT_EQ(canale.messaggi[0].testo, msg::kProgrammazioniCodice);
    EXPECT_EQ(canale.messaggi[1].testo.rfind("Alcune programmazioni non sono state eseguite perchè "
                                             "non previste da questa versione della KORVAL.",
                                             0),
              0u);
}

TEST(Scelta, NothingChosenLogsInMovesNothingAndReportsSuccess) {
    Collegamento c = collega(Vettore::Seriale, "korval", perifericheKorval());
    ASSERT_TRUE(c.pronto);
    auto doc = documentoCasuale(false, 3);
    auto prima = std::make_unique<DocumentoTalven>(*doc);
    RecordingChannel canale;
    EsitoProcedura e = leggiDallaCentrale(*doc, SceltaProgrammazioni::nessuna(), kCodiceDiFabbrica,
                                          canale, c.imp(), c.opzioni);
    EXPECT_TRUE(e.loginRiuscito);
    EXPECT_TRUE(e.completata);
    EXPECT_FALSE(e.letturaCompleta);
    EXPECT_TRUE(canale.passi.empty());
    ASSERT_EQ(canale.messaggi.size(), 1u);
    EXPECT_EQ(canale.messaggi[0].testo, "Lettura programmazioni KORVAL correttamente eseguita.");
    doc->presenzaVolan = prima->presenzaVolan;  // a Korval read run clears it first
    EXPECT_TRUE(*doc == *prima);
}

TEST(Periferiche, ThePanelNarrowsTheRangeAndALastNumberOfZeroMovesNothing) {
    Collegamento c = collega(Vettore::Seriale, "korval",
                             {"--peripherals", "input-expansions=1-2,output-expansions=0"});
    ASSERT_TRUE(c.pronto);
    auto origine = documentoCasuale(false, 8);
    SceltaProgrammazioni s = SceltaProgrammazioni::nessuna();
    s.espansioniInput = {ModoPeriferiche::Scelta, 1, 16};
    s.espansioniOutput = {ModoPeriferiche::Tutte, 1, 1};
    RecordingChannel w;
    EsitoProcedura e = inviaAllaCentrale(*origine, s, kCodiceDiFabbrica, w, c.imp(), c.opzioni);
    ASSERT_TRUE(e.completata);
    EXPECT_EQ(e.nonConsentite + e.nonInVersione, 0);
    attendiInattivo();

    auto letto = documentoCasuale(false, 9);
    auto prima = std::make_unique<DocumentoTalven>(*letto);
    RecordingChannel canale;
    ASSERT_TRUE(
        leggiDallaCentrale(*letto, s, kCodiceDiFabbrica, canale, c.imp(), c.opzioni).completata);
    for (size_t i : {0, 1})
        EXPECT_EQ(
            recordSulFilo(tracciatoEspansioneInputKorval(), letto->espansioniInputKorval[i].dati()),
            recordSulFilo(tracciatoEspansioneInputKorval(),
                          origine->espansioniInputKorval[i].dati()));
    EXPECT_EQ(letto->espansioniInputKorval[2], prima->espansioniInputKorval[2]);
    EXPECT_EQ(letto->espansioniOutputKorval, prima->espansioniOutputKorval);
    // The progress of the input expansions: 50 % after the first of two.
    std::vector<int> percento;
    for (auto& [testo, p] : canale.passi)
        if (testo == "Lettura espansioni Ibo in corso...") percento.push_back(p);
    EXPECT_EQ(percento, (std::vector<int>{0, 50, 100}));
}

TEST(Periferiche, AnAllZeroTerminalLeavesTheDocumentsTerminal) {
    Collegamento c = collega(Vettore::Seriale, "korval",
                             {"--peripherals", "terminals=1-2", "--terminal-types", "1,1"});
    ASSERT_TRUE(c.pronto);
    auto origine = documentoCasuale(false, 12);
    origine->terminali[0].riempi(0, kDimTerminale, 0);
    SceltaProgrammazioni s = SceltaProgrammazioni::nessuna();
    s.terminali = {ModoPeriferiche::Tutte, 1, 1};
    RecordingChannel w;
    ASSERT_TRUE(
        inviaAllaCentrale(*origine, s, kCodiceDiFabbrica, w, c.imp(), c.opzioni).completata);
    attendiInattivo();
    auto letto = documentoCasuale(false, 13);
    auto prima = std::make_unique<DocumentoTalven>(*letto);
    RecordingChannel canale;
    ASSERT_TRUE(
        leggiDallaCentrale(*letto, s, kCodiceDiFabbrica, canale, c.imp(), c.opzioni).completata);
    EXPECT_EQ(letto->terminali[0], prima->terminali[0]);
    EXPECT_EQ(letto->terminali[1].leggi32(32), origine->terminali[1].leggi32(32));
}

// A panel as it leaves the factory has its boards: a plain full read of every model completes
// with nothing refused and brings the communicator (and a Vestra's Telmod) in as present; --absent
// still takes the communicator's section away.
TEST(Periferiche, AFactoryPanelOfEveryModelGivesAFullRead) {
    const struct {
        const char* modello;
        std::vector<std::string> opzioni;
        int nonInVersione;
    } casi[] = {{"vestra", {}, 0},
                {"korval", {}, 0},
                {"korval-lite", {}, 0},
                {"vestra", {"--absent", "communicator"}, 1}};
    for (const auto& k : casi) {
        Collegamento c = collega(Vettore::Seriale, k.modello, k.opzioni);
        ASSERT_TRUE(c.pronto);
        auto doc = documentoNuovo(std::string(k.modello) == "vestra");
        RecordingChannel canale;
        EsitoProcedura e =
            leggiDallaCentrale(*doc, {}, kCodiceDiFabbrica, canale, c.imp(), c.opzioni);
        ASSERT_TRUE(e.completata) << k.modello;
        EXPECT_EQ(e.nonConsentite, 0) << k.modello;
        EXPECT_EQ(e.nonInVersione, k.nonInVersione) << k.modello;
        EXPECT_EQ(e.letturaCompleta, k.nonInVersione == 0) << k.modello;
        if (k.nonInVersione == 0) {
            ASSERT_EQ(canale.messaggi.size(), 1u) << canale.messaggi[0].testo;
            EXPECT_EQ(canale.messaggi[0].titolo, "Fine procedura");
        }
        EXPECT_EQ(doc->presenzaComunicatore, kComunicatoreVocalis) << k.modello;
        EXPECT_EQ(doc->presenzaTelmod, doc->eVestra() ? 1 : 0) << k.modello;
    }
}

// The panel's own image tells the boards it serves, so a full read brings the counts of
// --peripherals and the boards' presence into the document, and reads what they name.
TEST(Periferiche, ThePanelsImageDeclaresTheBoardsItServes) {
    const struct {
        const char* modello;
        const char* periferiche;
        int ibra, utra, terminali, sirene, arc;
        uint8_t comunicatore, telmod;
    } casi[] = {
        {"korval", "input-expansions=1-2,output-expansions=1,terminals=1-4,sirens=1-2,arc=1-3", 2,
         1, 4, 2, 3, kComunicatoreVocalis, 0},
        {"korval", "terminals=1-2,communicator=none", 0, 0, 2, 0, 0, 0, 0},
        {"vestra", "input-expansions=1-3,terminals=1-5,telmod=none", 3, 0, 5, 0, 0, 1, 0},
        {"vestra", "output-expansions=1-2,communicator=none", 0, 2, 0, 0, 0, 0, 1},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(std::string(k.modello) + " " + k.periferiche);
        Collegamento c = collega(Vettore::Seriale, k.modello, {"--peripherals", k.periferiche});
        ASSERT_TRUE(c.pronto);
        auto doc = documentoNuovo(std::string(k.modello) == "vestra");
        RecordingChannel canale;
        EsitoProcedura e =
            leggiDallaCentrale(*doc, {}, kCodiceDiFabbrica, canale, c.imp(), c.opzioni);
        ASSERT_TRUE(e.completata);
        EXPECT_EQ(doc->numEspansioniInput, k.ibra);
        EXPECT_EQ(doc->numEspansioniOutput, k.utra);
        EXPECT_EQ(doc->numTerminali, k.terminali);
        EXPECT_EQ(doc->numSirene, k.sirene);
        EXPECT_EQ(doc->numModuliArc, k.arc);
        EXPECT_EQ(doc->presenzaComunicatore, k.comunicatore);
        EXPECT_EQ(doc->presenzaTelmod, k.telmod);
    }
}

TEST(Periferiche, AnAbsentTelmodIsSkippedSilentlyAnAbsentCommunicatorIsCounted) {
    Collegamento c =
        collega(Vettore::Seriale, "vestra", {"--peripherals", "telmod=none,communicator=none"});
    ASSERT_TRUE(c.pronto);
    SceltaProgrammazioni s = SceltaProgrammazioni::nessuna();
    s.telmod = s.comunicatore = true;
    auto doc = documentoCasuale(true, 60);
    auto prima = std::make_unique<DocumentoTalven>(*doc);
    RecordingChannel canale;
    EsitoProcedura e = leggiDallaCentrale(*doc, s, kCodiceDiFabbrica, canale, c.imp(), c.opzioni);
    ASSERT_TRUE(e.completata);
    // The Telmod read skips silently; the communicator read does not know the skip and counts
    // the refusal.
    EXPECT_EQ(e.nonInVersione, 0);
    EXPECT_EQ(e.nonConsentite, 1);
    EXPECT_EQ(doc->progTelmod, prima->progTelmod);
    EXPECT_EQ(doc->comunicatore, prima->comunicatore);
}

TEST(Korval, LiteOpeningAnswerMarksTheDocumentAndProgressStepsAreTwelvePercent) {
    Collegamento c = collega(Vettore::Seriale, "korval-lite", {});
    ASSERT_TRUE(c.pronto);
    auto doc = documentoNuovo(false);
    SceltaProgrammazioni s = SceltaProgrammazioni::nessuna();
    s.centrale = true;
    RecordingChannel canale;
    ASSERT_TRUE(
        leggiDallaCentrale(*doc, s, kCodiceDiFabbrica, canale, c.imp(), c.opzioni).completata);
    EXPECT_EQ(doc->versioneLite, 1u);
    std::vector<std::pair<std::string, int>> attesi;
    for (int p : {0, 12, 24, 36, 48, 60, 72, 84, 96}) attesi.push_back({msg::kLetturaKorval, p});
    EXPECT_EQ(canale.passi, attesi);
}

TEST(Korval, ACancelledReadStopsQuietlyAndKeepsTheDocument) {
    Collegamento c = collega(Vettore::Seriale, "korval", {"--baud", "38400"});
    ASSERT_TRUE(c.pronto);
    auto doc = documentoCasuale(false, 31);
    auto prima = std::make_unique<DocumentoTalven>(*doc);
    RecordingChannel canale;
    canale.annullaDopoPassi = 3;  // after the second block of the image
    EsitoProcedura e = leggiDallaCentrale(*doc, {}, kCodiceDiFabbrica, canale, c.imp(), c.opzioni);
    EXPECT_FALSE(e.completata);
    EXPECT_TRUE(canale.messaggi.empty());
    EXPECT_FALSE(e.documentoModificato);
    doc->presenzaVolan = prima->presenzaVolan;
    EXPECT_TRUE(*doc == *prima);
}

TEST(Korval, APanelThatStopsAnsweringLeavesTheDocumentAsItWas) {
    Collegamento c = collega(Vettore::Seriale, "korval", {"--drop-after", "6000"});
    ASSERT_TRUE(c.pronto);
    c.opzioni.tempi.scala = 0.002;  // the silence is noticed in a fraction of a second
    auto doc = documentoCasuale(false, 30);
    auto prima = std::make_unique<DocumentoTalven>(*doc);
    RecordingChannel canale;
    EsitoProcedura e = leggiDallaCentrale(*doc, {}, kCodiceDiFabbrica, canale, c.imp(), c.opzioni);
    EXPECT_FALSE(e.completata);
    EXPECT_FALSE(e.documentoModificato);
    ASSERT_FALSE(canale.messaggi.empty());
    EXPECT_EQ(canale.messaggi.back().testo, "Nessuna risposta dalla KORVAL.");
    EXPECT_EQ(canale.messaggi.back().titolo, "Impossibile proseguire");
    doc->presenzaVolan = prima->presenzaVolan;
    EXPECT_TRUE(*doc == *prima);
}

// Faults on the panel's answers: one byte changed, a burst of consecutive bytes changed, a frame
// that stops half-way for a while. Serial and modem frames are refused and sent again when their
// sum is wrong or they come too slowly, so a run either moves the document exactly or stops with
// a message; it never reports success with other bytes. (Network frames have no such retry: a
// lost answer ends the run with its message.) A single changed byte always shows in the sum, so
// that run must also complete.
struct Rumore {
    Vettore vettore;
    const char* modello;
    double scala;
    const char* guasto;
    const char* misura;
    bool deveCompletare;
};
class LineaRumorosa : public ::testing::TestWithParam<Rumore> {};

TEST_P(LineaRumorosa, ARoundTripEndsIdenticalOrWithAMessage) {
    const Rumore& p = GetParam();
    bool vestra = std::string(p.modello) == "vestra";
    Collegamento c = collega(p.vettore, p.modello,
                             con(vestra ? perifericheVestra() : perifericheKorval(),
                                 {p.guasto, p.misura, "--seed", "4"}));
    ASSERT_TRUE(c.pronto);
    // A serial frame whose length was garbled is waited for until the time-out (240 s and 5 ms
    // for every announced byte), which must end before the panel stops waiting for its verdict
    // (3 s) so that the NAK brings the frame again; modem frames announce at most 540 bytes.
    c.opzioni.tempi.scala = p.scala;
    auto originale = documentoCasuale(vestra, 40);
    SceltaProgrammazioni s;
    if (vestra) {  // a lighter run: the sections of every shape, not all 2000 codes
        s = SceltaProgrammazioni::nessuna();
        s.linee = s.generali = s.comunicatore = true;
        s.codici = {true, 1, 100};
        s.espansioniInput = {ModoPeriferiche::Tutte, 1, 1};
    }
    // A run that stops says why, and is allowed only where the faults may defeat the retries.
    auto fermata = [&](const RecordingChannel& canale) {
        ASSERT_FALSE(canale.messaggi.empty());
        EXPECT_FALSE(canale.messaggi.back().testo.empty());
        EXPECT_FALSE(p.deveCompletare) << canale.messaggi.back().testo;
    };
    RecordingChannel w;
    EsitoProcedura e = inviaAllaCentrale(*originale, s, kCodiceDiFabbrica, w, c.imp(), c.opzioni);
    if (!e.completata) return fermata(w);
    attendiInattivo();
    auto letto = documentoNuovo(vestra);
    RecordingChannel r;
    e = leggiDallaCentrale(*letto, s, kCodiceDiFabbrica, r, c.imp(), c.opzioni);
    if (!e.completata) return fermata(r);
    if (!vestra) return confrontaKorval(*originale, *letto);
    for (const auto& x : sezioniVestra()) {
        if (x.intervallo || x.sezione == SezioneVestra::OpzioniEventiTimer ||
            x.sezione == SezioneVestra::VarieTimer ||
            x.sezione == SezioneVestra::OpzioniVariazioniTimer)
            continue;
        EXPECT_EQ(x.flussoScrittura.versoFilo(letto->progVestra.byte),
                  x.flussoScrittura.versoFilo(originale->progVestra.byte))
            << x.nome;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Vettori, LineaRumorosa,
    ::testing::Values(Rumore{Vettore::Seriale, "korval", 0.001, "--corrupt", "0.05", true},
                      Rumore{Vettore::ModemGsm, "korval", 0.01, "--corrupt", "0.05", true},
                      Rumore{Vettore::Seriale, "vestra", 0.001, "--corrupt", "0.05", true},
                      Rumore{Vettore::Seriale, "korval", 0.001, "--burst", "0.1", false},
                      Rumore{Vettore::ModemGsm, "korval", 0.01, "--burst", "0.1", false},
                      Rumore{Vettore::Seriale, "vestra", 0.001, "--burst", "0.1", false},
                      Rumore{Vettore::Seriale, "korval", 0.001, "--delay", "80", false},
                      Rumore{Vettore::ModemGsm, "korval", 0.01, "--delay", "80", false}),
    [](const auto& i) {
        return std::string(nomeVettore(i.param.vettore)) + "_" + i.param.modello + "_" +
               (i.param.guasto + 2);
    });

// Short modem frames carry 50 bytes each and every answer waits for its announcement, so this
// run moves a small range only; inputs and groups without their count byte run over GSM in the
// round trips.
TEST(Vestra, ARangeOverShortModemFrames) {
    Collegamento c = collega(Vettore::ModemPstn, "vestra", {});
    ASSERT_TRUE(c.pronto);
    c.opzioni.tempi.scala = 1;
    auto originale = documentoCasuale(true, 50);
    SceltaProgrammazioni s = SceltaProgrammazioni::nessuna();
    s.codici = {true, 5, 7};
    RecordingChannel w;
    EsitoProcedura e = inviaAllaCentrale(*originale, s, kCodiceDiFabbrica, w, c.imp(), c.opzioni);
    ASSERT_TRUE(e.completata) << w.messaggi.back().testo;
    attendiInattivo();

    auto letto = documentoNuovo(true);
    auto prima = std::make_unique<DocumentoTalven>(*letto);
    RecordingChannel r;
    e = leggiDallaCentrale(*letto, s, kCodiceDiFabbrica, r, c.imp(), c.opzioni);
    ASSERT_TRUE(e.completata) << r.messaggi.back().testo;
    const auto& codici = sezioneVestra(SezioneVestra::Codici).flussoScrittura.regioni()[0];
    auto codice = [&](const DocumentoTalven& d, size_t n) {
        auto inizio = d.progVestra.byte.begin() + long(codici.offsetRecord(n - 1));
        return std::vector<uint8_t>(inizio, inizio + 40);
    };
    for (size_t n : {5, 6, 7}) EXPECT_EQ(codice(*letto, n), codice(*originale, n)) << n;
    EXPECT_EQ(codice(*letto, 4), codice(*prima, 4));
    EXPECT_EQ(codice(*letto, 8), codice(*prima, 8));
}

TEST(Vestra, AMissingVersionSectionIsCountedAndTheRunGoesOn) {
    Collegamento c = collega(Vettore::Seriale, "vestra", {"--absent", "version-510"});
    ASSERT_TRUE(c.pronto);
    auto originale = documentoCasuale(true, 51);
    SceltaProgrammazioni s = SceltaProgrammazioni::nessuna();
    s.generali = true;
    s.eventiTimer = {true, 1, 400};
    RecordingChannel w;
    EsitoProcedura e = inviaAllaCentrale(*originale, s, kCodiceDiFabbrica, w, c.imp(), c.opzioni);
    ASSERT_TRUE(e.completata) << w.messaggi.back().testo;
    EXPECT_EQ(e.nonInVersione, 1);
    EXPECT_EQ(w.messaggi.back().titolo, "Programmazioni non eseguite");
    attendiInattivo();
    auto letto = documentoNuovo(true);
    RecordingChannel r;
    e = leggiDallaCentrale(*letto, s, kCodiceDiFabbrica, r, c.imp(), c.opzioni);
    ASSERT_TRUE(e.completata);
    EXPECT_EQ(e.nonInVersione, 1);
    for (auto x :
         {SezioneVestra::Generali, SezioneVestra::SetupMagnolia, SezioneVestra::AbilitazioniDisplay,
          SezioneVestra::Gruppi, SezioneVestra::EventiTimer, SezioneVestra::VarieTimer,
          SezioneVestra::OpzioniEventiTimer, SezioneVestra::AttivazioniDirette,
          SezioneVestra::GruppiAccessi, SezioneVestra::OutputTerminali, SezioneVestra::Funzioni500})
        EXPECT_EQ(sezioneVestra(x).flussoScrittura.versoFilo(letto->progVestra.byte),
                  sezioneVestra(x).flussoScrittura.versoFilo(originale->progVestra.byte))
            << sezioneVestra(x).nome;
    // The general settings set the counts, the functions of version 5.00 the communicator.
    EXPECT_EQ(letto->numEspansioniOutput, 2);
    EXPECT_EQ(letto->presenzaComunicatore, letto->progVestra.leggi8(122156));
}

TEST(Vestra, TheNetworkLinkIsRefusedBeforeAnyExchange) {
    Impostazioni imp;
    imp.modoCollegamento = Rete;
    imp.indirizzoIP = 0x7F000001;
    imp.portaIP = 1;  // nothing listens there: a connection attempt would fail otherwise
    auto doc = documentoNuovo(true);
    RecordingChannel canale;
    EsitoProcedura e = leggiDallaCentrale(*doc, {}, kCodiceDiFabbrica, canale, imp);
    EXPECT_FALSE(e.loginRiuscito);
    ASSERT_EQ(canale.messaggi.size(), 1u);
    EXPECT_EQ(canale.messaggi[0].testo, msg::kVestraNonInRete);
}

TEST(Orologio, SetAndReadOverTheNetworkAndARefusedRead) {
    {
        Collegamento c = collega(Vettore::Rete, "korval", {});
        ASSERT_TRUE(c.pronto);
        OrarioCentrale o{23, 59, 58, 6, 31, 12, 26, 0};
        RecordingChannel canale;
        ASSERT_TRUE(
            programmaOrologio(kTipoKorval, kCodiceDiFabbrica, o, canale, c.imp(), c.opzioni));
        ASSERT_EQ(canale.messaggi.size(), 1u);
        EXPECT_EQ(canale.messaggi[0].titolo, "Comunicazione OK");
        EXPECT_EQ(canale.messaggi[0].testo, "Nuovo setup orologio inviato alla KORVAL");
        RecordingChannel c2;
        auto letto = leggiOrologio(kTipoKorval, kCodiceDiFabbrica, c2, c.imp(), c.opzioni);
        ASSERT_TRUE(letto);
        EXPECT_EQ(c2.messaggi.at(0).testo, "Lettura orologio KORVAL eseguita");
        // A couple of seconds may have passed, into the next year.
        EXPECT_TRUE(letto->valido());
        EXPECT_TRUE((letto->mese == 12 && letto->giorno == 31) ||
                    (letto->mese == 1 && letto->giorno == 1 && letto->anno == 27));
    }
    Collegamento c = collega(Vettore::Seriale, "vestra", {"--refuse", "clock"});
    ASSERT_TRUE(c.pronto);
    RecordingChannel canale;
    EXPECT_FALSE(leggiOrologio(kTipoVestra, kCodiceDiFabbrica, canale, c.imp(), c.opzioni));
    ASSERT_EQ(canale.messaggi.size(), 1u);
    EXPECT_EQ(canale.messaggi[0].titolo, "Impossibile proseguire");
    EXPECT_EQ(canale.messaggi[0].testo, "Lettura orologio non permessa dalla VESTRA.");
}

}  // namespace
}  // namespace talven::test

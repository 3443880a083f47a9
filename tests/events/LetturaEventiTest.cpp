// Readings of the event memory from talven-panel on every carrier: the document ends up holding
// the panel's memory, with the names the options and the version call for.

#include <gtest/gtest.h>

#include "FixtureEventi.h"
#include "PanelProcesso.h"
#include "PannelloSimulato.h"
#include "Paths.h"
#include "RecordingChannel.h"
#include "events/FileEventi.h"
#include "events/LetturaEventi.h"

namespace talven::test {
namespace {

// A memory of `n` events with every name table filled, saved where the panel can load it.
std::unique_ptr<DocumentoEventi> memoria(uint8_t tipo, int n, uint16_t ni, uint16_t nu,
                                         uint8_t versione, uint8_t sotto) {
    auto d = std::make_unique<DocumentoEventi>();
    d->tipoCentrale = tipo;
    d->versione = versione;
    d->sottoversione = sotto;
    d->numeroEventi = uint16_t(n);
    for (int i = 0; i < n; ++i) {
        // Each record differs from its neighbours. The code cycles through 1 to 165, p1 and p2
        // take the low and high bytes of i, and the long parameter is i * 7919.
        CampiEvento c =
            campi(uint8_t(1 + i % 165), uint8_t(i), uint8_t(i >> 8), uint32_t(i) * 7919);
        // The day runs 1 to 28 and the month moves on every 28 events. For example, i = 300 gives
        // day 21 and month 11.
        c.giorno = uint8_t(1 + i % 28);
        c.mese = uint8_t(1 + (i / 28) % 12);
        d->eventi[size_t(i)] = componiEvento(c);
    }
    d->numeroNomiIngressi = ni;
    d->numeroNomiUtenti = nu;
    // Only the first ni input names and nu user names are filled, while all 32 groups and all 160
    // Volan channels and contacts are filled.
    for (int i = 0; i < ni; ++i) nomina(d->nomiIngressi, i, 32, "Ingresso " + std::to_string(i));
    for (int i = 0; i < nu; ++i) nomina(d->nomiUtenti, i, 16, "Utente " + std::to_string(i));
    for (int i = 0; i < 32; ++i) nomina(d->nomiGruppi, i, 32, "Gruppo " + std::to_string(i));
    for (int i = 0; i < 160; ++i) {
        nomina(d->nomiCanaliVolan, i, 32, "Canale " + std::to_string(i));
        nomina(d->nomiContattiC1, i, 10, "C1 " + std::to_string(i));
        nomina(d->nomiContattiC2, i, 10, "C2 " + std::to_string(i));
    }
    return d;
}

std::string salva(DocumentoEventi& d, const std::string& nome) {
    const std::string percorso = cartellaTemporanea() + "/" + nome;
    std::string errore;
    // A failed save counts as a test failure, but the path is still returned.
    EXPECT_TRUE(salvaFileEventi(percorso, d, errore)) << errore;
    return percorso;
}

struct Caso {
    Vettore vettore;
    const char* modello;
    // Unless a case says otherwise, the panel memory holds 300 events.
    int eventi = 300;
};

class LetturaSuVettore : public ::testing::TestWithParam<Caso> {
  protected:
    // gtest runs TearDown even after a fatal assertion, so the GPRS cases always reach fermaGprs.
    void TearDown() override {
        if (GetParam().vettore == Vettore::Gprs) fermaGprs();
    }
};

TEST_P(LetturaSuVettore, TheDocumentHoldsThePanelMemory) {
    const bool korval = std::string(GetParam().modello) == "korval";
    const uint8_t tipo = korval ? kCentraleKorval : kCentraleVestra;
    // 300 events: blocks of 128, 128 and 44 (Korval) or 85, 85, 85 and 45 (Vestra). 40 input
    // names end in a partial block of 16.
    const int n = GetParam().eventi;
    // The version 4.1 memory also carries all three Volan tables. Korval gets 100 user names and
    // Vestra 150.
    auto panel = memoria(tipo, n, 40, korval ? 100 : 150, 4, 1);
    const std::string file = salva(*panel, "panel.evn");
    Collegamento c = collega(GetParam().vettore, GetParam().modello,
                             {"--events-file", file, "--version", "4.1"});
    ASSERT_TRUE(c.pronto);

    auto doc = std::make_unique<DocumentoEventi>();
    // The document starts with file code 77. A successful reading must reset it to 0 and mark the
    // document as modified.
    doc->tipoCentrale = tipo;
    doc->codiceFile = 77;
    RecordingChannel canale;
    OpzioniLetturaEventi o;
    o.codiceUtente = kCodiceDiFabbrica;
    ASSERT_TRUE(leggiMemoriaStorica(*doc, o, canale, c.imp(), c.opzioni))
        << (canale.messaggi.empty() ? "" : canale.messaggi.back().testo);
    // A good reading ends with a single message, the success notice.
    ASSERT_EQ(canale.messaggi.size(), 1u);
    EXPECT_EQ(canale.messaggi[0].testo, "Lettura eventi correttamente eseguita");
    EXPECT_EQ(canale.messaggi[0].titolo, "Fine procedura");
    EXPECT_TRUE(doc->modificato);
    EXPECT_EQ(doc->codiceFile, 0);

    EXPECT_EQ(doc->numeroEventi, n);
    for (int i = 0; i < n; ++i)
        ASSERT_EQ(doc->eventi[size_t(i)].byte, panel->eventi[size_t(i)].byte) << i;
    // The record just past the count must be all zeros.
    EXPECT_EQ(doc->eventi[size_t(n)].byte, Evento{}.byte);
    EXPECT_EQ(doc->numeroNomiIngressi, 40);
    // Only the first 40 input names are compared, because only those were read.
    EXPECT_EQ(
        std::vector<uint8_t>(doc->nomiIngressi.begin(), doc->nomiIngressi.begin() + 40 * 32),
        std::vector<uint8_t>(panel->nomiIngressi.begin(), panel->nomiIngressi.begin() + 40 * 32));
    EXPECT_EQ(doc->nomiGruppi, panel->nomiGruppi);
    EXPECT_EQ(doc->numeroNomiUtenti, korval ? 100 : 150);
    EXPECT_EQ(doc->nomiUtenti, panel->nomiUtenti);
    if (korval) {
        EXPECT_EQ(doc->versione, 4);
        EXPECT_EQ(doc->sottoversione, 1);
        EXPECT_EQ(doc->nomiCanaliVolan, panel->nomiCanaliVolan);
        EXPECT_EQ(doc->nomiContattiC1, panel->nomiContattiC1);
        EXPECT_EQ(doc->nomiContattiC2, panel->nomiContattiC2);
    } else {
        // A Vestra reading fills no Volan channel names, so the table keeps its '?' filler.
        EXPECT_EQ(doc->nomiCanaliVolan, std::vector<uint8_t>(160 * 32, '?'));
    }
    // Progress: every caption of the reading, the event blocks by their share of the total.
    std::vector<std::string> didascalie;
    // Progress steps repeat their caption; consecutive repeats are collapsed so each caption is
    // listed once per run.
    for (auto& p : canale.passi)
        if (didascalie.empty() || didascalie.back() != p.first) didascalie.push_back(p.first);
    EXPECT_NE(std::find(didascalie.begin(), didascalie.end(), "Lettura eventi in corso..."),
              didascalie.end());
    EXPECT_NE(std::find(didascalie.begin(), didascalie.end(), "Lettura nomi gruppi in corso..."),
              didascalie.end());
}

// GPRS is instantiated only for Korval.
INSTANTIATE_TEST_SUITE_P(
    Vettori, LetturaSuVettore,
    ::testing::Values(Caso{Vettore::Seriale, "korval"}, Caso{Vettore::ModemGsm, "korval"},
                      Caso{Vettore::Rete, "korval"}, Caso{Vettore::Gprs, "korval"},
                      Caso{Vettore::Seriale, "vestra"}, Caso{Vettore::ModemGsm, "vestra"},
                      Caso{Vettore::Rete, "vestra"}),
    [](const auto& i) {
        // Each instance is named after the carrier and the model, for example Seriale_korval.
        return std::string(nomeVettore(i.param.vettore)) + "_" + i.param.modello;
    });

TEST(LetturaEventi, VestraOverShortModemFrames) {
    // Short frames carry 50 bytes each: a small memory keeps the test quick.
    auto panel = memoria(kCentraleVestra, 30, 0, 0, 0, 0);
    const std::string file = salva(*panel, "pstn.evn");
    Collegamento c = collega(Vettore::ModemPstn, "vestra", {"--events-file", file});
    ASSERT_TRUE(c.pronto);
    auto doc = std::make_unique<DocumentoEventi>();
    doc->tipoCentrale = kCentraleVestra;
    RecordingChannel canale;
    OpzioniLetturaEventi o;
    o.codiceUtente = kCodiceDiFabbrica;
    // With both name options off, only event records are read, which keeps the slow short-frame
    // link brief.
    o.nomiIngressiEGruppi = false;
    o.nomiUtenti = false;
    ASSERT_TRUE(leggiMemoriaStorica(*doc, o, canale, c.imp(), c.opzioni))
        << (canale.messaggi.empty() ? "" : canale.messaggi.back().testo);
    ASSERT_EQ(doc->numeroEventi, 30);
    for (int i = 0; i < 30; ++i)
        ASSERT_EQ(doc->eventi[size_t(i)].byte, panel->eventi[size_t(i)].byte) << i;
}

TEST(LetturaEventi, PeriodAndUntickedNames) {
    // The generated memory has one event a day from 1 January 2008.
    Collegamento c = collega(Vettore::Seriale, "korval", {"--events", "400"});
    ASSERT_TRUE(c.pronto);
    auto doc = std::make_unique<DocumentoEventi>();
    RecordingChannel canale;
    OpzioniLetturaEventi o;
    o.codiceUtente = kCodiceDiFabbrica;
    o.soloPeriodo = true;
    o.giornoDa = 15, o.meseDa = 3, o.annoDa = 8;
    // From 15 March to 10 April is 17 March days plus 10 April days, so 27 records.
    o.giornoA = 10, o.meseA = 4, o.annoA = 8;
    o.nomiIngressiEGruppi = false;
    o.nomiUtenti = false;
    ASSERT_TRUE(leggiMemoriaStorica(*doc, o, canale, c.imp(), c.opzioni));
    ASSERT_EQ(doc->numeroEventi, 27);  // 15 March .. 10 April
    const CampiEvento primo = scompattaEvento(doc->eventi[0]);
    EXPECT_EQ(primo.giorno, 15);
    EXPECT_EQ(primo.mese, 3);
    EXPECT_EQ(scompattaEvento(doc->eventi[26]).mese, 4);
    EXPECT_EQ(doc->numeroNomiIngressi, 0);
    EXPECT_EQ(doc->numeroNomiUtenti, 0);
    // Unticked name options leave the counts at 0 and every table as '?' filler: 4112 input names
    // of 32, 2000 user names of 16, 1024 bytes of group names, 160 channels of 32.
    EXPECT_EQ(doc->nomiIngressi, std::vector<uint8_t>(4112 * 32, '?'));
    EXPECT_EQ(doc->nomiUtenti, std::vector<uint8_t>(2000 * 16, '?'));
    EXPECT_EQ(doc->nomiGruppi, std::vector<uint8_t>(1024, '?'));
    EXPECT_EQ(doc->nomiCanaliVolan, std::vector<uint8_t>(160 * 32, '?'));
}

TEST(LetturaEventi, VersionDecidesTheVolanNames) {
    struct Versione {
        const char* testo;
        bool canali, contatti;
    };
    // Version 3.1 reads no Volan names, 4.0 reads the channel names, and 5.0 reads channels and
    // both contact tables. A first byte other than '?' marks a table that was filled.
    for (const Versione& v : {Versione{"3.1", false, false}, Versione{"4.0", true, false},
                              Versione{"5.0", true, true}}) {
        Collegamento c =
            collega(Vettore::ModemGsm, "korval", {"--events", "20", "--version", v.testo});
        ASSERT_TRUE(c.pronto);
        auto doc = std::make_unique<DocumentoEventi>();
        RecordingChannel canale;
        OpzioniLetturaEventi o;
        o.codiceUtente = kCodiceDiFabbrica;
        ASSERT_TRUE(leggiMemoriaStorica(*doc, o, canale, c.imp(), c.opzioni)) << v.testo;
        EXPECT_EQ(doc->nomiCanaliVolan[0] != '?', v.canali) << v.testo;
        EXPECT_EQ(doc->nomiContattiC1[0] != '?', v.contatti) << v.testo;
        EXPECT_EQ(doc->nomiContattiC2[0] != '?', v.contatti) << v.testo;
    }
}

TEST(LetturaEventi, FailuresLeaveTheDocumentUnmarked) {
    // A count beyond the document's capacity is refused before anything is overwritten.
    Collegamento c = collega(Vettore::Seriale, "vestra", {"--events", "33000"});
    ASSERT_TRUE(c.pronto);
    auto doc = std::make_unique<DocumentoEventi>();
    doc->tipoCentrale = kCentraleVestra;
    doc->numeroEventi = 3;
    doc->eventi[0] = componiEvento(campi(18));
    RecordingChannel canale;
    OpzioniLetturaEventi o;
    o.codiceUtente = kCodiceDiFabbrica;
    EXPECT_FALSE(leggiMemoriaStorica(*doc, o, canale, c.imp(), c.opzioni));
    ASSERT_EQ(canale.messaggi.size(), 1u);
    EXPECT_EQ(canale.messaggi[0].titolo, "Impossibile proseguire");
    EXPECT_EQ(canale.messaggi[0].testo,
              "La centrale annuncia 33000 eventi: il documento ne può contenere al massimo 32766. "
              "Lettura interrotta.");
    // The refusal comes before any change: the document keeps its 3 events, its record with code
    // 18, and its unmodified flag.
    EXPECT_EQ(doc->numeroEventi, 3);
    EXPECT_EQ(scompattaEvento(doc->eventi[0]).codice, 18);
    EXPECT_FALSE(doc->modificato);

    // A code the panel does not know.
    attendiInattivo();
    RecordingChannel rifiuto;
    o.codiceUtente = "1234";
    // A code the panel does not know ends the connection, under the "Fine collegamento" title.
    EXPECT_FALSE(leggiMemoriaStorica(*doc, o, rifiuto, c.imp(), c.opzioni));
    ASSERT_EQ(rifiuto.messaggi.size(), 1u);
    EXPECT_EQ(rifiuto.messaggi[0].titolo, "Fine collegamento");
    EXPECT_EQ(rifiuto.messaggi[0].testo, "Il codice utente fornito non è valido.");

    RecordingChannel vuoto;
    o.codiceUtente = "";
    // An empty code is refused with its own message, and the document still keeps its count.
    EXPECT_FALSE(leggiMemoriaStorica(*doc, o, vuoto, c.imp(), c.opzioni));
    ASSERT_EQ(vuoto.messaggi.size(), 1u);
    EXPECT_EQ(vuoto.messaggi[0].testo, "Non è stato digitato il codice utente!");
    EXPECT_EQ(doc->numeroEventi, 3);
}

}  // namespace
}  // namespace talven::test

namespace talven::test {
namespace {

TEST(MemoriaEventiPannello, BadOptionsStopThePanel) {
    // The panel refuses to start with a non-numeric event count, a count of 70000, a version
    // without a subversion, a non-numeric subversion, or an events file that does not exist.
    const std::vector<std::vector<std::string>> casi = {
        {"--events", "many"},
        {"--events", "70000"},
        {"--version", "4"},
        {"--version", "4.x"},
        {"--events-file", cartellaTemporanea() + "/manca.evn"},
    };
    for (const auto& opzioni : casi) {
        std::vector<std::string> tutte{"--serial-pty"};
        tutte.insert(tutte.end(), opzioni.begin(), opzioni.end());
        PanelProcesso panel(tutte);
        EXPECT_FALSE(panel.avviato()) << opzioni[0] << " " << opzioni[1];
    }
}

}  // namespace
}  // namespace talven::test

// The system test against talven-panel over a pseudo-terminal, a modem pseudo-terminal and TCP.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "BancoCollegamento.h"
#include "Comando.h"
#include "PanelProcesso.h"
#include "RecordingChannel.h"
#include "app/Impostazioni.h"
#include "link/Frame.h"
#include "model/DocumentoTalven.h"
#include "model/FileKv.h"
#include "model/MappaImmagine.h"
#include "transfer/TestSistema.h"

namespace talven {
namespace {

using test::kCodiceDiFabbrica;
using test::PanelProcesso;
using test::RecordingChannel;

// A link bench holding a reset document and the factory code in encoded form; the encoding result
// is dereferenced without a check, so it must succeed.
struct Banco : test::BancoCollegamento {
    std::unique_ptr<DocumentoTalven> doc = std::make_unique<DocumentoTalven>();
    uint32_t codice = *codificaCodiceUtente(kCodiceDiFabbrica);

    explicit Banco(uint8_t modo) : BancoCollegamento(modo) { doc->ripristina(); }
    TestSistema test() { return TestSistema(*doc, codice, canale, imp, opzioni); }
};

TEST(TestSistemaPanel, OpenInputsChangeFromPollToPollOnTheSerialLink) {
    PanelProcesso p({"--serial-pty"});
    Banco b(Seriale);
    b.seriale(p);
    // With Volan present, the poll also asks for and lists the Volan channels.
    b.doc->presenzaVolan = 1;
    TestSistema t(*b.doc, b.codice, b.canale, b.imp, b.opzioni);
    auto primo = t.checkAperture();
    // On failure, prints the first channel message, which says why the poll failed.
    ASSERT_TRUE(primo) << (b.canale.messaggi.empty() ? "" : b.canale.messaggi[0].testo);
    // In the reset document, names are shown as 32 question marks and Volan contact names as 10.
    const std::string nome(32, '?');
    EXPECT_EQ(primo->righe, (std::vector<std::string>{
                                "Linea 1 KORVAL  => " + nome, "Linea 16 KORVAL  => " + nome,
                                "Canale VOLAN 1 => " + nome,
                                "Canale VOLAN 1 => " + nome + " (" + std::string(10, '?') + ")"}));
    // The serial link stays open after a poll, so the second poll reuses the same port.
    EXPECT_TRUE(t.collegamentoAperto()) << "the port stays open between polls";
    auto secondo = t.checkAperture();
    ASSERT_TRUE(secondo);
    EXPECT_NE(secondo->righe, primo->righe);
    EXPECT_EQ(secondo->righe[0], "Linea 1 KORVAL  => " + nome);
    EXPECT_EQ(secondo->righe[1], "Linea 2 KORVAL  => " + nome);
    // A successful poll sends no message to the channel.
    EXPECT_TRUE(b.canale.messaggi.empty());
    t.chiudi();
    EXPECT_FALSE(t.collegamentoAperto());
}

TEST(TestSistemaPanel, VoltagesAndCommandsOverTheNetwork) {
    // Port 0 lets the system pick a free port, which the panel reports and the bench connects to.
    PanelProcesso p({"--listen", "127.0.0.1:0"});
    Banco b(Rete);
    b.rete(p);
    TestSistema t(*b.doc, b.codice, b.canale, b.imp, b.opzioni);
    auto e = t.letturaTensioni(3);
    ASSERT_TRUE(e);
    // One heading, 16 input lines and 6 supply lines for an expansion.
    EXPECT_EQ(e->righe.size(), 1u + 16 + 6);
    EXPECT_EQ(e->righe[0], "Espansione Ibo248 nr.3");
    EXPECT_FALSE(e->corto());
    // Unlike the serial link, the network link is closed again after each request.
    EXPECT_FALSE(t.collegamentoAperto()) << "the network link connects for each request";

    // The code travels changed with the session key: the panel accepts it only when undone.
    ASSERT_TRUE(t.comandoUscita(uint16_t(0x8012), true));
    // The panel logs the activation only after it has accepted the code, so this checks that the
    // code arrived intact.
    EXPECT_TRUE(p.attendiDiagnostica("uscita 8012 attivata"));
    ASSERT_TRUE(t.comandoUscita(uint16_t(0x8012), false));
    EXPECT_TRUE(p.attendiDiagnostica("uscita 8012 disattivata"));
    ASSERT_TRUE(t.startComunicatore());
    EXPECT_TRUE(p.attendiDiagnostica("evento di test del comunicatore"));
    // One message per command; the deactivation message in position 1 is not checked here.
    ASSERT_EQ(b.canale.messaggi.size(), 3u);
    EXPECT_EQ(b.canale.messaggi[0].titolo, "Successo");
    EXPECT_EQ(b.canale.messaggi[0].testo, "Comando inviato");
    EXPECT_EQ(b.canale.messaggi[2].titolo, "Procedura avviata");
    EXPECT_EQ(b.canale.messaggi[2].testo, "E' stato generato l'evento di test del comunicatore");
    EXPECT_EQ(b.canale.messaggi[2].icona, Icona::Informazione);
}

TEST(TestSistemaPanel, OutputCommandAndVoltagesOverAModem) {
    // A modem pseudo-terminal in GSM mode, reached through the serial bench.
    PanelProcesso p({"--modem-pty", "--gsm"});
    Banco b(ModemGsm);
    b.seriale(p);
    TestSistema t(*b.doc, b.codice, b.canale, b.imp, b.opzioni);
    auto e = t.letturaTensioni(0);
    ASSERT_TRUE(e);
    // Expansion 0 is the panel itself, which reports 8 supply lines instead of an expansion's 6.
    EXPECT_EQ(e->righe.size(), 1u + 16 + 8);
    EXPECT_EQ(e->righe.back(), "Tensione massima tamper = 140 dVolt");
    ASSERT_TRUE(t.comandoUscita(uint16_t(4), true));
    EXPECT_TRUE(p.attendiDiagnostica("uscita 0004 attivata"));
}

TEST(TestSistemaPanel, OutputCommandWithoutAChosenOutputSendsNothing) {
    Banco b(Seriale);
    // No panel is started and the device does not exist: the two messages below are the only ones,
    // so nothing was attempted on the line.
    b.opzioni.dispositivo = "/nonexistent/tty";
    TestSistema t(*b.doc, b.codice, b.canale, b.imp, b.opzioni);
    EXPECT_FALSE(t.comandoUscita(std::nullopt, true));
    EXPECT_FALSE(t.comandoUscita(std::nullopt, false));
    ASSERT_EQ(b.canale.messaggi.size(), 2u);
    EXPECT_EQ(b.canale.messaggi[0].titolo, "Fine procedura");
    EXPECT_EQ(b.canale.messaggi[0].testo, "Non è stata selezionata alcuna uscita da attivare");
    EXPECT_EQ(b.canale.messaggi[1].testo, "Non è stata selezionata alcuna uscita da disattivare");
}

TEST(TestSistemaPanel, APanelThatStopsAnsweringEndsThePollWithOneMessage) {
    // The greeting goes through (14 bytes), then the panel falls silent inside the answer.
    PanelProcesso p({"--listen", "127.0.0.1:0", "--drop-after", "20"});
    Banco b(Rete);
    b.rete(p);
    // A short time scale makes the wait for the missing bytes end quickly.
    b.opzioni.tempi.scala = 0.02;
    TestSistema t(*b.doc, b.codice, b.canale, b.imp, b.opzioni);
    // A panel that goes silent gives exactly one message and leaves the link closed.
    EXPECT_FALSE(t.checkAperture());
    ASSERT_EQ(b.canale.messaggi.size(), 1u);
    EXPECT_EQ(b.canale.messaggi[0].titolo, "Impossibile proseguire");
    EXPECT_EQ(b.canale.messaggi[0].testo, "Nessuna risposta dalla KORVAL.");
    EXPECT_FALSE(t.collegamentoAperto());
}

TEST(TestSistemaPanel, AVestraOnTheLineIsNamedOnceAndTheLinkClosed) {
    // The panel model is Vestra, so identification rejects it before any poll is sent.
    PanelProcesso p({"--serial-pty", "--model", "vestra"});
    Banco b(Seriale);
    b.seriale(p);
    TestSistema t(*b.doc, b.codice, b.canale, b.imp, b.opzioni);
    EXPECT_FALSE(t.checkAperture());
    ASSERT_EQ(b.canale.messaggi.size(), 1u);
    EXPECT_EQ(b.canale.messaggi[0].testo, "La centrale connessa non è una KORVAL.");
    EXPECT_FALSE(t.collegamentoAperto());
}

TEST(TestSistemaPanel, NoPanelOnTheLineSaysNoAnswer) {
    // A pseudo-terminal whose panel side never speaks: the identification gives up.
    PanelProcesso p({"--serial-pty", "--drop-after", "0"});
    Banco b(Seriale);
    b.seriale(p);
    // A short time scale keeps the failed identification fast.
    b.opzioni.tempi.scala = 0.02;
    TestSistema t(*b.doc, b.codice, b.canale, b.imp, b.opzioni);
    // The voltage request fails at identification, with the same single message as a panel that
    // goes silent partway through.
    EXPECT_FALSE(t.letturaTensioni(0));
    ASSERT_EQ(b.canale.messaggi.size(), 1u);
    EXPECT_EQ(b.canale.messaggi[0].titolo, "Impossibile proseguire");
    EXPECT_EQ(b.canale.messaggi[0].testo, "Nessuna risposta dalla KORVAL.");
}

}  // namespace
}  // namespace talven

namespace talven {
namespace {

// Exit status and standard output of one CLI run; -1 until a run fills it in.
struct Uscita {
    int stato = -1;
    std::string testo;
};

// Runs talven-cli from the programs directory with standard error discarded, so the text holds
// only what the command prints to standard output.
Uscita esegui(const std::string& argomenti) {
    std::string comando = test::cartellaProgrammi() + "/talven-cli " + argomenti + " 2>/dev/null";
    test::EsitoComando r = test::eseguiComando(comando);
    Uscita u;
    u.stato = r.stato;
    u.testo = std::move(r.uscita);
    return u;
}

TEST(TestSistemaCli, PrintsWhatTheDialogLists) {
    test::PanelProcesso p({"--serial-pty"});
    // The panel's pseudo-terminal and the user code shared by every command in this test.
    const std::string link = "--serial " + p.indirizzo() + " --code 40271593";
    auto u = esegui("test inputs " + link + " --volan");
    EXPECT_EQ(u.stato, 0);
    const std::string nome(32, '?');
    EXPECT_EQ(u.testo, "Linea 1 KORVAL  => " + nome + "\nLinea 16 KORVAL  => " + nome +
                           "\nCanale VOLAN 1 => " + nome + "\nCanale VOLAN 1 => " + nome + " (" +
                           std::string(10, '?') + ")\n");
    u = esegui("test voltages " + link + " --expansion 4");
    EXPECT_EQ(u.stato, 0);
    // The first 23 characters are the expansion heading and its newline.
    EXPECT_EQ(u.testo.substr(0, 23), "Espansione Ibo248 nr.4\n");
    // The output is given in hex and switched off; the panel log confirms output 4001 was
    // deactivated.
    u = esegui("test output " + link + " --output 0x4001 --off");
    EXPECT_EQ(u.stato, 0);
    EXPECT_TRUE(p.attendiDiagnostica("uscita 4001 disattivata"));
}

// Every document file holds the Volan block, yet says nothing of the panel's Volan channels:
// with --document alone none are expected, so a panel without Volan answers in full.
TEST(TestSistemaCli, ADocumentAloneDoesNotExpectVolanChannels) {
    // A panel started without its Volan part.
    test::PanelProcesso p({"--serial-pty", "--absent", "volan"});
    const std::string link = "--serial " + p.indirizzo() + " --code 40271593";
    // Saves a reset document to a file so the CLI can load it.
    const std::string file = test::cartellaTemporanea() + "/impianto.kv";
    auto doc = std::make_unique<DocumentoTalven>();
    doc->ripristina();
    RecordingChannel canale;
    ASSERT_TRUE(salvaDocumento(file, *doc, canale));
    auto u = esegui("test inputs " + link + " --document " + file);
    EXPECT_EQ(u.stato, 0);
    const std::string nome(32, '?');
    EXPECT_EQ(u.testo, "Linea 1 KORVAL  => " + nome + "\nLinea 16 KORVAL  => " + nome + "\n");
    // Asked for, the Volan channels are expected, and this panel does not send them.
    u = esegui("test inputs " + link + " --document " + file + " --volan");
    // With --volan the full reply is expected: 3 bytes plus three 20-byte Volan bitmaps is 63, and
    // this panel sends only the 3.
    EXPECT_NE(u.testo.find("Risposta incompleta dalla KORVAL: ricevuti 3 byte su 63"),
              std::string::npos)
        << u.testo;
}

// Each of these argument sets is a usage error, which the CLI reports with exit status 2.
TEST(TestSistemaCli, UsageErrors) {
    const std::string link = "--serial /dev/null --code 40271593";
    for (const std::string& a :
         {std::string("test"), "test lights " + link, "test output " + link,
          "test voltages " + link + " --expansion 17", "test inputs " + link + " --output 3",
          std::string("test communicator --serial /dev/null --code 12")})
        EXPECT_EQ(esegui(a).stato, 2) << a;
}

TEST(TestSistemaCli, NoPanelFails) {
    test::PanelProcesso p({"--listen", "127.0.0.1:0", "--drop-after", "20"});
    ::setenv("TALVEN_LINK_TIME_SCALE", "0.02", 1);
    auto u =
        esegui("test inputs --net 127.0.0.1:" + std::to_string(p.porta()) + " --code 40271593");
    EXPECT_EQ(u.stato, 1);
    // The failure text goes to standard error, which is discarded, so standard output stays empty.
    EXPECT_TRUE(u.testo.empty());
}

}  // namespace
}  // namespace talven

// Listening to the communicator's voice messages against talven-panel: over a pseudo-terminal
// and over the network the link stays open from one entry to the next and the panel names what it
// plays; the code checks, a refused code, no panel and a dropped line end with their message and
// the link closed.

#include <gtest/gtest.h>

#include "BancoCollegamento.h"
#include "PanelProcesso.h"
#include "text/VociComunicatore.h"
#include "transfer/AscoltoMessaggi.h"

namespace talven {
namespace {

using test::kCodiceDiFabbrica;
using test::PanelProcesso;
using test::RecordingChannel;

// List positions: "messaggio base" first, the number 1 after the 32 sectors.
constexpr int kBase = 0, kNumeroUno = 33;

using Banco = test::BancoCollegamento;

std::string primo(const RecordingChannel& c) {
    return c.messaggi.empty() ? "" : c.messaggi[0].titolo + ": " + c.messaggi[0].testo;
}

TEST(AscoltoMessaggi, TheSerialLinkStaysOpenFromOneEntryToTheNext) {
    PanelProcesso p({"--serial-pty"});
    Banco b(Seriale);
    b.seriale(p);
    AscoltoMessaggi a(b.imp, b.opzioni);
    ASSERT_TRUE(a.ascolta(b.canale, kCodiceDiFabbrica, kBase)) << primo(b.canale);
    EXPECT_TRUE(p.attendiDiagnostica("messaggio vocale 1 \"messaggio base\""));
    EXPECT_TRUE(a.collegamentoAperto());
    ASSERT_TRUE(a.ascolta(b.canale, kCodiceDiFabbrica, kNumeroUno)) << primo(b.canale);
    EXPECT_TRUE(p.attendiDiagnostica("messaggio vocale 34 \"1\""));
    a.chiudi(b.canale);
    EXPECT_FALSE(a.collegamentoAperto());
    EXPECT_TRUE(b.canale.messaggi.empty());
    const std::string d = p.diagnostica();
    EXPECT_EQ(d.find("login"), d.rfind("login")) << "one login for both entries";
}

TEST(AscoltoMessaggi, OverTheNetworkTheLastWordOfTheVocabulary) {
    PanelProcesso p({"--listen", "127.0.0.1:0"});
    Banco b(Rete);
    b.rete(p);
    AscoltoMessaggi a(b.imp, b.opzioni);
    const int ultima = int(vociComunicatore().size()) - 1;
    ASSERT_TRUE(a.ascolta(b.canale, kCodiceDiFabbrica, ultima)) << primo(b.canale);
    EXPECT_TRUE(p.attendiDiagnostica("messaggio vocale " + std::to_string(ultima + 1) +
                                     " \"NON_CONSENTITO\""));
    ASSERT_TRUE(a.ascolta(b.canale, kCodiceDiFabbrica, 1)) << primo(b.canale);
    EXPECT_TRUE(p.attendiDiagnostica("messaggio vocale 2 \"settore 0\""));
    a.chiudi(b.canale);
    EXPECT_FALSE(a.collegamentoAperto());
    EXPECT_TRUE(b.canale.messaggi.empty());
}

TEST(AscoltoMessaggi, NothingChosenOrABadCodeSaysSoAndOpensNothing) {
    Banco b(Seriale);
    b.opzioni.dispositivo = "/nonexistent/tty";
    AscoltoMessaggi a(b.imp, b.opzioni);
    struct Caso {
        const char* codice;
        int voce;
        const char* titolo;
        const char* testo;
    } casi[] = {
        {kCodiceDiFabbrica, -1, "Comando non eseguibile",
         "Nessun messaggio \u00e8 stato selezionato"},
        {"", kBase, "Impossibile proseguire", "Non \u00e8 stato digitato il codice utente!"},
        {"123", kBase, "Impossibile proseguire", "Il codice utente digitato non \u00e8 valido"},
        {"123456789", kBase, "Impossibile proseguire",
         "Il codice utente digitato non \u00e8 valido"},
    };
    for (const Caso& c : casi) {
        RecordingChannel canale;
        EXPECT_FALSE(a.ascolta(canale, c.codice, c.voce));
        ASSERT_EQ(canale.messaggi.size(), 1u) << c.codice;
        EXPECT_EQ(canale.messaggi[0].titolo, c.titolo);
        EXPECT_EQ(canale.messaggi[0].testo, c.testo);
        EXPECT_FALSE(a.collegamentoAperto());
    }
}

TEST(AscoltoMessaggi, ARefusedCodeEndsTheLink) {
    PanelProcesso p({"--listen", "127.0.0.1:0"});
    Banco b(Rete);
    b.rete(p);
    AscoltoMessaggi a(b.imp, b.opzioni);
    EXPECT_FALSE(a.ascolta(b.canale, "11112222", kBase));
    ASSERT_EQ(b.canale.messaggi.size(), 1u);
    EXPECT_EQ(b.canale.messaggi[0].titolo, "Fine collegamento");
    EXPECT_EQ(b.canale.messaggi[0].testo, "Il codice utente fornito non \u00e8 valido.");
    EXPECT_FALSE(a.collegamentoAperto());
    EXPECT_EQ(p.diagnostica().find("messaggio vocale"), std::string::npos);
}

TEST(AscoltoMessaggi, NoPanelOnTheLineNamesTheKorval) {
    PanelProcesso p({"--serial-pty", "--drop-after", "0"});
    Banco b(Seriale);
    b.seriale(p);
    b.opzioni.tempi.scala = 0.02;
    AscoltoMessaggi a(b.imp, b.opzioni);
    EXPECT_FALSE(a.ascolta(b.canale, kCodiceDiFabbrica, kBase));
    ASSERT_EQ(b.canale.messaggi.size(), 1u);
    EXPECT_EQ(b.canale.messaggi[0].titolo, "Impossibile proseguire");
    EXPECT_EQ(b.canale.messaggi[0].testo,
              "Non \u00e8 stato possibile effettuare il collegamento con KORVAL.");
    EXPECT_FALSE(a.collegamentoAperto());
}

TEST(AscoltoMessaggi, ADroppedLineEndsWithAMessageAndTheLinkClosed) {
    // The greeting and the login's answer go through, then the panel falls silent inside the
    // answer to the play request.
    PanelProcesso p({"--listen", "127.0.0.1:0", "--drop-after", "26"});
    Banco b(Rete);
    b.rete(p);
    b.opzioni.tempi.scala = 0.02;
    AscoltoMessaggi a(b.imp, b.opzioni);
    EXPECT_FALSE(a.ascolta(b.canale, kCodiceDiFabbrica, kNumeroUno));
    EXPECT_TRUE(p.attendiDiagnostica("messaggio vocale 34"));
    ASSERT_EQ(b.canale.messaggi.size(), 1u) << primo(b.canale);
    EXPECT_EQ(b.canale.messaggi[0].titolo, "Impossibile proseguire");
    EXPECT_EQ(b.canale.messaggi[0].testo, "Nessuna risposta dalla KORVAL.");
    EXPECT_FALSE(a.collegamentoAperto());
}

// "Annulla" of the progress window while the panel holds back its answer: the wait ends without a
// message and the link is closed; the next entry logs in again.
TEST(AscoltoMessaggi, CancelWhileWaitingClosesTheLinkWithoutAMessage) {
    PanelProcesso p({"--listen", "127.0.0.1:0", "--drop-after", "26"});
    Banco b(Rete);
    b.rete(p);
    struct AnnullaAllaRichiesta : RecordingChannel {
        const PanelProcesso* panel = nullptr;
        bool annullato() override {
            return panel->diagnostica().find("messaggio vocale") != std::string::npos;
        }
    } canale;
    canale.panel = &p;
    AscoltoMessaggi a(b.imp, b.opzioni);
    EXPECT_FALSE(a.ascolta(canale, kCodiceDiFabbrica, kNumeroUno));
    EXPECT_TRUE(canale.messaggi.empty()) << primo(canale);
    EXPECT_FALSE(a.collegamentoAperto());
}

}  // namespace
}  // namespace talven

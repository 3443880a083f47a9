// The session against talven-panel: real exchanges over pseudo-terminals and loopback TCP on
// every carrier, for both models, with refused codes, model mismatch, corrupted answers, a panel
// that stops answering and GPRS calls.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "PanelProcesso.h"
#include "RecordingChannel.h"
#include "VettoriPanel.h"
#include "link/MessaggiCollegamento.h"
#include "link/PortaSeriale.h"
#include "link/ServerGprs.h"
#include "link/Sessione.h"

namespace talven {
namespace {

using test::PanelProcesso;
using test::RecordingChannel;
using test::Vettore;
using namespace std::chrono;

TempiCollegamento tempiBreviSessione() {
    TempiCollegamento t;
    t.scala = 0.01;  // 240 s -> 2.4 s, 60 s -> 0.6 s
    t.limiteAttesaMs = 300000;
    // With the 0.01 scale this 100 s inactivity limit comes to about 1 s, which
    // RefusedConnectionIsRetriedForTheInactivityLimit waits out with its 900 ms lower bound.
    t.inattivitaReteMs = 100000;
    return t;
}

// A panel on a carrier, and the settings and options that reach it.
struct BancoSessione {
    Impostazioni imp;
    OpzioniSessione opzioni;
    // Held by pointer so the process can be started in the constructor body, after its option list
    // has been assembled.
    std::unique_ptr<PanelProcesso> panel;

    // Builds the panel's command line in a fixed order: the model, a fixed seed of 7 so runs
    // repeat, the carrier's own options, then any test-specific flags. Only after the panel is
    // running does puntaAlPanel fill imp and opzioni so that a Sessione reaches it. The short
    // timings are set first so they stay in opzioni when puntaAlPanel fills it.
    BancoSessione(Vettore v, const std::string& modello, std::vector<std::string> extra = {}) {
        opzioni.tempi = tempiBreviSessione();
        std::vector<std::string> o{"--model", modello, "--seed", "7"};
        for (auto& x : opzioniVettore(v)) o.push_back(x);
        o.insert(o.end(), extra.begin(), extra.end());
        panel = std::make_unique<PanelProcesso>(o);
        puntaAlPanel(v, *panel, imp, opzioni);
    }
};

// Any model other than "vestra" maps to the Korval type, so "korval-lite" logs in as a Korval too.
uint8_t tipo(const std::string& modello) {
    return modello == "vestra" ? kTipoVestra : kTipoKorval;
}

using Caso = std::tuple<Vettore, std::string>;
// Each test runs once for every carrier paired with every model: 4 carriers times 3 models gives
// 12 cases.
class OgniVettore : public ::testing::TestWithParam<Caso> {};

TEST_P(OgniVettore, LoginAndEndOfConversation) {
    auto [v, modello] = GetParam();
    BancoSessione b(v, modello);
    ASSERT_FALSE(b.panel->indirizzo().empty());
    RecordingChannel canale;
    for (int volta = 0; volta < 2; ++volta) {  // a second conversation after the first one ended
        // Only the serial carrier pauses before the second conversation; 600 ms equals the 60 s ->
        // 0.6 s figure of tempiBreviSessione.
        if (volta == 1 && v == Vettore::Seriale) std::this_thread::sleep_for(milliseconds(600));
        // Each round builds a new Sessione over the same channel and settings, so a change the
        // first login makes to b.imp is still there in the second.
        Sessione s(tipo(modello), canale, b.imp, b.opzioni);
        ASSERT_EQ(s.login("40271593"), EsitoLogin::Accettato)
            << test::nomeVettore(v) << " " << modello << " " << volta;
        EXPECT_TRUE(s.aperta());
        EXPECT_TRUE(s.endSession());
        EXPECT_FALSE(s.aperta());
    }
    // The channel collects messages from both rounds, so empty means neither conversation raised
    // one. The streamed messaggi[0] is only evaluated when the expectation fails, which is when
    // the list is not empty.
    EXPECT_TRUE(canale.messaggi.empty()) << canale.messaggi[0].testo;
    // Only a Korval turns PSTN into GSM.
    if (v == Vettore::ModemPstn) {
        // The login rewrites b.imp.modoCollegamento. For "korval-lite" the expected mode is
        // ModemGsm, because that model is not "vestra".
        EXPECT_EQ(b.imp.modoCollegamento, modello == "vestra" ? ModemPstn : ModemGsm);
    }
}

TEST_P(OgniVettore, RefusedCode) {
    auto [v, modello] = GetParam();
    // The panel knows two codes: 1234 and 99887766. The usual 40271593 is neither, so the first
    // login must be refused.
    BancoSessione b(v, modello, {"--code", "1234", "--code", "99887766"});
    RecordingChannel canale;
    Sessione s(tipo(modello), canale, b.imp, b.opzioni);
    EXPECT_EQ(s.login("40271593"), EsitoLogin::Rifiutato);
    ASSERT_EQ(canale.messaggi.size(), 1u);
    EXPECT_EQ(canale.messaggi[0].titolo, "Fine collegamento");
    EXPECT_EQ(canale.messaggi[0].testo, "Il codice utente fornito non è valido.");
    EXPECT_FALSE(s.aperta());
    // A four-digit code goes with 0xF fill, and letters are skipped.
    std::this_thread::sleep_for(milliseconds(v == Vettore::Seriale ? 600 : 0));
    // The same Sessione logs in again after the refusal. "12x34" loses its letter and becomes
    // 1234, which matches the panel's first --code.
    EXPECT_EQ(s.login("12x34"), EsitoLogin::Accettato);
    s.endSession();
}

INSTANTIATE_TEST_SUITE_P(Collegamento, OgniVettore,
                         ::testing::Combine(::testing::Values(Vettore::Seriale, Vettore::ModemGsm,
                                                              Vettore::ModemPstn, Vettore::Rete),
                                            ::testing::Values("korval", "korval-lite", "vestra")),
                         [](const auto& i) {
                             // Builds the instance name from the carrier name and the model. gtest
                             // parameter names allow only letters, digits and underscores, so
                             // "korval-lite" becomes "korval_lite".
                             std::string n = std::string(test::nomeVettore(std::get<0>(i.param))) +
                                             "_" + std::get<1>(i.param);
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

TEST(Sessione, CodeCheckedBeforeAnyLink) {
    struct Caso {
        const char* codice;
        const char* messaggio;
    };
    // Three and nine digits fall just outside the four- and eight-digit codes accepted elsewhere
    // in this file.
    const Caso casi[] = {{"", "Non è stato digitato il codice utente!"},
                         {"123", "Il codice utente digitato non è valido"},
                         {"123456789", "Il codice utente digitato non è valido"}};
    // Each case gets fresh settings, channel and options, so the single expected message belongs
    // to that case alone.
    for (const auto& c : casi) {
        Impostazioni imp;
        RecordingChannel canale;
        OpzioniSessione o;
        // The single expected message would not be this one if the session got as far as trying
        // this path, so each case also shows the code is rejected first.
        o.dispositivo = "/nonexistent/tty";  // never opened
        Sessione s(kTipoKorval, canale, imp, o);
        EXPECT_EQ(s.login(c.codice), EsitoLogin::NessunCollegamento);
        ASSERT_EQ(canale.messaggi.size(), 1u);
        EXPECT_EQ(canale.messaggi[0].titolo, "Impossibile proseguire");
        EXPECT_EQ(canale.messaggi[0].testo, c.messaggio);
    }
}

// The model message says it all: no generic "no link" box follows it.
TEST(Sessione, ModelMismatchIsOneMessage) {
    BancoSessione b(Vettore::Seriale, "korval");
    RecordingChannel canale;
    // The panel runs as a Korval while the session asks for a Vestra.
    Sessione s(kTipoVestra, canale, b.imp, b.opzioni);
    EXPECT_EQ(s.login("40271593"), EsitoLogin::NessunCollegamento);
    ASSERT_EQ(canale.messaggi.size(), 1u);
    EXPECT_EQ(canale.messaggi[0].titolo, "Comunicazione seriale impossibile");
    EXPECT_EQ(canale.messaggi[0].testo, "La centrale connessa non è una VESTRA.");
    EXPECT_FALSE(s.aperta());
}

// Corrupted answer frames are refused and the panel's retransmission taken.
TEST(Sessione, CorruptedAnswersAreAskedForAgain) {
    // Covers both models on serial and one model on each modem carrier. The network carrier is not
    // among these cases.
    const std::pair<Vettore, const char*> casi[] = {{Vettore::Seriale, "korval"},
                                                    {Vettore::Seriale, "vestra"},
                                                    {Vettore::ModemGsm, "korval"},
                                                    {Vettore::ModemPstn, "vestra"}};
    for (auto [v, modello] : casi) {
        // --corrupt 0.5 makes the panel spoil some of its answers. The three logins below give the
        // panel several chances to retransmit.
        BancoSessione b(v, modello, {"--corrupt", "0.5"});
        b.opzioni.tempi.scala = 0.002;  // a frame cut short is noticed in half a second
        RecordingChannel canale;
        for (int volta = 0; volta < 3; ++volta) {
            // Here serial waits even before the first login of each bench, not only between
            // rounds.
            if (v == Vettore::Seriale) std::this_thread::sleep_for(milliseconds(600));
            Sessione s(tipo(modello), canale, b.imp, b.opzioni);
            ASSERT_EQ(s.login("40271593"), EsitoLogin::Accettato)
                << test::nomeVettore(v) << " " << modello;
            s.endSession();
        }
        // No message may reach the user: a corrupted answer is recovered through retransmission,
        // not reported.
        EXPECT_TRUE(canale.messaggi.empty());
        // The panel's own diagnostics must mention a retransmission, which proves corruption
        // actually happened during the logins.
        EXPECT_NE(b.panel->diagnostica().find("ritrasmissione"), std::string::npos)
            << test::nomeVettore(v) << " " << modello;
    }
}

// The panel stops answering after a number of answer bytes: the procedure ends with its message
// within the time-outs and the port is closed.
TEST(Sessione, PanelThatStopsAnswering) {
    struct Caso {
        Vettore v;
        const char* modello;
        const char* dopo;  // answer bytes the panel still sends
        const char* messaggio;
    };
    // One case per carrier; the modem carriers add "Resettare Telmod." to the no-answer text.
    // Vestra on serial with 0 bytes gets the connection-failed text instead.
    const Caso casi[] = {
        {Vettore::Seriale, "korval", "2",
         "Nessuna risposta dalla KORVAL/VESTRA."},  // ACK of the code, no answer
        {Vettore::Seriale, "vestra", "0",
         "Non è stato possibile effettuare il collegamento con KORVAL/VESTRA."},
        {Vettore::ModemGsm, "korval", "3",
         "Nessuna risposta dalla KORVAL/VESTRA. Resettare Telmod."},
        {Vettore::ModemPstn, "vestra", "4",
         "Nessuna risposta dalla KORVAL/VESTRA. Resettare Telmod."},
        {Vettore::Rete, "korval", "14", "Nessuna risposta dalla KORVAL/VESTRA."},  // greeting only
    };
    for (const auto& c : casi) {
        BancoSessione b(c.v, c.modello, {"--drop-after", c.dopo});
        // This scale of 0.004 sits between the corruption test's 0.002 and the usual 0.01.
        b.opzioni.tempi.scala = 0.004;
        RecordingChannel canale;
        Sessione s(tipo(c.modello), canale, b.imp, b.opzioni);
        auto inizio = steady_clock::now();
        EXPECT_EQ(s.login("40271593"), EsitoLogin::NessunCollegamento) << c.messaggio;
        // Five seconds bounds the whole failed procedure, so a wait left at its full length shows
        // up as a failure here.
        EXPECT_LT(steady_clock::now() - inizio, seconds(5)) << c.messaggio;
        ASSERT_FALSE(canale.messaggi.empty()) << c.messaggio;
        // Earlier messages may come first; only the last one must carry the case's text and the
        // "Impossibile proseguire" title.
        EXPECT_EQ(canale.messaggi.back().testo, c.messaggio);
        EXPECT_EQ(canale.messaggi.back().titolo, "Impossibile proseguire");
        EXPECT_FALSE(s.aperta());
        // Reopening the same device at 9600 baud succeeds only if the failed session released it.
        // The network carrier has no device to reopen.
        if (c.v != Vettore::Rete) {  // the device is free again
            PortaSeriale porta(TempiCollegamento{}, nullptr);
            EXPECT_EQ(porta.apri(b.opzioni.dispositivo, 9600), PortaSeriale::Apertura::Ok);
        }
    }
}

TEST(Rete, WrongPasswordGetsNoAnswer) {
    BancoSessione b(Vettore::Rete, "korval", {"--password", "SEGRET"});
    RecordingChannel canale;
    Sessione s(kTipoKorval, canale, b.imp, b.opzioni);
    // The settings still hold their default passwordLan, which does not match the panel's SEGRET.
    EXPECT_EQ(s.login("40271593"), EsitoLogin::NessunCollegamento);
    b.imp.passwordLan = "SEGRET";
    // passwordLan is set after the Sessione was built. The test expects this change to reach the
    // second login of the same object.
    EXPECT_EQ(s.login("40271593"), EsitoLogin::Accettato);
    s.endSession();
}

TEST(Rete, RefusedConnectionIsRetriedForTheInactivityLimit) {
    // A port nobody listens on: bind one, note it, close it.
    ServerGprs libero;
    RecordingChannel canale;
    Impostazioni imp;
    ASSERT_TRUE(libero.avvia(imp, 0, canale, "127.0.0.1"));
    imp.portaIP = libero.portaInAscolto();
    libero.ferma();
    imp.modoCollegamento = Rete;
    imp.indirizzoIP = 0x7F000001;
    OpzioniSessione o;
    o.tempi = tempiBreviSessione();  // 60 s -> 1 s
    Sessione s(kTipoKorval, canale, imp, o);
    auto inizio = steady_clock::now();
    EXPECT_EQ(s.login("40271593"), EsitoLogin::NessunCollegamento);
    // A refused connection is retried rather than failing at once: the login must last at least
    // 900 ms of the scaled 1 s limit.
    EXPECT_GE(steady_clock::now() - inizio, milliseconds(900));
    ASSERT_EQ(canale.messaggi.size(), 1u);
    EXPECT_EQ(canale.messaggi[0].testo, "Un altro utente è in connessione con KORVAL");
}

TEST(StopGprs, WithoutACallOrWhenTheClientCannotConnect) {
    RecordingChannel canale;
    Impostazioni imp;
    imp.modoCollegamento = Rete;
    // statoRete() is shared global state, so this test resets it at its end.
    statoRete().versioneRete = 1;  // a local network: nothing to stop
    stopConnessioneGprs(imp, canale, tempiBreviSessione());
    ASSERT_EQ(canale.messaggi.size(), 1u);
    EXPECT_EQ(canale.messaggi[0].titolo, "Non eseguibile");
    EXPECT_EQ(canale.messaggi[0].testo, "Non è in corso alcuna connessione GPRS");
    EXPECT_EQ(canale.messaggi[0].icona, Icona::Errore);

    // As a client with the panel unreachable: the connection messages, then the failure.
    ServerGprs libero;
    ASSERT_TRUE(libero.avvia(imp, 0, canale, "127.0.0.1"));
    imp.portaIP = libero.portaInAscolto();
    libero.ferma();
    imp.indirizzoIP = 0x7F000001;
    statoRete().versioneRete = 2;
    canale.messaggi.clear();
    stopConnessioneGprs(imp, canale, tempiBreviSessione());
    // The client attempt adds the "another user" message before the failure, giving two messages
    // in all.
    ASSERT_EQ(canale.messaggi.size(), 2u);
    EXPECT_EQ(canale.messaggi[0].testo, "Un altro utente è in connessione con KORVAL");
    EXPECT_EQ(canale.messaggi[1].titolo, "Insuccesso");
    EXPECT_EQ(canale.messaggi[1].testo, "Errore in fase di chiusura connessione GPRS");
    // The failed stop also clears versioneRete back to 0.
    EXPECT_EQ(statoRete().versioneRete, 0);
    // Puts the global network state back so later tests start clean.
    statoRete() = StatoRete{};
}

// The GPRS server: the program listens and the panel calls in.
struct Gprs : ::testing::Test {
    Impostazioni imp;
    RecordingChannel canale;
    // A reference to the single shared server, which is why TearDown stops it and resets
    // statoRete.
    ServerGprs& server = serverGprs();
    OpzioniSessione opzioni;
    void SetUp() override {
        imp.modoCollegamento = Rete;
        imp.modoServer = 1;
        opzioni.tempi = tempiBreviSessione();
        server.tempi(opzioni.tempi);
        ASSERT_TRUE(server.avvia(imp, 0, canale, "127.0.0.1"));
    }
    void TearDown() override {
        server.ferma();
        statoRete() = StatoRete{};
    }
    std::unique_ptr<PanelProcesso> chiama(std::vector<std::string> extra) {
        // The panel calls the server's own address and port instead of listening.
        std::vector<std::string> o{"--call",
                                   "127.0.0.1:" + std::to_string(server.portaInAscolto())};
        o.insert(o.end(), extra.begin(), extra.end());
        return std::make_unique<PanelProcesso>(o, false);
    }
    // Polls up to 250 times, 20 ms apart, which comes to about 5 s. It returns Nessuna if no call
    // settles in that time.
    ServerGprs::Chiamata attendiChiamata() {
        for (int i = 0; i < 250; ++i) {
            auto c = server.controllaAccettazione(imp, canale);
            if (c != ServerGprs::Chiamata::Nessuna) return c;
            std::this_thread::sleep_for(milliseconds(20));
        }
        return ServerGprs::Chiamata::Nessuna;
    }
};

TEST_F(Gprs, CallAcceptedServesSeveralProceduresThenStops) {
    auto panel = chiama({"--model", "korval"});
    ASSERT_EQ(attendiChiamata(), ServerGprs::Chiamata::Accettata);
    ASSERT_EQ(canale.messaggi.size(), 1u);
    EXPECT_EQ(canale.messaggi[0].titolo, "Successo");
    std::string nome = "KORVAL simulata talven-panel";
    // The panel name is padded with spaces to 48 characters: "KORVAL simulata talven-panel" has
    // 28, so 20 spaces follow it.
    EXPECT_EQ(canale.messaggi[0].testo, "Comunicatore Vocalis-kr in connessione\n" + nome +
                                            std::string(48 - nome.size(), ' '));
    EXPECT_TRUE(server.connesso());
    for (int volta = 0; volta < 2; ++volta) {
        Sessione s(kTipoKorval, canale, imp, opzioni);
        ASSERT_EQ(s.login("40271593"), EsitoLogin::Accettato);
        // During a GPRS call the network state reports version 2.
        EXPECT_EQ(statoRete().versioneRete, 2);
        EXPECT_TRUE(s.endSession());
        EXPECT_TRUE(server.connesso());  // the call stays for the next procedure
    }
    canale.messaggi.clear();
    // Stopping closes both the call and the listening socket.
    stopConnessioneGprs(imp, canale, opzioni.tempi);
    ASSERT_EQ(canale.messaggi.size(), 1u);
    EXPECT_EQ(canale.messaggi[0].titolo, "Successo");
    EXPECT_EQ(canale.messaggi[0].testo, "La connessione GPRS è stata chiusa");
    EXPECT_FALSE(server.inAscolto());
    EXPECT_FALSE(server.connesso());
    canale.messaggi.clear();
    // A second stop finds nothing to close and reports that no GPRS connection is in progress.
    stopConnessioneGprs(imp, canale, opzioni.tempi);
    ASSERT_EQ(canale.messaggi.size(), 1u);
    EXPECT_EQ(canale.messaggi[0].testo, "Non è in corso alcuna connessione GPRS");
}

TEST_F(Gprs, CallRefusedWhenNotAKorvalCommunicator) {
    auto panel = chiama({"--model", "vestra"});
    ASSERT_EQ(attendiChiamata(), ServerGprs::Chiamata::Rifiutata);
    ASSERT_EQ(canale.messaggi.size(), 1u);
    EXPECT_EQ(canale.messaggi[0].titolo, "Errore");
    // A refused call leaves no connection, so the following login fails with its own message.
    EXPECT_EQ(canale.messaggi[0].testo, "La centrale non è una Korval. Sconnessione.");
    EXPECT_FALSE(server.connesso());
    canale.messaggi.clear();
    Sessione s(kTipoKorval, canale, imp, opzioni);
    EXPECT_EQ(s.login("40271593"), EsitoLogin::NessunCollegamento);
    ASSERT_EQ(canale.messaggi.size(), 1u);
    EXPECT_EQ(canale.messaggi[0].testo, "Comunicazione GPRS non in corso");
}

TEST_F(Gprs, CallWithoutItsFrameTimesOut) {
    // --drop-after 0 makes the panel call but send no answer bytes. The server waits for the
    // call's frame until the scaled time-out, then refuses the call.
    auto panel = chiama({"--drop-after", "0"});
    ASSERT_EQ(attendiChiamata(), ServerGprs::Chiamata::Rifiutata);
    ASSERT_EQ(canale.messaggi.size(), 1u);
    EXPECT_EQ(canale.messaggi[0].titolo, "Timeout");
    EXPECT_EQ(canale.messaggi[0].testo, "Errore di comunicazione. Korval non in connessione.");
    EXPECT_FALSE(server.connesso());
}

// IPv6 and host names. The loopback ::1 is there on any machine with IPv6 at all.
bool conIpv6() {
    // Probes for IPv6 by binding a socket to ::1 on port 0. The socket is closed at once; only the
    // bind's success is kept.
    const int fd = ::socket(AF_INET6, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_in6 a{};
    a.sin6_family = AF_INET6;
    a.sin6_addr = in6addr_loopback;
    const bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(fd);
    return ok;
}

// A network panel listening on every address is reached by IPv6 address, bare or in brackets,
// and by a host name.
TEST(Ipv6, TheNetworkLinkTakesAddressesOfBothFamiliesAndHostNames) {
    if (!conIpv6()) GTEST_SKIP() << "no IPv6 loopback on this machine";
    PanelProcesso panel({"--model", "korval", "--listen", "0"});
    ASSERT_TRUE(panel.avviato());
    // The same listening panel is reached three ways: bare IPv6, IPv6 in brackets, and a host
    // name.
    for (const char* nome : {"::1", "[::1]", "localhost"}) {
        const std::string host = nome;
        Impostazioni imp;
        imp.modoCollegamento = Rete;
        imp.indirizzoIP = 0;  // the name field then holds the host
        // The name field is padded with spaces to 100 characters, so "::1" is followed by 97
        // spaces; the login must still succeed.
        imp.nomeDns = host + std::string(100 - host.size(), ' ');
        imp.portaIP = panel.porta();
        OpzioniSessione opzioni;
        opzioni.tempi = tempiBreviSessione();
        RecordingChannel canale;
        Sessione s(kTipoKorval, canale, imp, opzioni);
        ASSERT_EQ(s.login("40271593"), EsitoLogin::Accettato) << host;
        EXPECT_TRUE(s.endSession()) << host;
        EXPECT_TRUE(canale.messaggi.empty()) << host << ": " << canale.messaggi[0].testo;
        // Each round resets the global network state so the next host starts clean.
        statoRete() = StatoRete{};
    }
}

// The GPRS server listens on both families: a panel calls it on ::1, another on 127.0.0.1; one
// listening on the address ::1 alone takes the IPv6 call.
TEST(Ipv6, TheGprsServerTakesCallsOnBothFamilies) {
    if (!conIpv6()) GTEST_SKIP() << "no IPv6 loopback on this machine";
    // An empty listen address takes calls of both families. Listening on "::1" alone still has to
    // take the bracketed IPv6 call.
    for (const auto& [ascolto, chiamata] :
         {std::pair<std::string, std::string>{"", "[::1]"}, {"", "127.0.0.1"}, {"::1", "[::1]"}}) {
        Impostazioni imp;
        imp.modoCollegamento = Rete;
        imp.modoServer = 1;
        OpzioniSessione opzioni;
        opzioni.tempi = tempiBreviSessione();
        RecordingChannel canale;
        ServerGprs& server = serverGprs();
        server.tempi(opzioni.tempi);
        ASSERT_TRUE(server.avvia(imp, 0, canale, ascolto)) << ascolto;
        PanelProcesso panel({"--model", "korval", "--call",
                             chiamata + ":" + std::to_string(server.portaInAscolto())},
                            false);
        auto esito = ServerGprs::Chiamata::Nessuna;
        // Same polling as the Gprs fixture, up to 250 times 20 ms apart, stopping as soon as the
        // call settles.
        for (int i = 0; i < 250 && esito == ServerGprs::Chiamata::Nessuna; ++i) {
            esito = server.controllaAccettazione(imp, canale);
            if (esito == ServerGprs::Chiamata::Nessuna)
                std::this_thread::sleep_for(milliseconds(20));
        }
        ASSERT_EQ(esito, ServerGprs::Chiamata::Accettata) << chiamata;
        Sessione s(kTipoKorval, canale, imp, opzioni);
        EXPECT_EQ(s.login("40271593"), EsitoLogin::Accettato) << chiamata;
        EXPECT_TRUE(s.endSession());
        // Stopping the shared server and resetting statoRete lets the next round listen again from
        // a clean state.
        server.ferma();
        statoRete() = StatoRete{};
    }
}

}  // namespace
}  // namespace talven

// The recording of operations: the queue that never makes its caller wait for the file, the
// hook the procedures call, and the link of a site as the program's link settings.

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>

#include "FixtureRegistro.h"
#include "Paths.h"
#include "RecordingChannel.h"
#include "registro/CodaRegistro.h"
#include "registro/CollegamentoImpianto.h"
#include "registro/Registrazione.h"
#include "registro/RegistroSqlite.h"

namespace talven::test {
namespace {

// While another program holds the register, recording returns at once; the change lands once the
// register is free, or is reported when it stays busy past the wait.
TEST(Registrazione, TheQueueNeverWaitsForTheFile) {
    const std::string percorso = cartellaTemporanea() + "/impianti.sqlite";
    const int64_t id = apriRegistro(percorso)->aggiungi(impiantoDiProva("Coda"));
    std::mutex m;
    std::vector<std::string> errori;
    // The queue gets a factory rather than a register: it opens its own connection with a 2000 ms
    // busy wait. That is longer than the other connection below keeps its lock. Each failed change
    // is reported as a string to the second callback.
    CodaRegistro coda([&] { return apriRegistro(percorso, {.attesaMs = 2000}); },
                      [&](const std::string& e) {
                          // The callback locks m before each push_back, so reports arriving from
                          // whatever thread runs the queue don't interleave.
                          std::lock_guard l(m);
                          errori.push_back(e);
                      });
    // A second, raw SQLite connection takes the write lock with BEGIN IMMEDIATE, so every other
    // writer on the file is blocked until COMMIT.
    SQLite::Database altro(percorso, SQLite::OPEN_READWRITE);
    altro.exec("BEGIN IMMEDIATE");
    const auto inizio = std::chrono::steady_clock::now();
    coda.accoda([&](Registro& r) {
        r.registraOperazione(
            id, operazioneDiProva(TipoOperazione::Lettura, 10, EsitoOperazione::Riuscita));
    });
    // accoda must return in under 50 ms even though the change it queues cannot be written while
    // the lock is held, which shows the work runs apart from the caller.
    EXPECT_LT(std::chrono::steady_clock::now() - inizio, std::chrono::milliseconds(50));
    // Releasing the lock lets the queued change through well inside the queue's 2000 ms wait, so
    // no error is reported.
    altro.exec("COMMIT");
    // attendi blocks until everything queued has run, so the checks after it see the file's final
    // state.
    coda.attendi();
    EXPECT_TRUE(errori.empty());
    EXPECT_EQ(apriRegistro(percorso)->storia(id).size(), 1u);

    // A change that fails is reported; the next one goes through.
    coda.accoda([&](Registro& r) { r.registraOperazione(9999, Operazione{}); });
    // Id 9999 names no installation, so the change queued just before this one throws inside the
    // queue. That failure goes to the error callback and does not stop this second change, which
    // takes the history from 1 to 2 entries.
    coda.accoda([&](Registro& r) {
        r.registraOperazione(
            id, operazioneDiProva(TipoOperazione::Test, 20, EsitoOperazione::Riuscita));
    });
    coda.attendi();
    ASSERT_EQ(errori.size(), 1u);
    EXPECT_NE(errori[0].find("Nessun impianto"), std::string::npos) << errori[0];
    EXPECT_EQ(apriRegistro(percorso)->storia(id).size(), 2u);
}

TEST(Registrazione, TheHookGivesTheOperationToItsRecorder) {
    registraOperazione(Operazione{});  // no recorder: nothing happens
    std::vector<Operazione> ricevute;
    // The hook stays installed until replaced, which is why it is cleared with an empty function
    // before the checks.
    impostaRegistratore([&](const Operazione& o) { ricevute.push_back(o); });
    RecordingChannel sotto;
    // CanaleAnnotato passes each message on to sotto and remembers the last one, which becomes the
    // operation's message.
    CanaleAnnotato annotato(sotto);
    // The stopwatch starts on construction; fine later builds the Operazione with its type, start,
    // duration, the given outcome, message, sections and files.
    CronometroOperazione c(TipoOperazione::Scrittura);
    annotato.messaggio("Impossibile proseguire", "Nessuna risposta dalla KORVAL.", Icona::Errore);
    annotato.messaggio("Fine procedura", "Scrittura eseguita.", Icona::Informazione);
    registraOperazione(c.fine(EsitoOperazione::Parziale, annotato.ultimoMessaggio(), "central",
                              {"/casa/copia.kv"}));
    // A recorder that throws must not propagate out of registraOperazione, so a broken register
    // never interrupts the procedure.
    impostaRegistratore([](const Operazione&) { throw std::runtime_error("registro guasto"); });
    EXPECT_NO_THROW(registraOperazione(Operazione{}));
    impostaRegistratore({});

    // Only the middle call reached the vector: the first had no recorder and the third went to the
    // throwing one.
    ASSERT_EQ(ricevute.size(), 1u);
    EXPECT_EQ(ricevute[0].tipo, TipoOperazione::Scrittura);
    EXPECT_EQ(ricevute[0].messaggio, "Scrittura eseguita.");
    EXPECT_EQ(ricevute[0].sezioni, "central");
    EXPECT_EQ(ricevute[0].file, std::vector<std::string>{"/casa/copia.kv"});
    EXPECT_GE(ricevute[0].durataMs, 0);
    // The 60000 ms tolerance against adessoMs shows inizioMs is a wall-clock time in milliseconds,
    // not a duration.
    EXPECT_NEAR(double(ricevute[0].inizioMs), double(adessoMs()), 60000.0);
    EXPECT_EQ(sotto.messaggi.size(), 2u);  // the person saw both

    // A success gives Riuscita when the second argument is 0 and Parziale when it is 2. A failure
    // gives Fallita, or Annullata when the third argument is true.
    EXPECT_EQ(esitoProcedura(true, 0, false), EsitoOperazione::Riuscita);
    EXPECT_EQ(esitoProcedura(true, 2, false), EsitoOperazione::Parziale);
    EXPECT_EQ(esitoProcedura(false, 0, false), EsitoOperazione::Fallita);
    EXPECT_EQ(esitoProcedura(false, 0, true), EsitoOperazione::Annullata);
}

TEST(Registrazione, ASiteLinkBecomesTheLinkSettingsAndBack) {
    // Each case pairs a site link with the link mode and server mode expected in the settings, and
    // the text descrizioneCollegamento must produce.
    struct Caso {
        CollegamentoImpianto c;
        uint8_t modo;
        uint8_t server;
        const char* descrizione;
    };
    // GPRS maps to mode Rete with server mode 1, while every other carrier has server mode 0. A
    // GSM link given no port is described as COM1.
    const Caso casi[] = {
        {{.vettore = Vettore::Seriale, .portaSeriale = 3}, Seriale, 0, "seriale COM3"},
        {{.vettore = Vettore::ModemPstn, .portaSeriale = 2, .numeroModem = "0444 123456"},
         ModemPstn,
         0,
         "modem PSTN COM2 (tel. 0444 123456)"},
        {{.vettore = Vettore::ModemGsm}, ModemGsm, 0, "modem GSM COM1"},
        {{.vettore = Vettore::Rete, .host = "10.1.2.3", .portaRete = 1002},
         Rete,
         0,
         "rete 10.1.2.3:1002"},
        {{.vettore = Vettore::Rete, .host = "centrale.example", .portaRete = 1003},
         Rete,
         0,
         "rete centrale.example:1003"},
        {{.vettore = Vettore::Gprs, .portaGprs = 5001}, Rete, 1, "GPRS porta 5001"},
    };
    // Setting lingua in the base shows that the unrelated settings are copied from base, and only
    // link fields are overwritten.
    Impostazioni base;
    base.lingua = 1;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        EXPECT_EQ(descrizioneCollegamento(c.c), c.descrizione);
        const Impostazioni imp = impostazioniDaCollegamento(c.c, "ABCDEF", base);
        EXPECT_EQ(imp.modoCollegamento, c.modo);
        EXPECT_EQ(imp.modoServer, c.server);
        EXPECT_EQ(imp.lingua, 1);
        EXPECT_EQ(imp.passwordLan, "ABCDEF");
        // numeroModem is restored by hand before comparing, since the settings don't bring the
        // phone number back. Every other link field must survive the round trip.
        CollegamentoImpianto indietro = collegamentoDaImpostazioni(imp);
        indietro.numeroModem = c.c.numeroModem;
        EXPECT_EQ(indietro, c.c);
        EXPECT_TRUE(stessoCollegamento(imp, imp));
    }
    // Without a password, passwordLan falls back to kPasswordLanPredefinita.
    EXPECT_EQ(impostazioniDaCollegamento({.vettore = Vettore::Rete, .host = "h"}, {}).passwordLan,
              kPasswordLanPredefinita);
    const Impostazioni pstn =
        impostazioniDaCollegamento({.vettore = Vettore::ModemPstn, .portaSeriale = 2}, {});
    Impostazioni gsm = pstn;
    gsm.modoCollegamento = ModemGsm;  // a Korval over a PSTN modem switches by itself
    // PSTN and GSM modes count as the same link, but a different serial port or LAN password makes
    // the links differ.
    EXPECT_TRUE(stessoCollegamento(pstn, gsm));
    Impostazioni altraPorta = pstn;
    altraPorta.portaSeriale = 3;
    EXPECT_FALSE(stessoCollegamento(pstn, altraPorta));
    const Impostazioni rete =
        impostazioniDaCollegamento({.vettore = Vettore::Rete, .host = "h"}, "AAAAAA");
    Impostazioni altraPassword = rete;
    altraPassword.passwordLan = "BBBBBB";
    EXPECT_FALSE(stessoCollegamento(rete, altraPassword));
}

}  // namespace
}  // namespace talven::test

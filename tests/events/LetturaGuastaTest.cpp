// Readings from a panel that misbehaves: a scripted network panel in the test answers each
// request as the case needs (short answers, blocks without records, counts the document cannot
// hold, silence), and the reading must end with its message, the document unmarked.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

#include "FixtureEventi.h"
#include "FrameCentrale.h"
#include "RecordingChannel.h"
#include "events/LetturaEventi.h"

namespace talven::test {
namespace {

using Copione = std::function<std::optional<std::vector<uint8_t>>(const std::vector<uint8_t>&)>;

// A panel's network interface on a local port: greets, then answers every request through the
// script (no value: no answer). The script sees every payload after the greeting.
class PannelloCopione {
  public:
    // The address is zeroed, so the port is 0 and the system picks a free one; getsockname then
    // reads the chosen port. The server thread starts at once and waits for a single client.
    explicit PannelloCopione(Copione copione) : copione_(std::move(copione)) {
        ascolto_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t l = sizeof a;
        ::bind(ascolto_, reinterpret_cast<sockaddr*>(&a), l);
        ::listen(ascolto_, 1);
        ::getsockname(ascolto_, reinterpret_cast<sockaddr*>(&a), &l);
        porta_ = ntohs(a.sin_port);
        filo_ = std::thread([this] { servi(); });
    }
    ~PannelloCopione() {
        // Setting fine_ makes the 50 ms poll loops in servi and leggi return, so join does not
        // wait on a silent client.
        fine_ = true;
        if (filo_.joinable()) filo_.join();
        ::close(ascolto_);
    }
    uint16_t porta() const { return porta_; }
    // Every payload after the greeting; stops the panel first.
    const std::vector<std::vector<uint8_t>>& richieste() {
        // Joining first means the list is no longer being appended to by the server thread when it
        // is returned.
        fine_ = true;
        if (filo_.joinable()) filo_.join();
        return richieste_;
    }

  private:
    // Reads exactly n bytes, polling in 50 ms slices so fine_ is checked even while the client is
    // silent. Partial receives are added up, and a closed socket or an error returns false.
    bool leggi(int s, uint8_t* p, size_t n) {
        while (n > 0) {
            pollfd f{s, POLLIN, 0};
            if (fine_) return false;
            if (::poll(&f, 1, 50) <= 0) continue;
            const ssize_t r = ::recv(s, p, n, 0);
            if (r <= 0) return false;
            p += r, n -= size_t(r);
        }
        return true;
    }
    void rispondi(int s, const std::vector<uint8_t>& payload) {
        const auto f = frameReteCentrale(payload);
        (void)::send(s, f.data(), f.size(), MSG_NOSIGNAL);
    }
    void servi() {
        int s = -1;
        // Only one connection is accepted, and it stays served until it closes or fine_ is set.
        while (!fine_ && s < 0) {
            pollfd f{ascolto_, POLLIN, 0};
            if (::poll(&f, 1, 50) > 0) s = ::accept(ascolto_, nullptr, nullptr);
        }
        // Frame: A5, password (6), 01, length (2), payload, sum, 5A.
        uint8_t testa[10];
        while (s >= 0 && leggi(s, testa, sizeof testa)) {
            // The length is big-endian in bytes 8 and 9 of the 10-byte head. For example, 0x00
            // 0x05 means a 5-byte payload.
            std::vector<uint8_t> payload(size_t(testa[8]) << 8 | testa[9]);
            uint8_t coda[2];
            // The sum and the 5A trailer are read but not checked.
            if (!leggi(s, payload.data(), payload.size()) || !leggi(s, coda, 2)) break;
            // The greeting request {3} is answered with 8 fixed bytes. It is neither recorded nor
            // shown to the script.
            if (payload == std::vector<uint8_t>{3}) {
                rispondi(s, {1, 2, 3, 4, 5, 6, 7, 8});
                continue;
            }
            richieste_.push_back(payload);
            // A script that gives no value sends nothing back, so the client sees silence and runs
            // into its own timeout.
            if (auto r = copione_(payload)) rispondi(s, *r);
        }
        if (s >= 0) ::close(s);
    }

    Copione copione_;
    int ascolto_ = -1;
    uint16_t porta_ = 0;
    std::vector<std::vector<uint8_t>> richieste_;
    std::atomic<bool> fine_{false};
    std::thread filo_;
};

struct Esito {
    bool letto;
    std::vector<MessaggioRegistrato> messaggi;
    // The list of requests comes from the panel after it has been stopped.
    std::vector<std::vector<uint8_t>> richieste;  // every payload after the greeting
};

// Reads from the scripted panel into `doc` (a Korval document).
Esito leggi(DocumentoEventi& doc, Copione copione, OpzioniLetturaEventi o = {}) {
    // Each reading gets a fresh panel on its own port. Timings are scaled to 0.05, and waits and
    // network inactivity are capped at 1000 ms, so the silence cases end quickly.
    PannelloCopione panel(std::move(copione));
    Impostazioni imp;
    imp.modoCollegamento = Rete;
    // 0x7F000001 is the loopback address, where the panel listens.
    imp.indirizzoIP = 0x7F000001;
    imp.portaIP = panel.porta();
    OpzioniSessione os;
    os.tempi.scala = 0.05;
    os.tempi.limiteAttesaMs = 1000;
    os.tempi.inattivitaReteMs = 1000;
    RecordingChannel canale;
    o.codiceUtente = "40271593";
    const bool letto = leggiMemoriaStorica(doc, o, canale, imp, os);
    // panel.richieste() stops the server thread before the payloads are copied into the result.
    return {letto, canale.messaggi, panel.richieste()};
}

// A Korval version 3.0 that serves `eventi` event blocks as given and answers the rest plainly.
Copione korval(
    std::function<std::optional<std::vector<uint8_t>>(const std::vector<uint8_t>&)> resto) {
    return [resto](const std::vector<uint8_t>& p) -> std::optional<std::vector<uint8_t>> {
        // The login request (the first after the greeting) is accepted with {1}. Version request
        // 54 is answered {1, 0, 3, 0}, which the reading takes as version 3.0.
        if (p[0] == 1) return std::vector<uint8_t>{1};
        if (p[0] == 54) return std::vector<uint8_t>{1, 0, 3, 0};
        return resto(p);
    };
}

std::unique_ptr<DocumentoEventi> documentoConUnEvento() {
    auto d = documentoCon(campi(18));
    d->codiceFile = 99;
    return d;
}

// Answers a whole reading of a Korval 3.0 with `n` events and no names.
std::optional<std::vector<uint8_t>> senzaNomi(const std::vector<uint8_t>& p) {
    // The memory request (2) and the period request (3) announce 2 events. Block request 18 gets
    // 25 bytes of value 2: a record count of 2, then two 12-byte records.
    switch (p[0]) {
        case 2:
        case 3:
            return std::vector<uint8_t>{1, 0, 2};
        case 18:
            return std::vector<uint8_t>(25, 2);
        default:
            // Every other request, such as the end of the reading or of the conversation, is
            // simply acknowledged.
            return std::vector<uint8_t>{1};
    }
}

TEST(LetturaGuasta, RequestsOnTheWire) {
    using B = std::vector<uint8_t>;
    OpzioniLetturaEventi o;
    o.nomiIngressiEGruppi = false;
    o.nomiUtenti = false;
    auto doc = documentoConUnEvento();
    Esito tutta = leggi(*doc, korval(senzaNomi), o);
    ASSERT_TRUE(tutta.letto);
    // Login (its code changed with the session key), version, whole memory, one block, the end
    // of the reading, the end of the conversation.
    ASSERT_EQ(tutta.richieste.size(), 6u);
    // The login payload has 5 bytes.
    EXPECT_EQ(tutta.richieste[0].size(), 5u);
    EXPECT_EQ(tutta.richieste[1], B{54});
    EXPECT_EQ(tutta.richieste[2], B{2});
    EXPECT_EQ(tutta.richieste[3], B{18});
    EXPECT_EQ(tutta.richieste[4], B{7});
    EXPECT_EQ(tutta.richieste[5], B{41});
    // The two records of the one block make up the whole document, and the version comes from the
    // {1, 0, 3, 0} answer.
    EXPECT_EQ(doc->numeroEventi, 2);
    EXPECT_EQ(doc->versione, 3);

    o.soloPeriodo = true;
    o.giornoDa = 1, o.meseDa = 12, o.annoDa = 9;
    o.giornoA = 31, o.meseA = 1, o.annoA = 10;
    Esito periodo = leggi(*doc, korval(senzaNomi), o);
    ASSERT_TRUE(periodo.letto);
    ASSERT_GE(periodo.richieste.size(), 3u);
    // A period reading asks with 3, then the from day, month and year, then the to day, month and
    // year.
    EXPECT_EQ(periodo.richieste[2], (B{3, 1, 12, 9, 31, 1, 10}));
}

TEST(LetturaGuasta, ABlockWithoutRecordsEndsTheReading) {
    auto doc = documentoConUnEvento();
    int blocchi = 0;
    Esito e = leggi(
        *doc, korval([&](const std::vector<uint8_t>& p) -> std::optional<std::vector<uint8_t>> {
            // Five events are announced, but the first block answers with a count of 0 records.
            if (p[0] == 2) return std::vector<uint8_t>{1, 0, 5};
            if (p[0] == 18) return ++blocchi, std::vector<uint8_t>{0};
            return std::nullopt;
        }));
    EXPECT_FALSE(e.letto);
    ASSERT_EQ(e.messaggi.size(), 1u);
    EXPECT_EQ(e.messaggi[0].titolo, "Impossibile proseguire");
    EXPECT_EQ(e.messaggi[0].testo, "Risposta incompleta dalla KORVAL/VESTRA. Lettura interrotta.");
    // The reading stops after that single block and does not ask for the rest.
    EXPECT_EQ(blocchi, 1);
    EXPECT_FALSE(doc->modificato);
}

TEST(LetturaGuasta, RefusalsAndShortAnswers) {
    struct Caso {
        const char* nome;
        Copione copione;
        const char* messaggio;
        bool documentoIntatto;
    };
    // The helper answers only the event count request; everything after it meets silence.
    auto eventi = [](std::vector<uint8_t> r) {
        return korval([r](const std::vector<uint8_t>& p) -> std::optional<std::vector<uint8_t>> {
            if (p[0] == 2) return r;
            return std::nullopt;
        });
    };
    const Caso casi[] = {
        {"events refused", eventi({0}), "Lettura eventi non permessa dalla KORVAL/VESTRA.", true},
        {"events answer too short", eventi({1, 0}),
         "Risposta incompleta dalla KORVAL/VESTRA. Lettura interrotta.", true},
        {"too many events", eventi({1, 0x80, 0x00}),
         "La centrale annuncia 32768 eventi: il documento ne può contenere al massimo 32766. "
         "Lettura interrotta.",
         true},
        {"version refused",
         [](const std::vector<uint8_t>& p) -> std::optional<std::vector<uint8_t>> {
             // Login is accepted, but every later request, starting with the version, is refused
             // with {0}.
             return p[0] == 1 ? std::vector<uint8_t>{1} : std::vector<uint8_t>{0};
         },
         "Lettura versione non permessa dalla KORVAL.", true},
        {"version unanswered",
         [](const std::vector<uint8_t>& p) -> std::optional<std::vector<uint8_t>> {
             if (p[0] == 1) return std::vector<uint8_t>{1};
             return std::nullopt;
         },
         "Nessuna risposta dalla KORVAL.", true},
        {"version answer too short",
         [](const std::vector<uint8_t>& p) -> std::optional<std::vector<uint8_t>> {
             // {1, 0, 4} is one byte shorter than the {1, 0, 3, 0} version answer.
             return p[0] == 1 ? std::vector<uint8_t>{1} : std::vector<uint8_t>{1, 0, 4};
         },
         "Risposta incompleta dalla KORVAL/VESTRA. Lettura interrotta.", true},
        {"too many input names",
         korval([](const std::vector<uint8_t>& p) -> std::optional<std::vector<uint8_t>> {
             if (p[0] == 2) return std::vector<uint8_t>{1, 0, 0};
             if (p[0] == 4) return std::vector<uint8_t>{1};
             if (p[0] == 18) return std::vector<uint8_t>(1600, 'u');
             // The input-name count 0x1011 = 4113 is one more than the document holds.
             if (p[0] == 5) return std::vector<uint8_t>{1, 0x10, 0x11};
             return std::nullopt;
         }),
         "La centrale annuncia 4113 nomi ingressi: il documento ne può contenere al massimo "
         "4112. Lettura interrotta.",
         false},
        {"silence after the events",
         korval([](const std::vector<uint8_t>& p) -> std::optional<std::vector<uint8_t>> {
             if (p[0] == 2) return std::vector<uint8_t>{1, 0, 1};
             // One event arrives in a single block, and then nothing more is answered.
             if (p[0] == 18) return std::vector<uint8_t>{1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
             return std::nullopt;
         }),
         "Nessuna risposta dalla KORVAL/VESTRA.", false},
    };
    for (const Caso& k : casi) {
        auto doc = documentoConUnEvento();
        Esito e = leggi(*doc, k.copione);
        EXPECT_FALSE(e.letto) << k.nome;
        ASSERT_FALSE(e.messaggi.empty()) << k.nome;
        EXPECT_EQ(e.messaggi.back().testo, k.messaggio) << k.nome;
        EXPECT_EQ(e.messaggi.back().titolo, "Impossibile proseguire") << k.nome;
        EXPECT_FALSE(doc->modificato) << k.nome;
        // Cases refused before anything arrived keep the original single event and file code 99.
        if (k.documentoIntatto) {
            EXPECT_EQ(doc->numeroEventi, 1) << k.nome;
            EXPECT_EQ(doc->codiceFile, 99) << k.nome;
        } else {
            // What arrived before the failure stays in the document.
            EXPECT_EQ(doc->codiceFile, 0) << k.nome;
        }
    }
}

TEST(LetturaGuasta, KorvalInputNamesTakeTheBlocksThatCoverTheCount) {
    // 20 names: one whole block of 16 and a partial one; the second block's four names are kept.
    auto doc = documentoConUnEvento();
    int bloccoNomi = 0;
    Esito e = leggi(
        *doc, korval([&](const std::vector<uint8_t>& p) -> std::optional<std::vector<uint8_t>> {
            static const std::vector<uint8_t> uno{1};
            // Input-name count request 5 announces 20 names. Each block 18 that follows is 512
            // bytes (16 names of 32), the first filled with 'A' and the second with 'B'. Request 6
            // switches block answers to 1024 bytes of 'g', the group names.
            switch (p[0]) {
                case 2:
                    return std::vector<uint8_t>{1, 0, 0};
                case 5:
                    return std::vector<uint8_t>{1, 0, 20};
                case 6:
                    bloccoNomi = -1;
                    return uno;
                case 18:
                    if (bloccoNomi < 0) return std::vector<uint8_t>(1024, 'g');
                    return std::vector<uint8_t>(512, uint8_t('A' + bloccoNomi++));
                case 7:
                    return uno;
                case 41:
                    return uno;
                default:
                    return std::nullopt;
            }
        }),
        [] {
            OpzioniLetturaEventi o;
            o.nomiUtenti = false;
            return o;
        }());
    ASSERT_TRUE(e.letto) << (e.messaggi.empty() ? "" : e.messaggi.back().testo);
    // bloccoNomi is -1 only if the request for the group names was made after the input names.
    EXPECT_EQ(bloccoNomi, -1);
    EXPECT_EQ(doc->numeroNomiIngressi, 20);
    // Name 15 is the last one in the first block.
    EXPECT_EQ(doc->nomiIngressi[15 * 32], 'A');
    EXPECT_EQ(doc->nomiIngressi[19 * 32 + 31], 'B');
    // Name 20 lies past the count, so the rest of the second block is not kept and the entry stays
    // '?'.
    EXPECT_EQ(doc->nomiIngressi[20 * 32], '?');
    EXPECT_EQ(doc->nomiGruppi[0], 'g');
}

}  // namespace
}  // namespace talven::test

// The core's log lines, the rotated file under logs and traces, the link trace's hexadecimal
// column with its masks, and HOST[:PORT] as written on a command line.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Paths.h"
#include "common/HostPorta.h"
#include "common/Log.h"
#include "common/RotatingFile.h"
#include "common/TracciaCollegamento.h"

using namespace talven;

namespace {

TEST(Log, OneLinePerMessageEndingInANewline) {
    const struct {
        const char* testo;
        const char* riga;
    } casi[] = {
        {"login 40271593 accettato", "talven-panel: login 40271593 accettato\n"},
        {"frame corrotto\n", "talven-panel: frame corrotto\n"},
        {"due\nrighe\r\n", "talven-panel: due righe\n"},
        {"", "talven-panel: \n"},
    };
    // Each case feeds one message through rigaLog: a trailing newline or CRLF is dropped, a
    // newline inside the text becomes a space, and exactly one newline ends the line, so an empty
    // message still yields the prefix and a newline.
    for (const auto& c : casi) EXPECT_EQ(log::rigaLog("talven-panel", c.testo), c.riga) << c.testo;
}

// log::destinazione installs a destination and returns the one it replaces; the test puts that one
// back so later tests do not write into this closed file.
TEST(Log, TheInstalledDestinationGetsWhatIsAboveItsLevel) {
    const std::string percorso = test::cartellaTemporanea() + "/log";
    std::FILE* f = std::fopen(percorso.c_str(), "w");
    ASSERT_NE(f, nullptr);
    log::DestinazioneFlusso d(f, "talven-cli", log::Livello::Info);
    // Logged before anything is installed, so this line must not show up in the file.
    log::info(log::kCollegamento, "prima di tutto");  // no destination yet: nowhere
    log::Destinazione* prima = log::destinazione(&d);
    // Below the destination's Info level, so it is filtered out; the info and errore lines that
    // follow pass, with only the program prefix and no level or category in the written line.
    log::debug(log::kCollegamento, "dettaglio");
    log::info(log::kCollegamento, log::formato("porta %s aperta a %d baud", "/dev/ttyS0", 38400));
    log::errore(log::kDocumenti, "casa.kv: file troncato");
    log::destinazione(prima);
    std::fclose(f);
    EXPECT_EQ(test::contenutoFile(percorso),
              "talven-cli: porta /dev/ttyS0 aperta a 38400 baud\n"
              "talven-cli: casa.kv: file troncato\n");
}

// Past its limit the file moves to FILE.1, FILE.1 to FILE.2, and the oldest beyond the copies
// kept goes; every file stays private and under the limit, and no line is split.
TEST(RotatingFile, RotatesPastItsLimitKeepingTheNewestCopies) {
    const std::string cartella = test::cartellaTemporanea() + "/stato/talven";
    const std::string percorso = cartella + "/prova.trace";
    RotatingFile f;
    // A 100-byte limit and 2 copies kept: three 30-byte lines (90 bytes) fit, and a fourth would
    // reach 120, so each file ends up holding three whole lines.
    ASSERT_TRUE(f.apri(percorso, 100, 2));
    for (int i = 0; i < 12; ++i) {
        char riga[32];
        std::snprintf(riga, sizeof riga, "riga %02d .....................\n", i);  // 30 bytes
        ASSERT_TRUE(f.scrivi(riga));
    }
    EXPECT_EQ(test::contenutoFile(percorso).substr(0, 8), "riga 09 ");
    EXPECT_EQ(test::contenutoFile(percorso + ".1").substr(0, 8), "riga 06 ");
    EXPECT_EQ(test::contenutoFile(percorso + ".2").substr(0, 8), "riga 03 ");
    EXPECT_FALSE(std::filesystem::exists(percorso + ".3"));
    for (const std::string& p : {percorso, percorso + ".1", percorso + ".2"}) {
        EXPECT_LE(std::filesystem::file_size(p), 100u) << p;
        EXPECT_EQ(std::filesystem::file_size(p) % 30, 0u) << p;
        struct stat s {};
        ASSERT_EQ(::stat(p.c_str(), &s), 0);
        EXPECT_EQ(s.st_mode & 0777, 0600u) << p;
    }
    struct stat s {};
    ASSERT_EQ(::stat(cartella.c_str(), &s), 0);
    // apri created the missing stato/talven folders itself, with owner-only permissions.
    EXPECT_EQ(s.st_mode & 0777, 0700u);
}

TEST(RotatingFile, AFileThatCannotBeCreatedIsSaidSo) {
    RotatingFile f;
    const std::string file = test::cartellaTemporanea() + "/un-file";
    std::ofstream(file) << "x";
    // One component of the path is a regular file, so the folders beneath it cannot be made and
    // apri fails; a later scrivi on the file that never opened fails too.
    EXPECT_FALSE(f.apri(file + "/sotto/prova.trace"));
    EXPECT_FALSE(f.scrivi("riga\n"));
}

// A serial login frame: 0xA5, model byte, qualifier, length (2), request 1 and the code, sum (4).
const std::vector<uint8_t> kLogin{0xA5, 0x0A, 0x01, 0x00, 0x05, 0x01, 0x40,
                                  0x27, 0x15, 0x93, 0x00, 0x00, 0x01, 0xC4};
// Traced through the tests below, the six numbers are payload start and length, checksum start and
// length, and hidden start and length; for kLogin's 14 bytes this gives {5, 5, 10, 4, 0, 0}.
FormaFrame formaSeriale(size_t dimensione) {
    return {5, dimensione - 9, dimensione - 4, 4, 0, 0};
}

TEST(TracciaCollegamento, ASecretAndTheChecksumThatWouldTellItAreMasked) {
    TracciaCollegamento t;
    EXPECT_EQ(t.esadecimale(kLogin, formaSeriale(kLogin.size())),
              "A5 0A 01 00 05 01 40 27 15 93 00 00 01 C4");
    const uint8_t codice[] = {0x40, 0x27, 0x15, 0x93};
    // Once the code is registered, its four bytes are masked and so is the 4-byte checksum, since
    // the sum could give the code away; the header and request byte stay visible.
    t.segreto(codice);
    EXPECT_EQ(t.esadecimale(kLogin, formaSeriale(kLogin.size())),
              "A5 0A 01 00 05 01 ** ** ** ** ** ** ** **");
    // Wherever it appears, in any frame; a frame without it keeps its checksum.
    const std::vector<uint8_t> dati{0xA5, 0x0A, 0x00, 0x06, 0x11, 0x40, 0x27,
                                    0x15, 0x93, 0x22, 0x00, 0x00, 0x02, 0x11};
    // Here the code sits at a different place, after the payload's first byte, and it is still
    // masked along with the checksum.
    EXPECT_EQ(t.esadecimale(dati, formaSeriale(dati.size())),
              "A5 0A 00 06 11 ** ** ** ** 22 ** ** ** **");
    const std::vector<uint8_t> altro{0xA5, 0x0A, 0x00, 0x01, 0x40, 0x00, 0x00, 0x00, 0xF1};
    // This payload holds only the code's first byte, not the whole code, so nothing is masked and
    // the checksum is shown.
    EXPECT_EQ(t.esadecimale(altro, {4, 1, 5, 4, 0, 0}), "A5 0A 00 01 40 00 00 00 F1");
    // Forgetting the secrets brings the full bytes back for the same frame.
    t.dimenticaSegreti();
    EXPECT_EQ(t.esadecimale(kLogin, formaSeriale(kLogin.size())),
              "A5 0A 01 00 05 01 40 27 15 93 00 00 01 C4");
}

TEST(TracciaCollegamento, HiddenPartsAndLongPayloads) {
    TracciaCollegamento t;
    // A network frame: the password is never shown.
    const std::vector<uint8_t> rete{0xA5, 'T',  'A',  'L',  'V',  'E', 'N',
                                    0x01, 0x00, 0x01, 0x29, 0x2B, 0x5A};
    // The hidden span (from byte 1, six bytes) is masked even though no secret was registered.
    EXPECT_EQ(t.esadecimale(rete, {10, 1, 11, 1, 1, 6}), "A5 ** ** ** ** ** ** 01 00 01 29 2B 5A");
    // Up to 32 payload bytes in full; past that the first 16 and how many more.
    std::vector<uint8_t> lungo{0xA5, 0x0A, 0x08, 0x00};
    for (int i = 0; i < 2048; ++i) lungo.push_back(uint8_t(i));
    lungo.insert(lungo.end(), {0x00, 0x03, 0xFC, 0x00});
    // The 2048-byte payload is cut to its first 16 bytes plus a count of the other 2032; the
    // header and the 4 checksum bytes are still printed whole.
    EXPECT_EQ(t.esadecimale(lungo, {4, 2048, 2052, 4, 0, 0}),
              "A5 0A 08 00 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F ... +2032 bytes ... "
              "00 03 FC 00");
    std::vector<uint8_t> trentadue(lungo.begin(), lungo.begin() + 36);
    // Exactly 32 payload bytes are printed in full: 36 bytes at two hex digits each, with single
    // spaces between them, gives 36 × 3 − 1 = 107 characters.
    EXPECT_EQ(t.esadecimale(trentadue, {4, 32, 36, 0, 0, 0}).size(), 36u * 3 - 1);
}

TEST(TracciaCollegamento, OneLinePerFrameOnlyWhileOpen) {
    TracciaCollegamento t;
    // Sent before apri, so it is dropped; attiva stays false until a file is open.
    t.frame(Verso::Inviato, "serial", kLogin, formaSeriale(kLogin.size()), "request 1");
    EXPECT_FALSE(t.attiva());
    const std::string percorso = test::cartellaTemporanea() + "/t/talven-cli.trace";
    ASSERT_TRUE(t.apri(percorso));
    const uint8_t ack[] = {0x55, 0x55};
    t.frame(Verso::Inviato, "serial", kLogin, formaSeriale(kLogin.size()), "request 1");
    // An empty frame shape still prints the bytes, and the newline in the reading becomes a space.
    t.frame(Verso::Ricevuto, "serial", ack, {}, "ACK\nsecond line");
    t.nota("network", "connected to ::1 port 1001");
    t.chiudi();
    // Written after chiudi, so it is dropped, which leaves three lines in all.
    t.nota("network", "not written");
    std::istringstream righe(test::contenutoFile(percorso));
    std::vector<std::string> r;
    for (std::string riga; std::getline(righe, riga);) r.push_back(riga);
    ASSERT_EQ(r.size(), 3u);
    // "2026-05-02 15:57:01.234 " then direction, carrier, bytes, reading.
    for (const auto& riga : r) {
        // The timestamp plus its space take 24 characters; index 4 is the dash after the year and
        // index 19 the dot before the milliseconds.
        ASSERT_GT(riga.size(), 24u);
        EXPECT_EQ(riga[4], '-');
        EXPECT_EQ(riga[19], '.');
    }
    // TX, RX or -- for a note, then the carrier padded to eight columns and a space, the hex, two
    // spaces, and the reading.
    EXPECT_EQ(r[0].substr(24), "TX serial   A5 0A 01 00 05 01 40 27 15 93 00 00 01 C4  request 1");
    EXPECT_EQ(r[1].substr(24), "RX serial   55 55  ACK second line");
    EXPECT_EQ(r[2].substr(24), "-- network  connected to ::1 port 1001");
}

TEST(HostPorta, NamesAndAddressesWithOrWithoutAPort) {
    const struct {
        const char* testo;
        bool ok;
        const char* host;
        const char* porta;
    } casi[] = {
        {"192.168.0.10", true, "192.168.0.10", ""},
        {"192.168.0.10:1001", true, "192.168.0.10", "1001"},
        {"centrale.example:1001", true, "centrale.example", "1001"},
        {"1001", true, "1001", ""},
        {"[::1]:1001", true, "::1", "1001"},
        {"[fe80::1%eth0]", true, "fe80::1%eth0", ""},
        {"::1", true, "::1", ""},
        {"2001:db8::5", true, "2001:db8::5", ""},
        {"[::1", false, "", ""},
        {"[::1]1001", false, "", ""},
        {"[::1]:", false, "", ""},
        {"centrale:", false, "", ""},
    };
    for (const auto& c : casi) {
        std::string host, porta;
        // A lone number is taken as a host, not a port; an address with several colons and no
        // brackets is an IPv6 host with no port; an unclosed bracket, anything but a colon after
        // the bracket, or an empty port is refused.
        EXPECT_EQ(separaHostPorta(c.testo, host, porta), c.ok) << c.testo;
        if (!c.ok) continue;
        EXPECT_EQ(host, c.host) << c.testo;
        EXPECT_EQ(porta, c.porta) << c.testo;
    }
}

}  // namespace
